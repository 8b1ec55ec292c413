/*
 * The constructor opens a listening socket and starts one thread, which accepts a connection,
 * reads the request's headers, asks the handler for a reply, sends it and closes the connection.
 * The handler runs on that thread, so whatever it shares with the test needs its own
 * synchronisation. The destructor raises the stop flag and joins the thread before it closes the
 * listening socket.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 for the download tests: one connection at a time, each
// answered by the test's handler, which may also make the answer wait.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <string>
#include <system_error>
#include <thread>

class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        int delayMs = 0;  // before answering
    };
    using Handler = std::function<Reply(const std::string& path)>;

    explicit LoopbackServer(Handler handler) : handler(std::move(handler)) {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname reads it back for Url().
        address.sin_port = 0;
        // A server that could not open its port would leave every request of the test unanswered.
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener, 8) != 0)
            throw std::system_error(errno, std::generic_category(), "the loopback server");
        socklen_t length = sizeof address;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Started last, since Serve() uses the listener at once.
        thread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        stop = true;
        thread.join();
        ::close(listener);
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    int Requests() const { return requests; }

private:
    void Serve() {
        while (!stop) {
            pollfd waiting{listener, POLLIN, 0};
            // The 20 ms timeout lets an idle server notice the stop flag; a blocking accept would
            // hold up the join.
            if (::poll(&waiting, 1, 20) <= 0) continue;
            int connection = ::accept(listener, nullptr, nullptr);
            if (connection < 0) continue;
            Answer(connection);
            ::close(connection);
        }
    }
    void Answer(int connection) {
        std::string request;
        char buffer[1024];
        // The blank line may arrive split over two reads, so the whole text so far is searched.
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) return;
            request.append(buffer, static_cast<size_t>(got));
        }
        // Counted before the handler and the delay, so a request still waiting for its answer
        // already shows in Requests().
        ++requests;
        auto start = request.find(' ') + 1;
        // For "GET /a.bin HTTP/1.1" start is 4 and the next space is at 10, giving "/a.bin".
        Reply reply = handler(request.substr(start, request.find(' ', start) - start));
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(reply.delayMs);
        // Short sleeps let the destructor cut a long delay short.
        while (!stop && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::string answer = "HTTP/1.1 " + std::to_string(reply.status) +
                             " X\r\nContent-Length: " + std::to_string(reply.body.size()) +
                             "\r\nConnection: close\r\n\r\n" + reply.body;
        ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    }

    Handler handler;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stop{false};
    std::atomic<int> requests{0};
    std::thread thread;
};

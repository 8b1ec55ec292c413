/*
 * Runs posted steps on one thread and builds mail links for the system to open. runOnUiThread
 * queues a step and starts the thread with the first one; Run takes steps off in order and lets go
 * of the lock while each runs, so a step may post more. Once Stop has set its flag, nothing new is
 * queued and waiting Flush calls return.
 */
#include "services/sdk/AppActivity.h"

#include <cctype>

#include "engine/platform/Links.h"
#include "engine/platform/Log.h"

namespace {

/// Percent-encodes everything but the unreserved characters, so that spaces, line breaks and
/// the separators of the link itself reach the mail handler as text.
std::string Encode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Bytes are read unsigned so that c >> 4 stays within the table: a space, 0x20, becomes %20,
    // and a two-byte letter such as C3 A9 becomes %C3%A9.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

AppActivity& AppActivity::Current() {
    static AppActivity activity;
    return activity;
}

bool AppActivity::runOnUiThread(std::function<void()> step) {
    std::lock_guard guard(lock);
    if (stopped) return false;
    steps.push_back(std::move(step));
    if (!thread.joinable()) thread = std::thread([this] { Run(); });
    wake.notify_one();
    return true;
}

std::string AppActivity::MailLink(const std::string& email, const std::string& subject,
                                  const std::string& body) {
    return "mailto:" + email + "?subject=" + Encode(subject) + "&body=" + Encode(body);
}

bool AppActivity::sendMail(const std::string& email, const std::string& subject,
                           const std::string& body) {
    // An address is one word with an at sign; anything else would not be a mail link.
    if (email.find('@') == std::string::npos ||
        email.find_first_of(" \t\r\n?&") != std::string::npos) {
        engine::log::Error("sendMail: \"{}\" is not a mail address", email);
        return false;
    }
    return engine::Links::Open(MailLink(email, subject, body));
}

void AppActivity::Flush() {
    std::unique_lock guard(lock);
    if (stopped || !thread.joinable() || std::this_thread::get_id() == thread.get_id()) return;
    uint64_t mine = ++posted;
    // A marker at the end of the queue: when it runs, the steps before it have run. Its number
    // lets several callers wait at once, each for its own marker or a later one.
    steps.emplace_back([this, mine] {
        std::lock_guard inner(lock);
        flushed = mine;
        done.notify_all();
    });
    wake.notify_one();
    done.wait(guard, [&] { return flushed >= mine || stopped; });
}

void AppActivity::Stop() {
    std::thread running;
    {
        std::lock_guard guard(lock);
        stopped = true;
        steps.clear();
        running = std::move(thread);
        wake.notify_all();
        done.notify_all();
    }
    // A step that calls Stop is on this very thread, and joining it would deadlock, so it is
    // detached instead.
    if (running.joinable() && running.get_id() != std::this_thread::get_id())
        running.join();
    else if (running.joinable())
        running.detach();
}

bool AppActivity::OnUiThread() const {
    std::lock_guard guard(lock);
    return thread.joinable() && std::this_thread::get_id() == thread.get_id();
}

void AppActivity::Run() {
    std::unique_lock guard(lock);
    for (;;) {
        wake.wait(guard, [&] { return stopped || !steps.empty(); });
        if (stopped) return;
        auto step = std::move(steps.front());
        steps.pop_front();
        guard.unlock();
        step();
        step = nullptr;
        guard.lock();
    }
}

/*
 * Checks that the library can be stopped while downloads, events and ad requests are still queued,
 * both by an explicit shutdown and by a process that simply exits. A deliberately slow server
 * keeps the downloads busy in both tests.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>

#include "../LoopbackServer.h"
#include "../ServicesFixture.h"

namespace {

// Atomic, so that it can be counted on one thread and read on another.
std::atomic<int> nativeCalls{0};
void Emitted(const char*, const char*) {
    ++nativeCalls;
}

}  // namespace

class Shutdown : public ServicesTest {};

TEST_F(Shutdown, WithWorkStillQueuedIsCleanAndFinal) {
    LoopbackServer slow([](const std::string&) {
        return LoopbackServer::Reply{200, "late", 3000};
    });
    // The limit is far above the server's 3000 ms, so no download ends early by timing out.
    ASSERT_TRUE(OpalineSdk::LoadConfig(ConfigWith({{"http", {{"timeout_ms", 60000}}}})));
    int delivered = 0;
    struct Sink {
        int* count;
        void Hear(const std::string&, const std::string&) { ++*count; }
    } sink{&delivered};
    OpalineSdk::Events::AddListener("ping", OpalineListener::Bind<&Sink::Hear>(&sink));
    for (int i = 0; i < 20; ++i)
        OpalineSdk::HTTP::DownloadHTTPFile("slow-" + std::to_string(i), slow.Url("/x"),
                                           OpalineSdk::HTTP::HTTPFilePersistence::None);
    for (int i = 0; i < 2000; ++i) {
        OpalineSdk::Events::Emit("ping", &Emitted);
        OpalineSdk::Ads::LoadInterstitials({"interstitial"});
    }
    OpalineSdk::Shutdown();  // does not wait for the slow server nor for the queues
    int calls = nativeCalls;
    Settle(5);
    // Taken after settling, unlike the native count, as events already on their way may still
    // reach the listener. From here on neither number may move.
    int afterDrain = delivered;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Settle(5);
    EXPECT_EQ(nativeCalls, calls);  // nothing calls back once shut down
    EXPECT_EQ(delivered, afterDrain);
    // Later calls do nothing rather than crash.
    OpalineSdk::Events::Emit("ping");
    OpalineSdk::Ads::ShowBanners({"banner"});
}

TEST_F(Shutdown, LeavingWithoutItAtExitIsCleanToo) {
    // Exiting ends the process, so it happens in a child whose status can be examined.
    pid_t child = fork();
    if (child == 0) {
        LoopbackServer slow([](const std::string&) {
            return LoopbackServer::Reply{200, "late", 2000};
        });
        OpalineSdk::LoadConfig(ShippedConfig());
        OpalineSdk::HTTP::DownloadHTTPFile("slow", slow.Url("/x"),
                                           OpalineSdk::HTTP::HTTPFilePersistence::None);
        for (int i = 0; i < 1000; ++i) OpalineSdk::Events::Emit("ping", &Emitted);
        // Runs exit handlers and static destructors but not those of locals, so the slow server is
        // not stopped first.
        std::exit(0);  // the library's threads are still busy
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A crash ends the child by signal and fails the first half.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

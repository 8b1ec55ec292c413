/*
 * Checks the path of an event from Emit, through the library's thread into the main-thread queue,
 * and on to the listeners when a world step drains that queue. Delivery is asynchronous, so the
 * tests pump until an expected count is reached and then settle where an unwanted extra call could
 * still turn up. Two counters tell different things: ActiveListenerCount drops as soon as a
 * listener is removed, while s_ctorCount drops only when the object kept for it is freed, which a
 * queued delivery can delay.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "../ServicesFixture.h"

namespace {

// Receiver whose methods are bound by address, so it has to outlive its deliveries. The fields are
// plain because listeners run in the main-thread drain, on the thread that reads them.
struct Counter {
    int calls = 0;
    std::string lastData;
    void Hear(const std::string&, const std::string& data) {
        ++calls;
        lastData = data;
    }
    void Fail(const std::string&, const std::string&) {
        // Counted before the throw, so a failed call still shows in the total.
        ++calls;
        throw std::runtime_error("listener broke");
    }
};

}  // namespace

class Events : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its configuration.
        ASSERT_TRUE(OpalineSdk::LoadConfig(ShippedConfig()));
    }
};

TEST_F(Events, EachListenerHearsItsOwnDeliveriesInOrder) {
    Counter a, b;
    OpalineSdk::Events::AddListener("ping", OpalineListener::Bind<&Counter::Hear>(&a));
    OpalineSdk::Events::AddListener("ping", OpalineListener::Bind<&Counter::Hear>(&b));
    OpalineSdk::Events::AddListener("other", OpalineListener::Bind<&Counter::Hear>(&b));
    OpalineSdk::Events::Emit("ping", "1");
    OpalineSdk::Events::Emit("ping", "2");
    OpalineSdk::Events::Emit("other", "3");
    // Listener a hears "1" and "2"; b hears those and "3" under its second name, hence 2 and 3
    // calls.
    ASSERT_TRUE(Pump([&] { return a.calls == 2 && b.calls == 3; }));
    EXPECT_EQ(a.lastData, "2");
    EXPECT_EQ(b.lastData, "3");
    // The count is of registrations, not of receivers: b stands in it twice.
    EXPECT_EQ(OpalineEvents::ActiveListenerCount(), 3u);
}

TEST_F(Events, AOnceListenerHearsOnceAndIsFreed) {
    Counter once;
    OpalineSdk::Events::AddOneTimeListenerWithContext("ping",
                                                      OpalineListener::Bind<&Counter::Hear>(&once));
    ASSERT_EQ(OpalineEvent::s_ctorCount, 1);
    OpalineSdk::Events::Emit("ping");
    // Sent before anything is pumped, so a second delivery may already be under way when the first
    // one uses up the listener.
    OpalineSdk::Events::Emit("ping");
    ASSERT_TRUE(Pump([&] { return once.calls == 1; }));
    // The pump stops at the first call; settling gives a wrong second one time to arrive.
    Settle();
    EXPECT_EQ(once.calls, 1);
    EXPECT_EQ(OpalineEvents::ActiveListenerCount(), 0u);
    EXPECT_EQ(OpalineEvent::s_ctorCount, 0);
}

TEST_F(Events, ARemovedListenerGetsWhatWasQueuedAndIsThenFreed) {
    Counter always;
    auto listener = OpalineListener::Bind<&Counter::Hear>(&always);
    OpalineSdk::Events::AddListener("ping", listener);
    OpalineSdk::Events::Emit("ping", "queued");
    // Let the library deliver into the main-thread queue without draining it.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Pumping here would run the step this test wants to keep queued. The deadline stops a lost
    // event from hanging the loop, and the assertion after it reports the loss.
    while (OpalineEvents::PendingSteps() == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(OpalineEvents::PendingSteps(), 1u);
    OpalineSdk::Events::RemoveListener("ping", listener);
    EXPECT_EQ(OpalineEvents::ActiveListenerCount(), 0u);
    ASSERT_EQ(OpalineEvent::s_ctorCount, 1);  // still held for the queued delivery
    OpalineSdk::Events::Emit("ping", "late");
    Settle();
    EXPECT_EQ(always.calls, 1);
    EXPECT_EQ(always.lastData, "queued");
    EXPECT_EQ(OpalineEvent::s_ctorCount, 0);
}

TEST_F(Events, RemovingWhatWasNeverAddedDoesNothing) {
    Counter a, b;
    OpalineSdk::Events::AddListener("ping", OpalineListener::Bind<&Counter::Hear>(&a));
    // Removal has to match both the name and the bound target: this call differs in the object,
    // the next in the name.
    OpalineSdk::Events::RemoveListener("ping", OpalineListener::Bind<&Counter::Hear>(&b));
    OpalineSdk::Events::RemoveListener("pong", OpalineListener::Bind<&Counter::Hear>(&a));
    EXPECT_EQ(OpalineEvents::ActiveListenerCount(), 1u);
    OpalineSdk::Events::Emit("ping");
    ASSERT_TRUE(Pump([&] { return a.calls == 1; }));
}

TEST_F(Events, AFailingListenerDoesNotStopTheOthers) {
    Counter broken, fine;
    OpalineSdk::Events::AddListener("ping", OpalineListener::Bind<&Counter::Fail>(&broken));
    OpalineSdk::Events::AddListener("ping", OpalineListener::Bind<&Counter::Hear>(&fine));
    OpalineSdk::Events::Emit("ping");
    OpalineSdk::Events::Emit("ping");
    ASSERT_TRUE(Pump([&] { return fine.calls == 2; }));
    // Two calls show that a listener stays registered after it has thrown.
    EXPECT_EQ(broken.calls, 2);
    EXPECT_EQ(engine::World::Get().Faults(), 0);
}

TEST_F(Events, AListenerMayRemoveItselfWhileTheLibraryKeepsDelivering) {
    // Removal waits for a delivery under way on the library's thread; that delivery must not in
    // turn wait for the drain that runs this listener.
    struct SelfRemover {
        int calls = 0;
        void Hear(const std::string&, const std::string&) {
            // Events queued before the removal can still arrive; those calls return here instead
            // of emitting and removing again.
            if (++calls > 1) return;
            for (int i = 0; i < 3; ++i) OpalineSdk::Events::Emit("ping");
            OpalineSdk::FlushUIThread();
            std::this_thread::sleep_for(
                std::chrono::milliseconds(50));  // the library is delivering
            // Binding the same method and object again gives a listener equal to the registered
            // one, so no handle has to be kept.
            OpalineSdk::Events::RemoveListener("ping",
                                               OpalineListener::Bind<&SelfRemover::Hear>(this));
        }
    } remover;
    OpalineSdk::Events::AddListener("ping", OpalineListener::Bind<&SelfRemover::Hear>(&remover));
    OpalineSdk::Events::Emit("ping");
    ASSERT_TRUE(Pump([&] { return OpalineEvent::s_ctorCount == 0; }));
    Settle();
    // How many of the further events are still heard depends on timing, so only the first call is
    // certain.
    EXPECT_GE(remover.calls, 1);
}

TEST_F(Events, MainThreadWorkFromAnyThreadRunsInTheNextDrain) {
    std::atomic<int> ran{0};
    std::thread other([&] {
        for (int i = 0; i < 100; ++i) OpalineEvents::RunOnMainThread([&] { ++ran; });
    });
    other.join();
    // The other thread has been joined, so all 100 steps are queued and none has run; a single
    // world step then runs them all.
    EXPECT_EQ(ran, 0);
    engine::World::Get().Step();
    EXPECT_EQ(ran, 100);
}

// The leading upper-case words turn to lower case and keep their underscores, while the last part
// is split at its capitals with hyphens. An acronym stays one word: DeepLinkFromURL gives
// deep-link-from-url.
TEST(SystemEvents, NamesFollowTheLibrarysRule) {
    EXPECT_EQ(OpalineSdk::SystemEvents::CONSOLE_COMMAND_DeepLinkFromURL,
              "sys_console_command_deep-link-from-url");
    EXPECT_EQ(OpalineSdk::SystemEvents::ADS_INTERSTITIAL_LoadFailed,
              "sys_ads_interstitial_load-failed");
    EXPECT_EQ(OpalineSdk::SystemEvents::PLATFORM_TOS_PP_ConsentGiven,
              "sys_platform_tos_pp_consent-given");
    EXPECT_EQ(OpalineSdk::SystemMetrics::SESSION_ResumeCount, "sys_session_resume-count");
}

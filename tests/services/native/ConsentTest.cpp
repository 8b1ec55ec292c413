#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>

#include "../ServicesFixture.h"

using Sys = OpalineSdk::SystemEvents;

namespace {

std::atomic<int> completions{0};
void Completed() {
    ++completions;
}

}  // namespace

// A launch is a process: the tests that need several launch the earlier ones as children,
// before anything has started a thread in this process.
class Consent : public ServicesTest {
protected:
    /// Runs `launch` in a process of its own on `folder`; true when it answered true.
    static bool LaunchOnce(const std::string& folder, const std::function<bool()>& launch) {
        pid_t child = fork();
        if (child == 0) {
            OpalineSdk::Configure({.dataFolder = folder});
            bool ok = OpalineSdk::LoadConfig(ShippedConfig()) && launch();
            OpalineSdk::Shutdown();
            _exit(ok ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    std::string FreshFolder() {
        char pattern[] = "/tmp/velmontra-consent-XXXXXX";
        return foldersToRemove.emplace_back(::mkdtemp(pattern));
    }
    /// Starts the consent flow and answers the dialog it shows.
    static bool Answer(const std::string& button) {
        OpalineSdk::Platform::StartConsentProcess(&Completed);
        return !Card("dialog").is_null() && TapButton(button) &&
               Pump([] { return completions == 1; }) && Card("dialog").is_null();
    }
};

TEST_F(Consent, EitherAnswerCompletesTheFlowAndIsKept) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accept" : "decline");
        EXPECT_TRUE(LaunchOnce(FreshFolder(), [accept] {
            EventLog log;
            log.Listen({Sys::PLATFORM_GDPR_ConsentGiven, Sys::PLATFORM_GDPR_ConsentRevoked});
            return Answer(accept ? "accept" : "decline") &&
                   Pump([&] { return !log.heard.empty(); }) &&
                   log.heard[0] == (accept ? Sys::PLATFORM_GDPR_ConsentGiven
                                           : Sys::PLATFORM_GDPR_ConsentRevoked) &&
                   OpalineSdk::Platform::IsGDPRConsentSet() &&
                   OpalineSdk::Platform::HasGDPRConsent() == accept &&
                   OpalineSdk::Platform::HasAppTrackingConsent() == accept;
        }));
    }
}

TEST_F(Consent, IsAskedOnceAndRememberedAtTheNextLaunch) {
    ASSERT_TRUE(LaunchOnce(dataFolder, [] { return Answer("accept"); }));
    // This process is the next launch on the same data folder: no dialog, the flow completes.
    ASSERT_TRUE(OpalineSdk::LoadConfig(ShippedConfig()));
    OpalineSdk::Platform::StartConsentProcess(&Completed);
    EXPECT_TRUE(Card("dialog").is_null());
    ASSERT_TRUE(Pump([] { return completions == 1; }));
    EXPECT_TRUE(OpalineSdk::Platform::HasGDPRConsent());
}

TEST_F(Consent, TheDialogTakesEveryTapUntilAnswered) {
    ASSERT_TRUE(OpalineSdk::LoadConfig(ShippedConfig()));
    OpalineSdk::Platform::StartConsentProcess(&Completed);
    EXPECT_TRUE(OpalineSdk::Host::Tap(5, 5));  // the backdrop, far from the dialog
    Settle();
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Card("dialog").is_null());
    ASSERT_TRUE(TapButton("decline"));
    ASSERT_TRUE(Pump([] { return completions == 1; }));
    EXPECT_FALSE(OpalineSdk::Host::Tap(5, 5));  // with nothing on screen the game gets it
}

TEST_F(Consent, AnalyticsAreWrittenOnlyAfterTheDataWasAccepted) {
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "accept" : "decline");
        std::string folder = FreshFolder();
        EXPECT_TRUE(LaunchOnce(folder, [accept] {
            bool answered = Answer(accept ? "accept" : "decline");
            OpalineSdk::Analytics::Initialize();
            OpalineSdk::Analytics::LogEvent("level_complete", "{\"level\":3}");
            OpalineSdk::Profilers::StartTrace("load");
            OpalineSdk::Profilers::IncrementTraceMetric("load", "bytes", int64_t{1} << 33);
            OpalineSdk::Profilers::StopTrace("load");
            return answered;
        }));
        auto file = engine::ReadFile(folder + "/opaline_analytics.jsonl");
        ASSERT_EQ(file.has_value(), accept);
        if (accept) {
            EXPECT_NE(file->find("level_complete"), std::string::npos);
            EXPECT_NE(file->find("8589934592"), std::string::npos);  // 2^33 arrived whole
        }
    }
}

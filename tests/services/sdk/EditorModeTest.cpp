/*
 * Checks how the SDK wrapper behaves in editor mode, where it answers without the native library.
 * Getters give fixed fallbacks, UI steps run at once inside the call, and of the ad calls tried
 * here only Initialize reports back. Loading a configuration still does real work: the document is
 * parsed and kept.
 */
#include <gtest/gtest.h>

#include "../ServicesFixture.h"

class EditorMode : public ServicesTest {
protected:
    bool Editor() const override { return true; }
};

TEST_F(EditorMode, MembersAnswerTheirFallbacksWithoutTheLibrary) {
    EXPECT_EQ(OpalineSdk::Localizations::GetLocalizedText("lbl"), "Not Implemented In Editor:lbl");
    EXPECT_EQ(OpalineSdk::RemoteConfigs::GetStringValue("k"), "NOT IMPLEMENTED");
    EXPECT_FALSE(OpalineSdk::RemoteConfigs::GetBooleanValue("k"));
    EXPECT_EQ(OpalineSdk::RemoteConfigs::GetDoubleValue("k"), 0.0);
    EXPECT_EQ(OpalineSdk::Profilers::GetTraceAttribute("t", "a"), "");
    EXPECT_EQ(OpalineSdk::Platform::GetSubjectToGDPRStatus(),
              OpalineSdk::Platform::SubjectToGDPRStatus::Uninitialized);
    EXPECT_FALSE(OpalineSdk::Ads::ShowRewardedVideo_Unsafe("rewarded"));
    // Nothing has even loaded the library.
    auto maps = engine::ReadFile("/proc/self/maps").value_or("");
    // The kernel lists each mapped file by path here, so a library loaded by one of the calls
    // above would be found by its name.
    EXPECT_EQ(maps.find("libopalinesdk_core"), std::string::npos);
}

TEST_F(EditorMode, UiStepsRunAtOnceAndOnlyInitializeCallsBack) {
    bool ran = false;
    OpalineSdk::RunOnUIThread([&] { ran = true; });
    EXPECT_TRUE(ran);

    // The optional keeps three outcomes apart: no callback, a callback with true and a callback
    // with false.
    std::optional<bool> initialised;
    OpalineSdk::Ads::Initialize([&](bool ok) { initialised = ok; });
    ASSERT_TRUE(initialised.has_value());  // before Initialize returned
    EXPECT_FALSE(*initialised);
    EXPECT_FALSE(OpalineSdk::Ads::HasInitialized);

    bool shown = false;
    OpalineSdk::Ads::ShowInterstitial("interstitial", [&](bool) { shown = true; });
    OpalineSdk::Ads::ShowRewardedVideos({"rewarded"}, [&](bool) { shown = true; });
    EXPECT_FALSE(shown);
}

TEST_F(EditorMode, LoadConfigParsesAndKeepsTheDocument) {
    EXPECT_TRUE(OpalineSdk::LoadConfig(ShippedConfig()));
    ASSERT_TRUE(OpalineSdk::LastLoadedConfig());
    EXPECT_EQ(OpalineSdk::LastLoadedConfig()->version, "1.0.0");
    // A broken document goes to the caller and the last good one stays.
    EXPECT_THROW(OpalineSdk::LoadConfig("[1, 2]"), std::runtime_error);
    // The array [1, 2] is valid JSON of the wrong shape, so the refusal has to come before the
    // kept document is replaced.
    EXPECT_EQ(OpalineSdk::LastLoadedConfig()->version, "1.0.0");
}

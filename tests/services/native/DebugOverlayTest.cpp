#include <gtest/gtest.h>

#include "../ServicesFixture.h"

namespace {

using Debug = OpalineSdk::Debug;
using DebugOverlay = ServicesTest;

}  // namespace

// Shown and hidden by posted calls, in the order they were made. While it shows, diagnostics and
// the text and widgets submitted since the last frame are its rows; a widget tapped answers at
// its next submission, a button once, a checkbox by turning its state over.
TEST_F(DebugOverlay, ShowsWhatIsSubmittedAndAnswersTapsAtTheNextSubmission) {
    ASSERT_TRUE(OpalineSdk::LoadConfig(ShippedConfig()));
    Debug::Show();
    Debug::Hide();
    OpalineSdk::FlushUIThread();
    EXPECT_FALSE(Debug::IsEnabled());
    EXPECT_FALSE(Debug::ImGuiButton("Reset"));  // nothing takes widgets while it is hidden

    Debug::Show();
    OpalineSdk::FlushUIThread();
    ASSERT_TRUE(Debug::IsEnabled());
    Debug::AddDiagnostics("ride.speed", R"({ "kmh": 42 })");
    Debug::ImGuiText("lap 2");
    EXPECT_FALSE(Debug::ImGuiButton("Reset"));
    EXPECT_FALSE(Debug::ImGuiCheckbox("Fog", false));
    OpalineSdk::Host::Frame(0, 1280, 720);
    const auto card = Card("overlay");
    ASSERT_FALSE(card.is_null());
    const std::string body = card["body"].get<std::string>();
    EXPECT_NE(body.find(R"(ride.speed: {"kmh":42})"), std::string::npos);
    EXPECT_NE(body.find("lap 2"), std::string::npos);
    ASSERT_EQ(card["buttons"].size(), 2u);
    EXPECT_EQ(card["buttons"][1]["label"], "[ ] Fog");

    ASSERT_TRUE(TapButton("Reset"));
    ASSERT_TRUE(TapButton("Fog"));
    EXPECT_TRUE(Debug::ImGuiButton("Reset"));
    EXPECT_FALSE(Debug::ImGuiButton("Reset"));
    EXPECT_TRUE(Debug::ImGuiCheckbox("Fog", false));

    Debug::Hide();
    OpalineSdk::FlushUIThread();
    EXPECT_FALSE(Debug::IsEnabled());
    OpalineSdk::Host::Frame(0, 1280, 720);
    EXPECT_TRUE(Card("overlay").is_null());
}

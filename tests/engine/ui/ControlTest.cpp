#include <gtest/gtest.h>

#include "engine/ui/Immediate.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;
using engine::testing::UiWorld;

namespace {

using Controls = UiWorld;

TEST_F(Controls, TogglesFlipAndRadioGroupsKeepOneOn) {
    Toggle& sound = Make<Toggle>("SoundToggle", Vec2(200, 600), Vec2(200, 64));
    Object& check = World::Get().CreateObject("Check", &sound.GetObject());
    sound.checkmark = &check;
    std::vector<bool> seen;
    sound.onValueChanged.Add([&](Object&, bool on) { seen.push_back(on); });
    Frames();
    EXPECT_FALSE(check.ActiveSelf());  // shown only while on
    Tap(Vec2(200, 600));
    Tap(Vec2(200, 600));
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    Toggle& touch = Make<Toggle>("TouchToggle", Vec2(200, 400), Vec2(200, 64));
    Toggle& tilt = Make<Toggle>("TiltToggle", Vec2(200, 300), Vec2(200, 64));
    touch.group = tilt.group = "steering";
    touch.isOn = true;
    Frames();
    Tap(Vec2(200, 300));
    EXPECT_TRUE(tilt.isOn);
    EXPECT_FALSE(touch.isOn);
    Tap(Vec2(200, 300));  // tapping the one that is on leaves it on
    EXPECT_TRUE(tilt.isOn);
}

TEST_F(Controls, ASliderFollowsItsFinger) {
    Slider& volume = Make<Slider>("Volume", Vec2(640, 360), Vec2(400, 64));  // x 440..840
    volume.minValue = 0;
    volume.maxValue = 10;
    volume.wholeNumbers = true;
    Sprite& fill = Make<Sprite>("Fill", Vec2(0), Vec2(0), &volume.GetObject());
    fill.SetAnchor(Anchor::Stretch);
    volume.fill = &fill;
    std::vector<float> seen;
    volume.onValueChanged.Add([&](Object&, float v) { seen.push_back(v); });
    input.InjectTouch(0, Input::Action::Down, Vec2(540, 360));
    Frames();
    input.InjectTouch(0, Input::Action::Move, Vec2(1000, 100));  // held past the end
    Frames();
    input.InjectTouch(0, Input::Action::Up, Vec2(1000, 100));
    Frames();
    EXPECT_EQ(seen, (std::vector<float>{3, 10}));  // 2.5 rounds up; past the end is the end
    EXPECT_FLOAT_EQ(fill.fillAmount, 1);
}

TEST_F(Controls, ATextFieldTakesTypingUntilTheEditEnds) {
    TextField& year = Make<TextField>("YearInput", Vec2(640, 360), Vec2(200, 64));
    Label& shown = Make<Label>("Text", Vec2(0), Vec2(0), &year.GetObject());
    year.label = &shown;
    year.placeholder = "YYYY";
    year.digitsOnly = true;
    year.characterLimit = 4;
    std::vector<std::string> ended;
    year.onEndEdit.Add([&](Object&, const std::string& text) { ended.push_back(text); });
    Frames();
    EXPECT_EQ(shown.text, "YYYY");
    Tap(Vec2(640, 360));
    EXPECT_TRUE(year.IsFocused());
    input.InjectText("19a87x6");
    input.InjectKey("Backspace", true);
    Frames();
    input.InjectKey("Backspace", false);
    input.InjectText("55");
    Frames();
    EXPECT_EQ(year.text, "1985");  // letters dropped, one taken back, cut at four
    EXPECT_EQ(shown.text, "1985|");
    Tap(Vec2(100, 100));  // a tap elsewhere ends the edit
    EXPECT_FALSE(year.IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"1985"});
    EXPECT_EQ(shown.text, "1985");
    input.InjectText("1");
    Frames();
    EXPECT_EQ(year.text, "1985");
}

// A form whose button the field's end of edit enables: one tap on the button both ends the edit
// and presses it.
TEST_F(Controls, ATapThatEndsAnEditPressesWhatTheEndEnabled) {
    TextField& year = Make<TextField>("YearInput", Vec2(640, 360), Vec2(200, 64));
    Button& confirm = Make<Button>("ConfirmAge", Vec2(640, 200), Vec2(200, 64));
    confirm.interactable = false;
    year.onEndEdit.Add(
        [&](Object&, const std::string& text) { confirm.interactable = !text.empty(); });
    int clicks = 0;
    confirm.onClick.Add([&](Object&) { ++clicks; });
    Frames();
    Tap(Vec2(640, 360));
    input.InjectText("1988");
    Frames();
    Tap(Vec2(640, 200));
    EXPECT_FALSE(year.IsFocused());
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ImmediateScreensClickAndDrawWithTheirFont) {
    Immediate screens(input);
    World::Get().AddSystem(&screens);
    struct Panel : Behaviour {
        int clicks = 0;
        void OnFrame() override {
            if (Immediate::Begin("Debug", Vec2(0), Vec2(300, 200))) {
                Immediate::Text("speed 12.5");
                if (Immediate::Button("Reset")) ++clicks;
            }
            Immediate::End();
        }
    };
    Panel& panel = World::Get().CreateObject("Debug").Add<Panel>();
    Button& under = Make<Button>("Under", Vec2(20, 650), Vec2(64, 64));
    engine::testing::Counts counts;
    counts.Watch(under);
    Frames(2);
    DrawList2D list;
    screens.BuildDrawList(list);
    ASSERT_FALSE(list.commands.empty());
    EXPECT_NE(list.commands[0].image, nullptr);  // glyphs come from the font atlas
    // With the default style at 720 lines the button spans 58 to 84 pixels from the top,
    // under the title bar and the line of text.
    Tap(Vec2(20, 720 - 70));
    Frames();
    EXPECT_EQ(panel.clicks, 1);
    EXPECT_EQ(counts.press, 0);  // the window covers the widget under it
    World::Get().RemoveSystem(&screens);
}

}  // namespace

// The widget animations on objects of their own, stepped frame by frame.

#include <string>

#include "HudTestSupport.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "hud/UiAnimations.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;

class UiAnimations : public HudTest {
protected:
    UiAnimations() { World::Get().AddSystem(&tweens); }
    ~UiAnimations() override { World::Get().RemoveSystem(&tweens); }

    void Screen(int width, int height) {
        input.SetWindowSize(width, height, width, height);
        ui.SetScreenSize(engine::Vec2(width, height));
    }

    /// An object with a label on a canvas, carrying T with its fields set, woken.
    template <class T, class Setup>
    T& Make(Setup setup, std::string name = "Animated", std::string text = "") {
        Object& canvas = World::Get().CreateObject("Canvas");
        canvas.SetActive(false);
        canvas.Add<engine::Canvas>();
        Object& object = World::Get().CreateObject(std::move(name), &canvas);
        auto& label = object.Add<engine::Label>();
        label.text = std::move(text);
        label.size = {400, 100};
        T& behaviour = object.Add<T>();
        setup(behaviour);
        canvas.SetActive(true);
        Frames(1);
        return behaviour;
    }

    engine::Tweens tweens;
};

// The x scale follows how much wider than 4:3 the screen is.
TEST_F(UiAnimations, ScreenResolutionHandlerWidensByTheAspect) {
    for (auto [width, height, scale] :
         {std::tuple{1920, 1080, 4.0f / 3.0f}, std::tuple{1024, 768, 1.0f}}) {
        Screen(width, height);
        auto& handler = Make<ScreenResolutionHandler>([](auto&) {});
        EXPECT_NEAR(handler.GetTransform().LocalScale().x, scale, 1e-5f) << width;
        EXPECT_EQ(handler.GetTransform().LocalScale().y, 1);
    }
}

// Only from 1136 pixels wide do the two buttons move apart.
TEST_F(UiAnimations, ButtonPositionMovesButtonsOnWideScreensOnly) {
    for (auto [width, moved] : {std::pair{1135, false}, std::pair{1136, true}}) {
        Screen(width, 640);
        Object& left = World::Get().CreateObject("Left");
        Object& right = World::Get().CreateObject("Right");
        Make<ButtonPosition>([&](ButtonPosition& b) {
            b.leftButton = &left;
            b.rightButton = &right;
        });
        EXPECT_EQ(left.GetTransform().LocalPosition().x, moved ? -170 : 0) << width;
        EXPECT_EQ(right.GetTransform().LocalPosition().x, moved ? 160 : 0) << width;
    }
}

// Ten characters a second, four character times after a comma or a stop; with no speed set, one
// a second; a colour code shows whole.
TEST_F(UiAnimations, TypeWriterTypesAtItsPaceAndPausesAfterStops) {
    Screen(1280, 720);
    auto& typer =
        Make<TypeWriterScript>([](auto& t) { t.charsPerSecond = 10; }, "Typer", "ab, c.d");
    auto shownAfter = [&](float seconds) {
        Frames(static_cast<int>(seconds * 60));
        return typer.GetObject().Get<engine::Label>()->text;
    };
    // a and b at 0.1 s apart, the comma holds 0.4 s, then the space and c.
    EXPECT_EQ(shownAfter(0.05f), "a");
    EXPECT_EQ(shownAfter(0.2f), "ab,");
    EXPECT_EQ(shownAfter(0.3f), "ab,");
    EXPECT_EQ(shownAfter(0.2f), "ab, c");
    EXPECT_EQ(shownAfter(0.2f), "ab, c.");
    EXPECT_EQ(shownAfter(0.2f), "ab, c.");
    EXPECT_EQ(shownAfter(0.3f), "ab, c.d");

    auto& slow = Make<TypeWriterScript>([](auto& t) { t.charsPerSecond = 0; }, "Slow", "[ff0]xy");
    auto& slowly = slow.GetObject().Get<engine::Label>()->text;
    Frames(1);
    EXPECT_EQ(slowly, "[ff0]");
    Frames(50);
    EXPECT_EQ(slowly, "[ff0]");
    Frames(20);
    EXPECT_EQ(slowly, "[ff0]x");
    Frames(60);
    EXPECT_EQ(slowly, "[ff0]xy");
}

// A count-down of 3, 2, 1, a second each, that hides its object at the third second and counts
// again when shown again.
TEST_F(UiAnimations, CounterLabelCountsDownAndHides) {
    Screen(1280, 720);
    auto& counter = Make<CounterLabel>([](auto&) {});
    auto& label = *counter.GetObject().Get<engine::Label>();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(label.text, "3");
        Frames(57);
        EXPECT_EQ(label.text, "3");
        Frames(5);
        EXPECT_EQ(label.text, "2");
        Frames(60);
        EXPECT_EQ(label.text, "1");
        EXPECT_TRUE(counter.GetObject().ActiveSelf());
        Frames(62);
        EXPECT_FALSE(counter.GetObject().ActiveSelf());
        counter.GetObject().SetActive(true);
    }
}

// The fill rises by a twentieth a frame from empty, each time it is shown.
TEST_F(UiAnimations, TickAnimationFillsOneStepAFrame) {
    Screen(1280, 720);
    Object& holder = World::Get().CreateObject("Tick");
    holder.SetActive(false);
    auto& sprite = holder.Add<engine::Sprite>();
    holder.Add<TickAnimation>().mSprite = &sprite;
    holder.SetActive(true);
    Frames(1);
    EXPECT_LT(sprite.fillAmount, 0.11f);
    Frames(10);
    EXPECT_NEAR(sprite.fillAmount, 0.55f, 0.06f);
    Frames(20);
    EXPECT_EQ(sprite.fillAmount, 1);
    holder.SetActive(false);
    holder.SetActive(true);
    Frames(1);
    EXPECT_LT(sprite.fillAmount, 0.11f);
}

// The hint blinks 0.3 s on, 0.3 s off; next to a disabled coin label it stays hidden.
TEST_F(UiAnimations, BlinkShowsAndHidesItsHint) {
    Screen(1280, 720);
    for (bool labelOn : {true, false}) {
        SCOPED_TRACE(labelOn);
        Object& hint = World::Get().CreateObject("Hint");
        Make<Blink>(
            [&](Blink& b) {
                b.text = &hint;
                b.GetObject().template Get<engine::Label>()->SetEnabled(labelOn);
            },
            "EnoughCoinsLbl");
        EXPECT_EQ(hint.ActiveSelf(), labelOn);
        Frames(18);
        EXPECT_FALSE(hint.ActiveSelf());
        Frames(18);
        EXPECT_EQ(hint.ActiveSelf(), labelOn);
    }
}

// Breathes out to the final scale and back for as long as it is enabled.
TEST_F(UiAnimations, ScaleAnimationBreathesBetweenItsScales) {
    Screen(1280, 720);
    auto& pulse = Make<ScaleAnimation>([](ScaleAnimation& s) {
        s.finalScale = Vec3(2);
        s.time = 0.5f;
    });
    auto x = [&] { return pulse.GetTransform().LocalScale().x; };
    Frames(30);
    EXPECT_NEAR(x(), 2, 0.01f);
    Frames(30);
    EXPECT_NEAR(x(), 1, 0.01f);
    Frames(15);
    EXPECT_GT(x(), 1.2f);
}

}  // namespace

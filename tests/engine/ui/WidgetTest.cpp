/*
 * Follows widgets from layout to input: where anchors, scale and alpha put them, which control a
 * point belongs to, how fingers and keys press and release it, and what the system reports as
 * tappable or readable. Layout tests change widgets, call `ui.LayOut()` and read the result
 * directly. Input tests inject events and then step frames, since the controls' callbacks are only
 * checked after the world has run.
 */
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;
using engine::testing::Counts;
using engine::testing::UiWorld;

namespace {

using Hits = UiWorld;

// Two overlapping buttons, the later on top; a decoration inside the first; a sibling of lower
// depth under the first; and, for half of the cases, a popup whose backdrop covers them all.
TEST_F(Hits, TopmostTakesTheTouchAndTheBackdropBlocks) {
    Button& a = Make<Button>("A", Vec2(200, 200), Vec2(100, 100));
    Button& b = Make<Button>("B", Vec2(270, 200), Vec2(100, 100));
    Button& under = Make<Button>("Under", Vec2(150, 200), Vec2(100, 100));
    // Made after A, it would otherwise lie on top of it; the lower depth puts it beneath.
    under.depth = -1;
    Make<Sprite>("Icon", Vec2(20, 50), Vec2(30, 30), &a.GetObject()).SetAnchor(Anchor::Left);
    Label& caption = Make<Label>("Caption", Vec2(270, 200), Vec2(100, 100));
    caption.text = "over B, takes no touches";

    // Under stretch anchors the size is added to the parent's, so a size of zero covers the whole
    // canvas.
    Panel& popup = Make<Panel>("Popup", Vec2(0), Vec2(0));
    popup.SetAnchor(Anchor::Stretch);
    popup.background = Color(0, 0, 0, 0.6f);
    popup.depth = 10;
    Button& ok = Make<Button>("Ok", Vec2(640, 360), Vec2(120, 64), &popup.GetObject());

    struct Case {
        Vec2 at;
        bool popupShown;
        const Control* expected;
    };
    // Along y = 200, Under spans x 100 to 200, A 150 to 250 and B 220 to 320. So 160 lies in Under
    // and A, and 235 in A and B.
    const Case cases[] = {
        {{160, 200}, false, &a},      // A over the lower-depth sibling
        {{110, 200}, false, &under},  // only the sibling
        {{235, 200}, false, &b},      // the overlap goes to the later button
        {{250, 200}, false, &b},      // through a label
        {{175, 200}, false, &a},      // the icon inside A counts as A
        {{640, 360}, false, nullptr}, {{160, 200}, true, nullptr},  // the backdrop blocks
        {{250, 200}, true, nullptr},  {{640, 360}, true, &ok},
    };
    for (const Case& c : cases) {
        popup.GetObject().SetActive(c.popupShown);
        // The popup has just been shown or hidden, so the layout is renewed before the point is
        // looked up.
        ui.LayOut();
        EXPECT_EQ(ui.ControlAt(c.at), c.expected)
            << "at " << c.at.x << ", " << c.at.y << (c.popupShown ? " with the popup" : "");
    }

    // And a tap clicks what the touch went to, nothing under it.
    Counts onA, onOk;
    onA.Watch(a);
    onOk.Watch(ok);
    popup.GetObject().SetActive(true);
    // This point is on A but under the backdrop, so the tap must click nothing; the next one lands
    // on the popup's own button.
    Tap(Vec2(160, 200));
    Tap(Vec2(640, 360));
    EXPECT_EQ(onA.click, 0);
    EXPECT_EQ(onOk.click, 1);
}

using Anchors = UiWorld;

TEST_F(Anchors, EdgesHoldAtEveryShape) {
    struct Case {
        const char* shape;
        int width, height;
        Anchor anchor;
        Vec2 position, size;
        // Left, bottom, width and height. In the first case the canvas is 960 by 720 units, so the
        // left is (960 - 16 - 64) * 1.5 = 1320 and the bottom (720 - 16 - 64) * 1.5 = 960.
        Vec4 expected;  // pixels
    };
    // 4:3 and 21:9 at 1080 lines: 1.5 pixels a unit, canvases 960 and 1680 units wide.
    const Case cases[] = {
        {"4:3 top right", 1440, 1080, Anchor::TopRight, {-16, -16}, {64, 64}, {1320, 960, 96, 96}},
        {"21:9 top right", 2520, 1080, Anchor::TopRight, {-16, -16}, {64, 64}, {2400, 960, 96, 96}},
        {"4:3 bottom", 1440, 1080, Anchor::Bottom, {0, 8}, {200, 64}, {570, 12, 300, 96}},
        {"21:9 bottom", 2520, 1080, Anchor::Bottom, {0, 8}, {200, 64}, {1110, 12, 300, 96}},
        {"4:3 stretch", 1440, 1080, Anchor::Stretch, {0, 0}, {-32, -32}, {24, 24, 1392, 1032}},
        {"21:9 left", 2520, 1080, Anchor::Left, {24, 0}, {64, 128}, {36, 444, 96, 192}},
        {"21:9 along the top",
         2520,
         1080,
         Anchor::StretchTop,
         {0, 0},
         {0, 80},
         {0, 960, 2520, 120}},
    };
    Sprite& s = Make<Sprite>("Edge", Vec2(0), Vec2(0));
    for (const Case& c : cases) {
        Screen(c.width, c.height);
        // One sprite goes through all the cases, so anchor, position and size are each set again,
        // or the last case's values would carry over.
        s.SetAnchor(c.anchor);
        s.SetPosition(c.position);
        s.size = c.size;
        ui.LayOut();
        Vec4 r = s.PixelRect();
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(r[i], c.expected[i], 1e-3f) << c.shape << " " << i;
    }
    // The last case left the screen 2520 pixels wide: 2520 / 1.5 = 1680 units.
    EXPECT_FLOAT_EQ(canvas->Width(), 1680);
}

TEST_F(Anchors, ScaleAndAlphaPassDownTheTree) {
    // A fresh widget scaled to (200, 100, 1) by game code is 200 by 100 units.
    Sprite& parent = World::Get().CreateObject("Parent", &canvas->GetObject()).Add<Sprite>();
    parent.GetTransform().SetLocalScale(Vec3(200, 100, 1));
    parent.alpha = 0.5f;
    Sprite& child = Make<Sprite>("Child", Vec2(0), Vec2(0), &parent.GetObject());
    child.SetAnchor(Anchor::Stretch);
    child.alpha = 0.5f;
    ui.LayOut();
    // The child fills a parent 200 units wide centred at x 640, so its left edge is at 640 - 100 =
    // 540.
    Vec4 r = child.PixelRect();
    EXPECT_NEAR(r.x, 540, 1e-3f);
    EXPECT_NEAR(r.z, 200, 1e-3f);
    EXPECT_NEAR(r.w, 100, 1e-3f);
    // Alphas multiply down the tree: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(child.Layout().alpha, 0.25f);
}

using Fingers = UiWorld;

TEST_F(Fingers, EachFingerHoldsItsOwnControl) {
    Button& a = Make<Button>("A", Vec2(200, 200), Vec2(100, 100));
    Button& b = Make<Button>("B", Vec2(500, 200), Vec2(100, 100));
    Counts onA, onB;
    onA.Watch(a);
    onB.Watch(b);
    input.InjectTouch(0, Input::Action::Down, Vec2(200, 200));
    input.InjectTouch(1, Input::Action::Down, Vec2(500, 200));
    Frames(2);
    EXPECT_TRUE(a.IsPressed());
    EXPECT_TRUE(b.IsPressed());
    // Finger 0 slides onto B and lifts there: A lets go without a click, B is still held by 1.
    input.InjectTouch(0, Input::Action::Move, Vec2(500, 210));
    Frames();
    input.InjectTouch(0, Input::Action::Up, Vec2(500, 210));
    Frames();
    EXPECT_FALSE(a.IsPressed());
    EXPECT_EQ(onA.release, 1);
    EXPECT_EQ(onA.click, 0);
    EXPECT_TRUE(b.IsPressed());
    // A finger sliding onto B does not press it; the one press is from finger 1, which went down
    // there.
    EXPECT_EQ(onB.press, 1);
    input.InjectTouch(1, Input::Action::Up, Vec2(500, 200));
    Frames();
    EXPECT_EQ(onB.click, 1);
    EXPECT_EQ(onB.release, 1);
}

TEST_F(Fingers, HiddenOrDestroyedWhileHeldGetsItsRelease) {
    struct Case {
        const char* how;
        std::function<void(Button&)> hide;
    };
    const Case cases[] = {
        {"deactivated", [](Button& b) { b.GetObject().SetActive(false); }},
        {"parent deactivated", [](Button& b) { b.GetObject().Parent()->SetActive(false); }},
        {"hidden", [](Button& b) { b.GetObject().hidden = true; }},
        {"disabled", [](Button& b) { b.SetEnabled(false); }},
        {"destroyed", [](Button& b) { World::Get().Destroy(b.GetObject()); }},
    };
    for (const Case& c : cases) {
        Sprite& holder = Make<Sprite>("Holder", Vec2(640, 360), Vec2(400, 400));
        // The position counts from the holder's bottom left corner, at (440, 160), which puts the
        // button's centre at (640, 360), where the finger goes down.
        Button& b = Make<Button>("Held", Vec2(200, 200), Vec2(100, 100), &holder.GetObject());
        Counts counts;
        counts.Watch(b);
        input.InjectTouch(0, Input::Action::Down, Vec2(640, 360));
        Frames();
        ASSERT_TRUE(b.IsPressed()) << c.how;
        // From here on only `counts` may be read, because in the last case `b` no longer refers to
        // a living button.
        c.hide(b);
        Frames();
        // The release has to come while the finger is still down; the lift that follows must add
        // neither a second release nor a click.
        EXPECT_EQ(counts.release, 1) << c.how;
        input.InjectTouch(0, Input::Action::Up, Vec2(640, 360));
        Frames(2);
        EXPECT_EQ(counts.release, 1) << c.how;
        EXPECT_EQ(counts.click, 0) << c.how;
        // The callbacks on `b` point at this pass's `counts`, so the widgets are removed before it
        // goes out of scope.
        World::Get().Destroy(holder.GetObject());
        Frames();
    }
}

// The key and the thumb share one press: it begins with the first to go down and ends when the
// last lets go, yet each of the two lifts clicks. The counts run on through the whole test, so
// later checks are totals.
TEST_F(Fingers, AKeyIsOneMoreFinger) {
    Button& pedal = Make<Button>("Gas", Vec2(1200, 100), Vec2(100, 150));
    pedal.key = "W";
    Counts counts;
    counts.Watch(pedal);
    input.InjectKey("W", true);
    Frames();
    EXPECT_TRUE(pedal.IsPressed());
    // A thumb joins and leaves while the key is held: still one press.
    input.InjectTouch(0, Input::Action::Down, Vec2(1200, 100));
    Frames();
    input.InjectTouch(0, Input::Action::Up, Vec2(1200, 100));
    Frames();
    EXPECT_TRUE(pedal.IsPressed());
    EXPECT_EQ(counts.press, 1);
    EXPECT_EQ(counts.release, 0);
    input.InjectKey("W", false);
    Frames();
    EXPECT_FALSE(pedal.IsPressed());
    EXPECT_EQ(counts.release, 1);
    EXPECT_EQ(counts.click, 2);  // the thumb's lift and the key's
    // Losing the focus lets the key go without a click.
    input.InjectKey("W", true);
    Frames();
    // No key-up is injected here, so the loss of focus alone must end the hold.
    input.InjectFocusLost();
    Frames();
    EXPECT_FALSE(pedal.IsPressed());
    EXPECT_EQ(counts.release, 2);
    EXPECT_EQ(counts.click, 2);
    // Under a popup's backdrop the key reaches the pedal no more than a finger would.
    Panel& popup = Make<Panel>("Popup", Vec2(0), Vec2(0));
    popup.SetAnchor(Anchor::Stretch);
    popup.background = Color(0, 0, 0, 0.6f);
    input.InjectKey("W", true);
    Frames();
    EXPECT_FALSE(pedal.IsPressed());
    input.InjectKey("W", false);
    Frames();
    EXPECT_EQ(counts.click, 2);
    // With the popup gone, the pedal's own inactive state is all that keeps the key from it.
    popup.GetObject().SetActive(false);
    // A hidden control does not hear its key.
    pedal.GetObject().SetActive(false);
    input.InjectKey("W", true);
    Frames();
    // The two are the first W and the one cut short by the focus loss; the covered and the hidden
    // attempts added none.
    EXPECT_EQ(counts.press, 2);
}

using Queries = UiWorld;

TEST_F(Queries, TappablesAreTheUncoveredControlsOnScreen) {
    Make<Button>("Play", Vec2(640, 300), Vec2(200, 80));
    Make<Button>("Gone", Vec2(1400, 300), Vec2(100, 80));  // off the right edge
    Make<Button>("Dead", Vec2(200, 300), Vec2(100, 80)).interactable = false;
    Button& covered = Make<Button>("Covered", Vec2(640, 600), Vec2(100, 80));
    // Smaller than the button and mostly transparent, but it lies over the button's centre, and
    // that is enough to keep the button off the list.
    Make<Sprite>("Cover", Vec2(640, 600), Vec2(50, 50)).color = Color(1, 1, 1, 0.2f);
    Label& title = Make<Label>("Title", Vec2(640, 500), Vec2(400, 60));
    title.text = "Velmontra";
    Label& empty = Make<Label>("Empty", Vec2(640, 450), Vec2(400, 60));
    empty.text = "";
    Frames();
    auto tappables = ui.Tappables();
    ASSERT_EQ(tappables.size(), 1u);
    EXPECT_EQ(tappables[0].name, "Play");
    // Left and bottom are the centre less half the size: 640 - 100 = 540 and 300 - 40 = 260.
    EXPECT_EQ(tappables[0].rect, Vec4(540, 260, 200, 80));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Velmontra"});

    EXPECT_TRUE(ui.DrawsAtOrBelow(covered.GetObject()));
    EXPECT_TRUE(ui.DrawsAtOrBelow(*canvas->GetObject().Child("Title")));
    // A label with no text draws nothing, even though it is active and on screen.
    EXPECT_FALSE(ui.DrawsAtOrBelow(empty.GetObject()));
    // The sprite lying over the button is its sibling and not its child, so once the button's own
    // colour is fully transparent nothing in its subtree draws.
    covered.color.w = 0;
    EXPECT_FALSE(ui.DrawsAtOrBelow(covered.GetObject()));
    // Alpha passes down from the canvas, so every widget becomes invisible. No frame is stepped
    // before the queries, so they must take the new value into account themselves.
    canvas->alpha = 0;
    EXPECT_TRUE(ui.Tappables().empty());
    EXPECT_TRUE(ui.Texts().empty());
}

}  // namespace

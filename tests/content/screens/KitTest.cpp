/*
 * Builds two sample dialogs and a few loose buttons with the kit, then judges them by their pixel
 * rectangles and by the clicks that injected touches cause. The fixture's builders put each dialog
 * on the shared canvas, and the rectangle helpers compare what the layout made of it at four
 * screen sizes. In the touch tests a press goes in through the input, the world steps, and a
 * listener on the dialog's root collects the names of the buttons hit. Rectangles are read after a
 * layout or a step, since a new screen size or a press moves them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/screens/Kit.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

/// Records the names of the clicks a dialog's buttons send it.
struct ClickLog : Behaviour {
    // Kept in the order of the clicks, so a test can compare both the names and their sequence.
    std::vector<std::string> clicked;
    void OnClick(Object& o) { clicked.push_back(o.Name()); }
};

class Kit : public engine::testing::UiWorld {
protected:
    kit::DialogParts LevelComplete() {
        auto d = kit::Dialog(*canvas, "LevelComplete", "Level complete");
        d.Row("Bonus", "Level bonus", "250");
        d.Row("Fuel", "Fuel left", "37");
        d.Row("Fare", "Rider fare", "800");
        d.Row("Achievements", "Achievements", "250");
        d.Separator();
        // The amounts are plain texts that the test itself adds up: 250 + 37 + 800 + 250 = 1337.
        d.Row("Total", "Total", "1337", true);
        d.Button<ClickLog>("btnContinue", kit::Primary, "Continue");
        return d;
    }
    // One button of each kind, in the order in which the tap test expects to find them.
    kit::DialogParts Pause() {
        auto d = kit::Dialog(*canvas, "PauseMenuNew", "Paused");
        d.Text("Hint", "The game waits here until you come back to the road.");
        d.Button<ClickLog>("btnResume", kit::Primary, "Resume");
        d.Button<ClickLog>("btnRestart", kit::Secondary, "Restart the level");
        d.Button<ClickLog>("btnExit", kit::Danger, "Exit");
        return d;
    }
};

// Rectangles are x, y, width, height. Sharing an edge is no overlap: a width of 100 from x = 0
// against a neighbour at 100 gives 99.5 > 100, which is false, while a neighbour at 99 does
// overlap.
bool Overlap(Vec4 a, Vec4 b) {
    constexpr float kSlack = 0.5f;  // pixels that shared edges may round into
    return a.x + a.z - kSlack > b.x && b.x + b.z - kSlack > a.x && a.y + a.w - kSlack > b.y &&
           b.y + b.w - kSlack > a.y;
}

// Allows half a pixel past each edge for rounding.
bool Inside(Vec4 inner, Vec4 outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.z <= outer.x + outer.z + 0.5f &&
           inner.y + inner.w <= outer.y + outer.w + 0.5f;
}

// The walk starts at `o` itself, so two widgets on one object count as related too.
bool Above(Object& maybeAncestor, Object& o) {
    for (Object* p = &o; p; p = p->Parent())
        if (p == &maybeAncestor) return true;
    return false;
}

TEST_F(Kit, DialogsFitWithoutOverlapFromFourThreeToTwentyOneNine) {
    std::vector<kit::DialogParts> dialogs = {LevelComplete(), Pause()};
    const struct { int w, h; } screens[] = {{1024, 768}, {1280, 720}, {2560, 1080}, {5040, 2160}};
    for (auto& d : dialogs) {
        // Both dialogs share one canvas, so the other is switched off while this one is measured.
        for (auto& other : dialogs) other.root->SetActive(&other == &d);
        for (auto s : screens) {
            Screen(s.w, s.h);
            ui.LayOut();
            std::string where =
                d.root->Name() + " at " + std::to_string(s.w) + "x" + std::to_string(s.h);
            // The kit's sizes are in canvas units and the rectangles in pixels; this factor
            // converts between them.
            float ppu = canvas->PixelsPerUnit();
            Vec4 screen(0, 0, s.w, s.h);
            Vec4 window = d.window->Get<Widget>()->PixelRect();
            EXPECT_TRUE(Inside(window, screen)) << where;
            EXPECT_GE(window.y, kit::kBannerStrip * ppu - 0.5f) << where << ": over the banner";

            std::vector<Widget*> parts;
            std::vector<Label*> labels;
            std::vector<Button*> buttons;
            d.root->GetAllInChildren(labels);
            d.root->GetAllInChildren(buttons);
            for (Label* l : labels) {
                parts.push_back(l);
                EXPECT_GE(l->ShownFontSize(), kit::kMinText - 1e-3f) << where << " " << l->text;
                // Not cut off: the text fits its rectangle, and that the window.
                Vec2 need = l->PreferredSize(), have = l->RectSize();
                EXPECT_LE(need.x, have.x + 1) << where << " " << l->text;
                EXPECT_LE(need.y, have.y + 1) << where << " " << l->text;
                EXPECT_TRUE(Inside(l->PixelRect(), window)) << where << " " << l->text;
            }
            for (Button* b : buttons) {
                parts.push_back(b);
                Vec4 r = b->PixelRect();
                // The smaller side counts: a wide but flat button would still be hard to hit.
                EXPECT_GE(std::min(r.z, r.w), kit::kTouchTarget * ppu - 1e-2f) << where;
                EXPECT_TRUE(Inside(r, window)) << where << " " << b->Name();
            }
            for (size_t i = 0; i < parts.size(); ++i)
                for (size_t j = i + 1; j < parts.size(); ++j) {
                    Object& a = parts[i]->GetObject();
                    Object& b = parts[j]->GetObject();
                    // A label on its own button covers it by design, so a widget is not compared
                    // with its ancestors.
                    if (Above(a, b) || Above(b, a)) continue;
                    EXPECT_FALSE(Overlap(parts[i]->PixelRect(), parts[j]->PixelRect()))
                        << where << ": " << a.Name() << " and " << b.Name();
                }
        }
    }
}

TEST_F(Kit, TheBackdropBlocksAndButtonsReachTheListenerByName) {
    auto under = kit::Button(canvas->GetObject(), "Play", "Play", kit::Primary).button;
    under->SetPosition(Vec2(-450, -250));  // beside the dialog, under its backdrop
    int playClicks = 0;
    under->onClick.Add([&](Object&) { ++playClicks; });
    auto d = Pause();
    Frames();
    auto tappables = ui.Tappables();
    std::vector<std::string> names;
    names.reserve(tappables.size());
    for (auto& t : tappables) names.push_back(t.name);
    // "Play" is missing here although it is active: the backdrop takes it out of reach.
    EXPECT_EQ(names, (std::vector<std::string>{"btnResume", "btnRestart", "btnExit"}));

    // Both halves of the tap go in before the world steps, and two steps pass before the next tap
    // begins.
    auto tap = [&](Vec2 at) {
        input.InjectTouch(0, Input::Action::Down, at);
        input.InjectTouch(0, Input::Action::Up, at);
        World::Get().Step();
        World::Get().Step();
    };
    tap(under->PixelCenter());
    for (auto& t : tappables) tap(Vec2(t.rect.x + t.rect.z / 2, t.rect.y + t.rect.w / 2));
    EXPECT_EQ(playClicks, 0);
    EXPECT_EQ(d.root->Get<ClickLog>()->clicked, names);
}

TEST_F(Kit, APressedButtonSinksItsFace) {
    auto parts = kit::Button(canvas->GetObject(), "Go", "Go", kit::Primary);
    parts.root->Get<Widget>()->SetPosition(Vec2(400, 300));
    World::Get().Step();
    Widget* face = parts.root->Child("Face")->Get<Widget>();
    float up = face->PixelRect().y;
    // No release follows, so the button is still held when it is checked.
    input.InjectTouch(0, Input::Action::Down, parts.button->PixelCenter());
    World::Get().Step();
    ui.LayOut();
    // Pixel y grows upwards, so a face that sinks has a smaller y, here by more than one pixel.
    EXPECT_LT(face->PixelRect().y, up - 1);
    EXPECT_TRUE(parts.button->IsPressed());
}

}  // namespace

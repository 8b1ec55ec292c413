/*
 * Draws two developer windows anew each late frame through the immediate-mode GUI, and does
 * nothing while that GUI does not exist. Sizes are given in screen pixels, and Window converts
 * them to canvas units just before Begin. A tapped button ends in Force, which logs it and changes
 * the game state.
 */
#include "hud/DeveloperScreens.h"

#include "engine/platform/Log.h"
#include "engine/ui/Immediate.h"
#include "hud/UiAnimations.h"

namespace {

using GameState = GameManager::GameState;
using SoundState = GameManager::SoundState;
constexpr float kCanvasHeight = 720;  // canvas units, whatever the screen

/// One window at pixel position and size, in the canvas units the GUI places by.
bool Window(std::string_view title, engine::Vec2 pixels, engine::Vec2 size) {
    const engine::Vec2 screen = ui_animations::ScreenPixels();
    // On a screen 1440 pixels high a unit is two pixels, so a width of 150 becomes 75. A height of
    // zero falls back to 1 and avoids the division.
    const float units = screen.y > 0 ? kCanvasHeight / screen.y : 1;
    return engine::Immediate::Begin(title, pixels * units, size * units);
}

}  // namespace

// Each column needs at least one entry, its topmost first: OnLateFrame reads the y of that one
// alone to place the window.
const TestGamePlayScript::Forced TestGamePlayScript::kButtons[7] = {
    {"Crashed", 0, 70, SoundState::VEHICLECRASHSOUND, GameState::CRASHED, "Crashed Btn Clicked"},
    {"Time Over", 0, 130, SoundState::LEVELFAILSOUND, GameState::TIMEOVER, "Time Over Btn Clicked"},
    {"Level Complete", 0, 190, SoundState::LEVELSUCCESSSOUND, GameState::LEVELCOMPLETE,
     "Level Complete Btn Clicked"},
    {"Rate Us", 0, 250, SoundState::POPUPSOUND, GameState::RATEUS, "Rate Us Btn Clicked"},
    {"Store", 1, 70, SoundState::POPUPSOUND, GameState::STORE, "Bank Btn Clicked"},
    {"Thank you", 1, 130, SoundState::POPUPSOUND, GameState::THANKYOU, "Thank you Btn Clicked"},
    {"Out of Coins", 1, 190, SoundState::POPUPSOUND, GameState::OUTOFCOINS,
     "Out of Coins Btn Clicked"},
};

void TestGamePlayScript::Force(const Forced& button) {
    engine::log::Info("{}", button.log);
    GameManager::Instance().ChangeState(button.sound, button.state);
    if (button.state == GameState::LEVELCOMPLETE) engine::log::Info("{}", button.log);
}

void TestGamePlayScript::OnLateFrame() {
    if (!engine::Immediate::Exists()) return;
    // One window a column, from the first button's place down, so that no title bar hides a
    // button.
    const float width = ui_animations::ScreenPixels().x;
    for (float column : {0.0f, 1.0f}) {
        const Forced* first = nullptr;
        int rows = 0;
        for (const Forced& button : kButtons)
            if (button.column == column) {
                if (!first) first = &button;
                ++rows;
            }
        // Column 0 gives x 0, and column 1 gives the screen width less one button, flush with the
        // right edge.
        const engine::Vec2 at{column * (width - kButtonSize.x), first->y};
        // Four rows on the left make 4 * 60 = 240 pixels plus the title bar.
        const engine::Vec2 size{
            kButtonSize.x, kRowPitch * static_cast<float>(rows) + engine::Immediate::kTitleBar};
        // The tap is only remembered here, so that the state changes after End has closed the
        // window.
        const Forced* tapped = nullptr;
        if (Window(column == 0 ? "End states" : "Popups", at, size))
            for (const Forced& button : kButtons)
                if (button.column == column && engine::Immediate::Button(button.label))
                    tapped = &button;
        engine::Immediate::End();
        if (tapped) Force(*tapped);
    }
}

void DemoScript::OnLateFrame() {
    if (!engine::Immediate::Exists()) return;
    const float width = ui_animations::ScreenPixels().x;
    // Centred across: on a screen 1280 pixels wide the left edge is at 640 - 100 = 540.
    if (Window("Demo", {width / 2 - kAreaSize.x / 2, kAreaTop},
               {kAreaSize.x, kAreaSize.y + engine::Immediate::kTitleBar}))
        engine::Immediate::Text(kText);
    engine::Immediate::End();
}

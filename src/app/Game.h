#pragma once
/// The running game, shared by the game's own main loop and the playtest: the display, the
/// engine's systems, the content, and one frame or one picture at a time.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/Options.h"
#include "engine/render/DrawList2D.h"

namespace engine {
class Display;
class Immediate;
class Input;
class Physics;
class Renderer;
struct RenderStats;
class Tweens;
class UiSystem;
}  // namespace engine

namespace app {

class Game {
public:
    struct Settings {
        Options options;
        bool headless = false;     // no window: the offscreen driver
        bool recordLinks = false;  // links are noted, not opened
    };

    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Opens the display and the sound, registers the content and loads the first scene.
    /// Returns one line saying why when the game cannot run.
    std::optional<std::string> Start(const Settings& settings);

    /// Takes the window's events; false once the window has been closed.
    bool PumpEvents();
    /// One frame of 1/60 s: the splash video's while it plays, else the game's.
    void Step();
    /// Draws one picture; with a window, shows it.
    void Draw();
    /// The same, only when the picture would differ from the one shown.
    void DrawIfChanged();
    /// One turn of the game's own loop, paced to 60 frames a second: the window's events, the
    /// frames that are due and one picture of them if anything on screen changed, then a sleep
    /// until the next is due. In the background it draws nothing and naps. False once the window is
    /// closed or the game quits.
    bool Tick();
    /// Pictures drawn since the start.
    int Pictures() const { return pictures; }
    const engine::RenderStats& DrawStats() const;
    /// The picture drawn last.
    engine::Image Capture() const;

    /// Going to the background and back, as minimising the window does.
    void SetBackground(bool background);
    bool InBackground() const { return background; }

    engine::Input& GetInput() { return *input; }
    engine::UiSystem& Ui() { return *ui; }
    engine::Display& GetDisplay() { return *display; }

private:
    void BuildOverlay();
    void Show();  // swaps a window's picture in

    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::Input> input;
    std::unique_ptr<engine::UiSystem> ui;
    std::unique_ptr<engine::Immediate> immediate;  // developer screens
    std::unique_ptr<engine::Physics> physics;
    std::unique_ptr<engine::Tweens> tweens;
    engine::DrawList2D overlay;
    std::chrono::steady_clock::time_point nextFrame{};  // when the loop's next frame is due
    int pictures = 0;
    bool background = false;
    bool repaint = false;  // the next turn draws even an unchanged picture
};

}  // namespace app

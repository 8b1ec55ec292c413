/*
 * Starts the engine's parts in dependency order and then drives them in turns. Start must succeed
 * before Tick or any drawing, since these use the display, renderer and systems it creates. A Tick
 * in the foreground takes the window's events, steps the simulation as often as the clock demands,
 * and builds one 2D overlay that the renderer draws with the world. A frame advances either a
 * full-screen video or the world, and the overlay follows the same choice. Some window events set
 * `repaint`, which forces the next picture.
 */
#include "app/Game.h"

#include <chrono>
#include <thread>

#include "content/levels/WinterRides.h"
#include "content/scenes/Scenes.h"
#include "content/sounds/Sounds.h"
#include "core/AssetFolder.h"
#include "core/MenuManager.h"
#include "core/VehicleDatabase.h"
#include "driving/cameras/ScreenShot.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/platform/AppEvents.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/FullScreenVideo.h"
#include "engine/platform/Links.h"
#include "engine/platform/Log.h"
#include "engine/platform/WindowEvents.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Immediate.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UiSystem.h"

namespace app {
namespace {

constexpr const char* kAppId = "com.quorvane.velmontra";
constexpr const char* kLogFile = "velmontra.log";

using Clock = std::chrono::steady_clock;
// A slow machine runs several frames per picture; a stall longer than this is not replayed.
constexpr int kMaxFramesPerPicture = 4;
// The cast drops the fraction of a clock tick: 16,666,666 ns on a nanosecond clock.
constexpr auto kFrame =
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
constexpr auto kBackgroundNap = std::chrono::milliseconds(50);

uint64_t SeedFromClock() {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

Game::Game() = default;

// The world was given plain pointers to these systems, so they leave it before the members that
// own them are freed. A pointer is null when Start failed before creating that system.
Game::~Game() {
    engine::AppEvents::Quit();
    engine::World& world = engine::World::Get();
    for (engine::System* s :
         {static_cast<engine::System*>(input.get()), static_cast<engine::System*>(ui.get()),
          static_cast<engine::System*>(physics.get()), static_cast<engine::System*>(tweens.get())})
        if (s) world.RemoveSystem(s);
}

std::optional<std::string> Game::Start(const Settings& settings) {
    const Options& options = settings.options;
    // The folder is set first because the log's path is taken from it, and the log opens before
    // the asset checks, whose failure line quotes it.
    engine::DataFolder::Set(options.dataDir);
    engine::log::Open(engine::DataFolder::File(kLogFile), options.verbose);
    content::Sounds::PrepareInBackground();  // the music, while the rest starts
    // A seed of 0 means the clock, so --seed 0 does not give a repeatable run.
    engine::Random::Seed(options.seed ? options.seed : SeedFromClock());
    engine::DeviceInfo::SetApp(kAppId, VELMONTRA_VERSION);
    engine::Links::SetRecordOnly(settings.recordLinks);
    if (!options.launchUrl.empty()) engine::AppEvents::SetLaunchUrl(options.launchUrl);
    MenuManager::defaultMenuType =
        options.olderMenus ? MenuManager::kOlderMenus : MenuManager::kNewMenus;

    engine::log::Info("Assets from {}, media from {}", AssetFolder::Path(),
                      AssetFolder::StreamingAssets());
    // The assets every screen needs: without them the game cannot run at all.
    if (!engine::Localization::Load(AssetFolder::File("texts")) || !VehicleDatabase::Instance() ||
        !content::WinterLevelsReadable())
        return "broken assets in " + AssetFolder::Path() + ": " + engine::log::LastError();

    engine::DisplaySettings display_settings;
    display_settings.width = options.width;
    display_settings.height = options.height;
    display_settings.fullscreen = options.fullscreen;
    display_settings.headless = settings.headless;
    // Show does not swap a headless picture, so there is no swap to synchronise.
    display_settings.vsync = !settings.headless;
    try {
        display = std::make_unique<engine::Display>(display_settings);
    } catch (const engine::DisplayError& e) {
        return e.what();
    }
    renderer = std::make_unique<engine::Renderer>();
    input = std::make_unique<engine::Input>();
    input->SetWindowSize(display->Width(), display->Height(), display->Width(), display->Height());
    ui = std::make_unique<engine::UiSystem>(*input);
    ui->SetScreenSize(engine::Vec2(display->Width(), display->Height()));
    immediate = std::make_unique<engine::Immediate>(*input);
    immediate->SetScreenSize(engine::Vec2(display->Width(), display->Height()));
    physics = std::make_unique<engine::Physics>();
    tweens = std::make_unique<engine::Tweens>();
    engine::World& world = engine::World::Get();
    world.AddSystem(input.get());
    world.AddSystem(ui.get());
    world.AddSystem(immediate.get());
    world.AddSystem(physics.get());
    world.AddSystem(tweens.get());

    engine::AudioDevice::Open();  // without one the game plays on in silence

    ScreenShot::grab = [this] { return Capture(); };
    content::RegisterAll();
    world.LoadScene(content::kFirstScene);
    return std::nullopt;
}

// When one batch of events holds both a minimise and a restore, the restore is applied last and
// the game ends up in the foreground.
bool Game::PumpEvents() {
    engine::WindowEvents events = engine::PollWindowEvents(*display, input.get());
    if (events.resized) {
        engine::Vec2 size(display->Width(), display->Height());
        ui->SetScreenSize(size);
        immediate->SetScreenSize(size);
    }
    if (events.minimised) SetBackground(true);
    if (events.restored) SetBackground(false);
    if (events.resized || events.restored || events.exposed) repaint = true;
    return !events.quit;
}

void Game::SetBackground(bool toBackground) {
    // A repeated state is ignored, so Pause and Resume are sent only on a real change.
    if (toBackground == background) return;
    background = toBackground;
    if (background)
        engine::AppEvents::Pause();
    else
        engine::AppEvents::Resume();
}

void Game::Step() {
    // While a video plays the world is not stepped, so the game stands still beneath it.
    if (engine::FullScreenVideo::Playing()) {
        engine::FullScreenVideo::Advance(engine::kFrameSeconds);
        return;
    }
    engine::World::Get().Step();
}

void Game::BuildOverlay() {
    overlay.Clear();
    int width = display->Width(), height = display->Height();
    if (engine::FullScreenVideo::Playing())
        engine::FullScreenVideo::Draw(overlay, width, height);
    else {
        ui->BuildDrawList(overlay);
        immediate->BuildDrawList(overlay);
    }
}

void Game::Show() {
    if (!display->Headless()) display->Swap();
    ++pictures;
}

void Game::Draw() {
    BuildOverlay();
    renderer->Draw(engine::World::Get(), &overlay);
    Show();
}

void Game::DrawIfChanged() {
    // The overlay is rebuilt first because the comparison takes it in along with the world.
    BuildOverlay();
    if (renderer->DrawIfChanged(engine::World::Get(), &overlay)) Show();
}

bool Game::Tick() {
    if (!PumpEvents() || engine::World::Get().QuitRequested()) return false;
    if (background) {  // a minimised window draws nothing and the game waits
        std::this_thread::sleep_for(kBackgroundNap);
        // Moving the due time along keeps the nap from being replayed as late frames on return.
        nextFrame = Clock::now();
        return true;
    }
    int frames = 0;
    auto now = Clock::now();
    // A zero time point marks the first turn, whose frame is due at once.
    if (nextFrame == Clock::time_point{}) nextFrame = now;
    // Arriving 40 ms late runs three steps, due at -40, -23.3 and -6.7 ms, and leaves the next due
    // in 10 ms. At 100 ms late the cap stops the loop after four, with the next still 33.3 ms
    // overdue.
    while (nextFrame <= now && frames < kMaxFramesPerPicture) {
        Step();
        nextFrame += kFrame;
        ++frames;
    }
    // The 100 ms case is rescheduled one frame ahead here; otherwise the following turns would go
    // on running extra steps to catch up.
    if (nextFrame <= now) nextFrame = now + kFrame;  // too far behind: drop the rest
    // A menu at rest sleeps between frames and draws nothing new; a window shown again, resized
    // or uncovered is drawn whatever changed, since what it showed may be gone.
    if (repaint) {
        Draw();
        repaint = false;
    } else if (frames > 0) {
        DrawIfChanged();
    }
    std::this_thread::sleep_until(nextFrame);
    // A step may have asked to quit, so this is read again after the sleep.
    return !engine::World::Get().QuitRequested();
}

const engine::RenderStats& Game::DrawStats() const {
    return renderer->Stats();
}

engine::Image Game::Capture() const {
    return renderer->Capture();
}

}  // namespace app

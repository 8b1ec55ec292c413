#include "playtest/Runner.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "autopilot/Autopilot.h"
#include "content/scenes/Scenes.h"
#include "content/screens/DevScreens.h"
#include "content/screens/OlderScreens.h"
#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/MenuManager.h"
#include "core/UserPrefs.h"
#include "driving/cameras/LevelCameraControl.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Links.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "services/bridge/LocalNotifications.h"
#include "services/sdk/OpalineSdk.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr int kFramesPerSecond = 60;
constexpr int kFramesAfterAction = 2;
constexpr float kTapWaitSeconds = 5;
constexpr float kSteadyPixels = 1;  // a control that moves less between two frames is at rest
constexpr float kUntilDefaultSeconds = 30;
constexpr int kMonkeyFinger = 90;
constexpr float kStartUpSeconds = 30;
constexpr int kLoadingMenu = 3;  // the loading template's place in the menu manager's list
// A drive without a time ends at a result at the latest when the fuel runs out; this bounds it
// all the same. A crash drive that has not hit anything by then will not.
constexpr float kDriveLongest = 1800;
constexpr float kCrashLongest = 90;
// What a lost player tries, in this order, to get back to the main menu or the road: close
// what covers the screen, decline what asks, resume, go back or home. Each is tapped only when it
// is on screen and uncovered.
constexpr const char* kWayOnTaps[] = {"AdClose",
                                      "PurchaseCancel",
                                      "ConsentAccept",
                                      "btnResume",
                                      "btnClose",
                                      "btnCancel",
                                      "btnNo",
                                      "NoBtnOnBuyCoin",
                                      "btnSkip",
                                      "btnLevelSkipCancel",
                                      "btnLevelEndCancel",
                                      "btnLevelThankyouOk",
                                      "btnTryAgain",
                                      "btnContinue",
                                      "btnHome",
                                      "Back",
                                      "backBtn",
                                      "btnBack",
                                      "btBack"};
// How long a step of the way is given to show its effect.
constexpr float kWayOnSettleSeconds = 3;
constexpr const char* kDashboardScene = "UIDashboard";

bool ParseFloat(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return end && *end == '\0' && !text.empty();
}

// The state without making a game manager where there is none yet (before "Plugins").
std::string StateNow() {
    auto* manager = engine::World::Get().FindOfType<GameManager>();
    return std::string(GameManager::StateName(manager ? manager->currentGameState
                                                      : GameManager::GameState::INTRO));
}

engine::Object* PlayerNow() {
    auto* manager = engine::World::Get().FindOfType<GameManager>();
    return manager ? manager->CurrentPlayer() : nullptr;
}

// A command of the runner's own, as a script line would give it.
Command Made(const char* verb, std::string arg) {
    return {.line = 0, .text = std::string(verb) + " " + arg, .verb = verb, .args = {arg}};
}

int SecondsToFrames(float seconds) {
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

bool MeshDrawnAtOrBelow(engine::Object& object) {
    std::vector<engine::MeshRenderer*> renderers;
    object.GetAllInChildren(renderers);
    for (auto* r : renderers)
        if (r->Enabled()) return true;
    return false;
}

}  // namespace

Runner::Runner(app::Game& g, uint64_t seed, bool windowed)
    : game(g), window(windowed), monkeyRandom(seed) {
    OpalineSdk::Events::AddListener(OpalineSdk::SystemEvents::CONSOLE_COMMAND_DeepLinkFromURL,
                                    OpalineListener::Bind<&Runner::HeardDeepLink>(this));
}

Runner::~Runner() {
    OpalineSdk::Events::RemoveListener(OpalineSdk::SystemEvents::CONSOLE_COMMAND_DeepLinkFromURL,
                                       OpalineListener::Bind<&Runner::HeardDeepLink>(this));
}

void Runner::HeardDeepLink(const std::string&, const std::string& url) {
    deepLinks.push_back(url);
}

bool Runner::Fail(std::string why) {
    if (failure.empty()) failure = std::move(why);
    return false;
}

bool Runner::Frames(int count) {
    engine::World& world = engine::World::Get();
    for (int i = 0; i < count; ++i) {
        if (window) {
            if (!game.PumpEvents()) quit = true;
        }
        if (ignoreQuit && world.QuitRequested()) world.CancelQuit();
        if (quit || world.QuitRequested()) {
            quit = true;
            return true;
        }
        // What the services' threads have queued is in before the frame, as it would be on a
        // quick phone every time, so that a run goes the same way each time.
        OpalineSdk::Settle();
        game.Step();
        if (window) game.Draw();
        if (world.Faults() > 0) return Fail("engine fault (see the log above)");
    }
    return true;
}

bool Runner::Holds(const Condition& c) const {
    engine::World& world = engine::World::Get();
    using K = Condition::Kind;
    switch (c.kind) {
        case K::State: return StateNow() == c.value;
        case K::Scene: return world.ActiveScene() == c.value;
        case K::Visible:
        case K::Hidden: {
            engine::Object* o = world.Find(c.value);
            bool drawn = o && (game.Ui().DrawsAtOrBelow(*o) || MeshDrawnAtOrBelow(*o));
            return c.kind == K::Visible ? drawn : !drawn;
        }
        case K::Text:
            for (const auto& text : game.Ui().Texts())
                if (text.find(c.value) != std::string::npos) return true;
            return false;
        case K::Notifications:
            return std::to_string(LocalNotifications::PendingNotifications().size()) == c.value;
        case K::DeepLink:
            return std::find(deepLinks.begin(), deepLinks.end(), c.value) != deepLinks.end();
    }
    return false;
}

bool Runner::FindControl(const std::string& name, Vec2& centre) const {
    return autopilot::Hands::ControlCentre(game, name, centre);
}

bool Runner::Tap(Vec2 at) {
    engine::Input& input = game.GetInput();
    int finger = nextFinger++;
    input.InjectTouch(finger, engine::Input::Action::Down, at);
    if (!Frames(1)) return false;
    input.InjectTouch(finger, engine::Input::Action::Up, at);
    return Frames(kFramesAfterAction);
}

bool Runner::Monkey(int actions) {
    ignoreQuit = true;
    bool played = MonkeyPlays(actions);
    ignoreQuit = false;
    return played;
}

bool Runner::MonkeyPlays(int actions) {
    engine::Input& input = game.GetInput();
    Vec2 screen = input.ScreenSize();
    std::uniform_real_distribution<float> unit(0, 1);
    // The game's keys, the back key among them.
    static const char* kKeys[] = {"W", "S", "A",    "D",     "R",     "N",
                                  "F", "B", "Left", "Right", "Space", "Escape"};
    for (int i = 0; i < actions && !quit; ++i) {
        float roll = unit(monkeyRandom);
        auto controls = game.Ui().Tappables();
        Vec2 at(unit(monkeyRandom) * screen.x, unit(monkeyRandom) * screen.y);
        if (!controls.empty() && roll < 0.6f) {
            const auto& c = controls[static_cast<size_t>(unit(monkeyRandom) * controls.size()) %
                                     controls.size()];
            at = Vec2(c.rect.x + c.rect.z / 2, c.rect.y + c.rect.w / 2);
        }
        if (roll < 0.75f) {
            if (!Tap(at)) return false;
        } else if (roll < 0.85f) {  // a hold
            input.InjectTouch(kMonkeyFinger, engine::Input::Action::Down, at);
            if (!Frames(1 + static_cast<int>(unit(monkeyRandom) * 90))) return false;
            input.InjectTouch(kMonkeyFinger, engine::Input::Action::Up, at);
        } else if (roll < 0.92f) {  // a drag
            Vec2 to(unit(monkeyRandom) * screen.x, unit(monkeyRandom) * screen.y);
            input.InjectTouch(kMonkeyFinger, engine::Input::Action::Down, at);
            for (int s = 1; s <= 10; ++s) {
                input.InjectTouch(kMonkeyFinger, engine::Input::Action::Move,
                                  at + (to - at) * (s / 10.0f));
                if (!Frames(1)) return false;
            }
            input.InjectTouch(kMonkeyFinger, engine::Input::Action::Up, to);
        } else {
            const char* key = kKeys[static_cast<size_t>(unit(monkeyRandom) * std::size(kKeys)) %
                                    std::size(kKeys)];
            input.InjectKey(key, true);
            if (!Frames(1 + static_cast<int>(unit(monkeyRandom) * 30))) return false;
            input.InjectKey(key, false);
        }
        if (!Frames(kFramesAfterAction + static_cast<int>(unit(monkeyRandom) * 20))) return false;
        if (UserPrefs::totalCoins < 0)
            return Fail("the balance is " + std::to_string(UserPrefs::totalCoins) + " after " +
                        std::to_string(i + 1) + " actions");
    }
    return true;
}

bool Runner::WayOnReached() const {
    const std::string state = StateNow();
    Vec2 at;
    // The dashboard, first in both generations, and the older main menu after it.
    if (engine::World::Get().ActiveScene() == kDashboardScene) return FindControl("Play", at);
    if (state == "MAINMENU") return FindControl("btnPlay", at);
    return state == "GAMEPLAY" && PlayerNow() && engine::Time::TimeScale() > 0;
}

bool Runner::PassAgeGate() {
    Vec2 at;
    if (!FindControl("DayInput", at)) return false;
    const std::pair<const char*, const char*> fields[] = {
        {"DayInput", "14"}, {"MonthInput", "3"}, {"YearInput", "1990"}};
    for (auto [field, typed] : fields)
        if (!Execute(Made("tap?", field)) || !Execute(Made("type", typed))) return false;
    return Execute(Made("tap?", "ConfirmAge"));
}

bool Runner::FindWayOn(float seconds) {
    ignoreQuit = true;
    const int settle = SecondsToFrames(kWayOnSettleSeconds);
    const int steps = std::max(1, static_cast<int>(seconds / kWayOnSettleSeconds));
    std::string lastTapped;
    bool found = false;
    for (int step = 0; step <= steps && !found; ++step) {
        for (int frame = 0; frame < settle && !found; ++frame) {
            found = WayOnReached();
            if (!found && (!Frames(1) || quit)) break;
        }
        if (found || !failure.empty() || quit) break;
        if (step == steps) break;
        Vec2 at;
        if (FindControl("DayInput", at)) {
            if (!PassAgeGate()) break;
            continue;
        }
        // A known control, unless it was the last step's and changed nothing; then the back key;
        // and when the back key did nothing either, a tap in the middle, as on a waiting prompt.
        std::string tapped;
        for (const char* name : kWayOnTaps)
            if (name != lastTapped && FindControl(name, at)) {
                tapped = name;
                break;
            }
        bool ok = true;
        if (!tapped.empty()) {
            ok = Tap(at);
        } else if (lastTapped != "Escape") {
            tapped = "Escape";
            ok = Execute(Made("key", "Escape"));
        } else {
            ok = Tap(game.GetInput().ScreenSize() / 2.0f);
        }
        lastTapped = tapped;
        if (!ok) break;
    }
    ignoreQuit = false;
    if (found) return true;
    return failure.empty() ? Fail("no way on to the main menu or a level after " +
                                  std::to_string(static_cast<int>(seconds)) + " s")
                           : false;
}

bool Runner::StartLevel(int episode, int level, int vehicle) {
    engine::World& world = engine::World::Get();
    // Finish the start-up: the managers are up once the splash has handed over.
    auto started = [&] {
        const std::string& scene = world.ActiveScene();
        return !scene.empty() && scene != content::kFirstScene && scene != "Plugins";
    };
    for (int frame = 0; !started(); ++frame) {
        if (frame > SecondsToFrames(kStartUpSeconds) || !Frames(1))
            return Fail("the start-up did not finish");
        if (quit) return true;  // the window was closed: the script ends here
    }
    // One frame more: the scene's starts run, and the dashboard has chosen what it shows before
    // the game state moves on to the level.
    if (!Frames(1)) return false;
    UserPrefs::currentEpisode = episode;
    UserPrefs::currentLevel = level;
    UserPrefs::currentVehicle = vehicle;
    // Through the menu manager, as the episode menu's play button steps on to the loading screen.
    MenuManager& menus = MenuManager::Instance();
    // The loading template's place in the list of the menus in use.
    int loading = kLoadingMenu;
    for (size_t i = 0; i < menus.MenusArray.size(); ++i)
        if (MenuManager::TemplateName(menus.MenusArray[i]) == "Loading") loading = int(i);
    menus.currentMenu = loading - 1;
    menus.SwitchNextMenu();
    const char* scenes[] = {Constants::SCENE_EPISODE1, Constants::SCENE_EPISODE2,
                            Constants::SCENE_EPISODE3};
    if (episode < 1 || episode > 3) return Fail("there is no episode " + std::to_string(episode));
    for (int frame = 0; world.ActiveScene() != scenes[episode - 1] || !PlayerNow(); ++frame) {
        if (frame > SecondsToFrames(kUntilDefaultSeconds) || !Frames(1))
            return Fail("the level did not start");
        if (quit) return true;
    }
    if (!Frames(kFramesAfterAction)) return false;
    // The intro flight ends as a touch would end it.
    if (LevelCameraControl::SkipIntro()) return Frames(kFramesAfterAction);
    return true;
}

bool Runner::ResultUp() const {
    // The rate-us question stands in for the level-complete popup on some completions.
    const std::string state = StateNow();
    return state == "LEVELCOMPLETE" || state == "RATEUS" || state == "CRASHED" ||
           state == "TIMEOVER" || state == "THIEFESCAPED";
}

bool Runner::Drive(float seconds, bool timed) {
    autopilot::Autopilot pilot(game);
    const int frames = SecondsToFrames(seconds);
    for (int frame = 0; !ResultUp(); ++frame) {
        if (frame >= frames) {
            if (timed) break;
            pilot.LetGo();
            return Fail(std::string("no result after ") + std::to_string(int(seconds)) +
                        " s; the autopilot was " + pilot.Doing());
        }
        pilot.Act();
        if (pilot.RanToTheKerb()) {
            pilot.LetGo();
            return Fail(std::string("the vehicle ran to the kerb; the autopilot was ") +
                        pilot.Doing());
        }
        if (pilot.RanARedLight()) {
            pilot.LetGo();
            return Fail("the vehicle ran a red light");
        }
        if (!Frames(1)) return false;
        if (quit) return true;
    }
    pilot.LetGo();
    return Frames(kFramesAfterAction);
}

bool Runner::Crash() {
    autopilot::Autopilot pilot(game);
    if (!pilot.ChooseObstacle()) return Fail("there is no obstacle to drive into");
    for (int frame = 0;; ++frame) {
        const std::string state = StateNow();
        // The hit shows as the crash view, or already as the crash popup; on a course, as the
        // respawn offer.
        if (state == "CAMERAROTATION" || state == "CRASHED" || UserPrefs::isRespawn) break;
        if (frame >= SecondsToFrames(kCrashLongest)) {
            pilot.LetGo();
            return Fail(std::string("no obstacle hit; the autopilot was ") + pilot.Doing());
        }
        pilot.Act();
        if (!Frames(1)) return false;
        if (quit) return true;
    }
    pilot.LetGo();
    return Frames(kFramesAfterAction);
}

bool Runner::Execute(const Command& c) {
    const auto& a = c.args;
    engine::Input& input = game.GetInput();
    auto need = [&](size_t n) { return a.size() >= n || Fail("too few arguments"); };
    if (c.verb == "wait") {
        float s = 0;
        if (!need(1) || !ParseFloat(a[0], s)) return Fail("wait takes seconds");
        return Frames(SecondsToFrames(s));
    }
    if (c.verb == "expect" || c.verb == "until") {
        Condition cond;
        size_t used = ParseCondition(a, 0, cond);
        if (!used) return Fail("unknown condition");
        if (c.verb == "expect") return Holds(cond) || Fail("the condition does not hold");
        float limit = kUntilDefaultSeconds;
        if (a.size() > used && !ParseFloat(a[used], limit)) return Fail("until takes seconds");
        for (int frame = 0; frame <= SecondsToFrames(limit); ++frame) {
            if (Holds(cond)) return true;
            if (!Frames(1)) return false;
            if (quit) return true;  // the window was closed: the script ends here
        }
        return Fail("still not so after " + a[used > 0 && a.size() > used ? used : 0] + " s");
    }
    if (c.verb == "tap" || c.verb == "tap?") {
        if (!need(1)) return false;
        Vec2 at;
        if (c.verb == "tap?") return !FindControl(a[0], at) || Tap(at);
        // A control still sliding into place is tapped once it has come to rest, as a player
        // would tap it: found at the same place on two frames running.
        std::optional<Vec2> before;
        for (int frame = 0; frame <= SecondsToFrames(kTapWaitSeconds); ++frame) {
            if (!FindControl(a[0], at)) {
                before.reset();
            } else if (before && glm::length(at - *before) < kSteadyPixels) {
                return Tap(at);
            } else {
                before = at;
            }
            if (!Frames(1)) return false;
            if (quit) return true;  // the window was closed: the script ends here
        }
        return Fail("no tappable control named " + a[0] + " on screen");
    }
    if (c.verb == "press" || c.verb == "release") {
        if (!need(1)) return false;
        if (c.verb == "release") {
            auto it = heldFingers.find(a[0]);
            if (it == heldFingers.end()) return Fail(a[0] + " is not held");
            Vec2 at = input.FindTouch(it->second) ? input.FindTouch(it->second)->position : Vec2(0);
            input.InjectTouch(it->second, engine::Input::Action::Up, at);
            heldFingers.erase(it);
            return Frames(kFramesAfterAction);
        }
        Vec2 at;
        if (!FindControl(a[0], at)) return Fail("no tappable control named " + a[0] + " on screen");
        int finger = nextFinger++;
        heldFingers[a[0]] = finger;
        input.InjectTouch(finger, engine::Input::Action::Down, at);
        return Frames(kFramesAfterAction);
    }
    if (c.verb == "touch") {
        float x, y;
        if (!need(2) || !ParseFloat(a[0], x) || !ParseFloat(a[1], y))
            return Fail("touch takes X Y");
        return Tap(Vec2(x, y));
    }
    if (c.verb == "drag") {
        float x1, y1, x2, y2, s;
        if (!need(5) || !ParseFloat(a[0], x1) || !ParseFloat(a[1], y1) || !ParseFloat(a[2], x2) ||
            !ParseFloat(a[3], y2) || !ParseFloat(a[4], s))
            return Fail("drag takes X1 Y1 X2 Y2 S");
        int finger = nextFinger++;
        int frames = std::max(1, SecondsToFrames(s));
        input.InjectTouch(finger, engine::Input::Action::Down, Vec2(x1, y1));
        for (int i = 1; i <= frames; ++i) {
            float t = float(i) / frames;
            input.InjectTouch(finger, engine::Input::Action::Move,
                              Vec2(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t));
            if (!Frames(1)) return false;
        }
        input.InjectTouch(finger, engine::Input::Action::Up, Vec2(x2, y2));
        return Frames(kFramesAfterAction);
    }
    if (c.verb == "key" || c.verb == "keydown" || c.verb == "keyup") {
        if (!need(1)) return false;
        if (c.verb != "keyup") input.InjectKey(a[0], true);
        if (c.verb == "key" && !Frames(1)) return false;
        if (c.verb != "keydown") input.InjectKey(a[0], false);
        return Frames(kFramesAfterAction);
    }
    if (c.verb == "type") {
        if (!need(1)) return false;
        input.InjectText(a[0]);
        if (!Frames(1)) return false;
        input.InjectKey("Return", true);
        if (!Frames(1)) return false;
        input.InjectKey("Return", false);
        return Frames(kFramesAfterAction);
    }
    if (c.verb == "tilt") {
        float x;
        if (!need(1) || !ParseFloat(a[0], x)) return Fail("tilt takes a number");
        input.SetTilt(x);
        return Frames(kFramesAfterAction);
    }
    if (c.verb == "background" || c.verb == "foreground") {
        game.SetBackground(c.verb == "background");
        return Frames(kFramesAfterAction);
    }
    if (c.verb == "monkey") {
        int n = 0;
        if (!need(1) ||
            std::from_chars(a[0].data(), a[0].data() + a[0].size(), n).ec != std::errc())
            return Fail("monkey takes a count");
        return Monkey(n);
    }
    if (c.verb == "wayon") {
        float limit = kUntilDefaultSeconds;
        if (!a.empty() && !ParseFloat(a[0], limit)) return Fail("wayon takes seconds");
        return FindWayOn(limit);
    }
    if (c.verb == "dev") {
        if (!need(1)) return false;
        std::string path = content::kDevTemplatePrefix + a[0];
        engine::World& world = engine::World::Get();
        if (!world.HasTemplate(path)) return Fail("no developer screen " + a[0]);
        world.Instantiate(path);
        return Frames(kFramesAfterAction);
    }
    if (c.verb == "screen") {
        if (!need(1)) return false;
        if (!content::OpenUnopenedScreen(a[0])) return Fail("no screen " + a[0]);
        return Frames(kFramesAfterAction);
    }
    if (c.verb == "shot") {
        if (!need(1)) return false;
        game.Draw();
        return engine::SavePng(game.Capture(), a[0]) || Fail("cannot write " + a[0]);
    }
    if (c.verb == "status") {
        std::printf("%s\n", Status().c_str());
        std::fflush(stdout);
        return Frames(kFramesAfterAction);
    }
    if (c.verb == "level") {
        int episode = 0, level = 0, vehicle = 1;
        auto number = [](const std::string& t, int& out) {
            return std::from_chars(t.data(), t.data() + t.size(), out).ec == std::errc();
        };
        if (!need(2) || !number(a[0], episode) || !number(a[1], level) ||
            (a.size() > 2 && !number(a[2], vehicle)))
            return Fail("level takes E L [V]");
        return StartLevel(episode, level, vehicle);
    }
    if (c.verb == "drive") {
        float limit = kDriveLongest;
        bool timed = !a.empty();
        if (timed && !ParseFloat(a[0], limit)) return Fail("drive takes seconds");
        return Drive(limit, timed);
    }
    if (c.verb == "crash") return Crash();
    return Fail("unknown command " + c.verb);
}

bool Runner::Run(const std::vector<Command>& commands) {
    for (const Command& c : commands) {
        if (!Execute(c)) {
            std::fprintf(stderr, "playtest: line %d: %s\n  %s\nstatus: %s\n", c.line,
                         c.text.c_str(), failure.c_str(), Status().c_str());
            return false;
        }
        if (quit) return true;
    }
    return true;
}

std::string Runner::Status() const {
    engine::World& world = engine::World::Get();
    nlohmann::json s;
    s["scene"] = world.ActiveScene();
    s["state"] = StateNow();
    s["episode"] = UserPrefs::currentEpisode;
    s["level"] = UserPrefs::currentLevel;
    s["vehicle"] = UserPrefs::currentVehicle;
    s["coins"] = UserPrefs::totalCoins;
    s["fuel"] = std::atoi(UserPrefs::remainingtTimeForCurrentLevel.c_str());
    s["timeScale"] = engine::Time::TimeScale();
    float speed = 0;
    engine::Vec3 position(0);
    if (engine::Object* player = PlayerNow()) {
        position = player->GetTransform().Position();
        if (auto* body = player->GetInChildren<engine::RigidBody>())
            speed = glm::length(body->Velocity());
    }
    s["speed"] = speed;
    s["position"] = {position.x, position.y, position.z};
    s["faults"] = world.Faults();
    s["texts"] = game.Ui().Texts();
    nlohmann::json buttons = nlohmann::json::array();
    for (const auto& control : game.Ui().Tappables())
        buttons.push_back({{"name", control.name},
                           {"x", control.rect.x},
                           {"y", control.rect.y},
                           {"w", control.rect.z},
                           {"h", control.rect.w}});
    s["buttons"] = buttons;
    s["links"] = engine::Links::Opened();
    s["notifications"] = nlohmann::json::array();
    for (const auto& pending : LocalNotifications::PendingNotifications())
        s["notifications"].push_back(pending.id);
    s["deepLinks"] = deepLinks;
    s["behaviours"] = world.CreatedTypeNames();
    return s.dump();
}

}  // namespace playtest

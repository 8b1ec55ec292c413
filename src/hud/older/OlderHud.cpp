/*
 * Runs the gauges and buttons of the older HUD, with the object's name choosing which part of a
 * shared class acts. The fuel needle's countdown falls only during GAMEPLAY, drives its angle,
 * publishes the whole seconds left through UserPrefs and ends the level at zero. Refuels arrive as
 * messages: one adds time on the needle, another writes the refuel text and starts its flash. The
 * pedals and the rev needle are separate objects that meet in UserPrefs::isAccelaratorPressed:
 * OnPress writes it and OnFrame reads it.
 */
#include "hud/older/OlderHud.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/MenuManager.h"
#include "core/UserPrefs.h"
#include "core/VehicleDatabase.h"
#include "driving/cameras/CameraRotation.h"
#include "driving/cameras/SmoothFollow.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "hud/DimBackground.h"

using GameState = GameManager::GameState;
using SoundState = GameManager::SoundState;

namespace {

constexpr float kNeedleArc = 180;  // degrees the fuel needle sweeps from full to empty
constexpr int kCameraPresets = 8;

// Episode and level count from 1 in UserPrefs, so both are clamped and then lowered by one to stay
// inside the table: level 0 reads the entry of level 1, and level 13 that of level 12.
float LevelTime() {
    const int e = std::clamp(UserPrefs::currentEpisode, 1, 3) - 1;
    const int l = std::clamp(UserPrefs::currentLevel, 1, 12) - 1;
    return Constants::timePerLevel[size_t(e)][size_t(l)];
}

MenuManager* Menus() {
    engine::Object* o = engine::Find("MenuManager");
    return o ? o->Get<MenuManager>() : nullptr;
}

// Without a MenuManager object the answer is false, so the needle then counts the level's time
// rather than fuel units.
bool NewMenus() {
    MenuManager* menus = Menus();
    return menus && menus->menuType == MenuManager::kNewMenus;
}

bool FuelUpgrade() {
    MenuManager* menus = Menus();
    if (!menus) return false;
    std::string s = menus->additionalUpgradeSelection;
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s == "fuel";
}

float ZOf(const engine::Object& o) {
    return o.GetTransform().LocalEulerAngles().z;
}

void SetZ(engine::Object& o, float z) {
    o.GetTransform().SetLocalEulerAngles({0, 0, z});
}

}  // namespace

bool HudMenuListener::isNewMenu() {
    return NewMenus();
}
bool HudMenuListener::isFuelUpgrade() {
    return FuelUpgrade();
}
bool HudMenuListenerMeter::isNewMenu() {
    return NewMenus();
}
bool HudMenuListenerMeter::isFuelUpgrade() {
    return FuelUpgrade();
}

void HudMenuListener::OnCreate() {
    // The sender may pass the seconds as a float or an int; a message holding another type is
    // ignored.
    OnMessage("AddTime", [this](const engine::MessageArg& arg) {
        if (auto* seconds = std::get_if<float>(&arg))
            AddTime(*seconds);
        else if (auto* whole = std::get_if<int>(&arg))
            AddTime(float(*whole));
    });
    OnMessage("ScaledTimerText", [this](const engine::MessageArg& arg) {
        if (auto* price = std::get_if<int>(&arg)) ScaledTimerText(*price);
    });
}

void HudMenuListener::OnStart() {
    // Looked up before the name check because the flash on "TimerText" needs the panel too.
    timerTextIndicationPanel = engine::FindWithTag("TimerTextPanel");
    if (Name() != "Thumb") return;
    // The needle counts the level's own time (its ten units with the fuel upgrade): starting at
    // ten seconds would end every level before its bay could be reached.
    time = isNewMenu() && isFuelUpgrade() ? kFuelUnits : LevelTime();
    timerSprite = GetObject().Get<engine::Sprite>();
    if (engine::Object* backdrop = engine::FindWithTag(DimBackground::kTag))
        if (auto* widget = engine::Widget::Of(*backdrop)) widget->SetEnabled(false);
    UserPrefs::currentCameraControl = 1;
    const int e = std::clamp(UserPrefs::currentEpisode, 1, 3) - 1;
    const int l = std::clamp(UserPrefs::currentLevel, 1, 12) - 1;
    UserPrefs::totalParkingLot = Constants::totalParkingLot[size_t(e)][size_t(l)];
}

void HudMenuListener::OnFrame() {
    if (Name() != "Thumb") return;
    GameManager& game = GameManager::Instance();
    if (game.currentGameState != GameState::GAMEPLAY) return;
    time -= engine::Time::DeltaTime();
    // The cast drops the fraction, so 0.4 seconds left already reads "0" while the level still
    // runs; max keeps the last frame's overshoot from showing as negative.
    UserPrefs::remainingtTimeForCurrentLevel = std::to_string(std::max(0, int(time)));
    if (time > 0) {
        const float a =
            isNewMenu() && isFuelUpgrade() ? time * kUnitDegrees : kNeedleArc / LevelTime() * time;
        // Full fuel gives a = 180 and z = 270, half gives 90 and z = 0, and empty gives 0 and z =
        // 90. The needle therefore climbs through the 360 wrap, which fmod folds back.
        SetZ(GetObject(), std::fmod(kNeedleArc - a + 270, 360.0f));
    } else {
        // This branch repeats each frame for as long as the state stays GAMEPLAY; leaving that
        // state is what stops it.
        game.ChangeState(SoundState::POPUPSOUND);
        game.ChangeState(GameState::TIMEOVER);
    }
}

void HudMenuListener::OnClick() {
    GameManager& game = GameManager::Instance();
    if (Name() == "btnHome") {
        game.ChangeState(SoundState::BUTTONCLICKSOUND);
        game.ChangeState(GameState::LEVELEXIT);
    } else if (Name() == "btnCamera") {
        int& preset = UserPrefs::currentCameraControl;
        // Presets run from 1 to 8 and wrap: 7 becomes 8, 8 becomes 1, and a negative value also
        // restarts at 1.
        preset = preset >= 0 && preset < kCameraPresets ? preset + 1 : 1;
        game.ChangeState(SoundState::BUTTONCLICKSOUND);
        if (engine::Camera* camera = engine::Camera::Main())
            if (auto* follow = camera->GetObject().Get<SmoothFollow>()) follow->SetCameraAngle();
    }
}

void HudMenuListener::AddTime(float seconds) {
    engine::log::Info("sdfaskfkjasdfh");
    if (Name() == "Thumb") time += seconds;
}

// A price of 50 shows "+10LTR.", 75 shows "+20LTR.", and other prices show "+5LTR.". Only the text
// changes here; the fuel itself comes through AddTime.
void HudMenuListener::ScaledTimerText(int price) {
    if (Name() != "TimerText") return;
    if (auto* label = GetObject().Get<engine::Label>())
        label->text = "+" + std::to_string(price == 50 ? 10 : price == 75 ? 20 : 5) + "LTR.";
    showTimerTextIndicator();
}

// Performs one step of the flash and schedules the next. From alpha 0 it takes about twenty steps,
// or two seconds, to reach 1; then isTimerIndicator turns the direction and the fade takes as long
// again.
void HudMenuListener::showTimerTextIndicator() {
    engine::Object* panel = timerTextIndicationPanel.Get();
    auto* widget = panel ? engine::Widget::Of(*panel) : nullptr;
    if (!widget) return;
    float& alpha = widget->alpha;
    if (alpha < 1 && !isTimerIndicator) {
        alpha = std::min(1.0f, alpha + kFlashStep);
    } else if (alpha > 0) {
        isTimerIndicator = true;
        alpha = std::max(0.0f, alpha - kFlashStep);
    }
    if (alpha <= 0 && isTimerIndicator) {
        alpha = 0;
        isTimerIndicator = false;
        // Returning before the Invoke ends the chain, with the flag cleared so that the next
        // refuel fades in again.
        return;
    }
    Invoke(kFlashEvery, [this] { showTimerTextIndicator(); });
}

// Picks the rev needle's marks from the engine level, taken as 0 without a vehicle. Levels 0 and 1
// give 60, 2 gives 30, 3 gives 15 and 4 gives 0. From level 5 the needle first heads for 0 and
// then for a farther mark, such as 340 at level 5 or 320 at level 6.
void HudMenuListenerMeter::OnStart() {
    minRPMAngle = kIdleAngle;
    int level = 0;
    if (VehicleDatabase* db = VehicleDatabase::Instance())
        if (auto* v = db->CurrentVehicle()) level = v->engineCurrentUpgradeLevel;
    if (level == 1)
        currentRPMAngle = 60;
    else if (level > 4)
        currentRPMAngle = 0, maxRPMAngle = float(440 - 20 * level);
    else
        currentRPMAngle = float(60 - 15 * level);
    // Below engine level 5 the needle has no farther mark: it rests at its revs.
    if (level <= 4) maxRPMAngle = currentRPMAngle;
    if (Name() == "rpmNeedle") RPMsprite = GetObject().Get<engine::Sprite>();
    if (Name() == "mphNeedle") MPHsprite = GetObject().Get<engine::Sprite>();
    if (Name() == "rpmNeedle" || Name() == "mphNeedle") SetZ(GetObject(), kIdleAngle);
}

// Adding 540 keeps fmod's input positive for angles within 0 to 360. From 0 towards 340 the sum is
// 880, which leaves 160 and so a delta of -20, not +340.
void HudMenuListenerMeter::TurnTowards(float target, float speed) {
    const float z = ZOf(GetObject());
    const float step = speed * engine::Time::DeltaTime();
    // The shorter way round.
    float delta = std::fmod(target - z + 540.0f, 360.0f) - 180.0f;
    // A last step shorter than the limit lands on the target instead of swinging past it.
    delta = std::clamp(delta, -step, step);
    SetZ(GetObject(), std::fmod(z + delta + 360.0f, 360.0f));
}

void HudMenuListenerMeter::OnFrame() {
    if (Name() == "rpmNeedle") {
        // currentRPMAngle is a waypoint between idle and the far mark. Going straight from 150 to
        // 320, the shorter way would be up through 240, the wrong side of the dial; passing 0
        // first keeps the needle on its arc, both when rising and when falling back.
        const float z = ZOf(GetObject());
        if (UserPrefs::isAccelaratorPressed)
            TurnTowards(z > 0 && z < 240 ? currentRPMAngle : maxRPMAngle, kRiseSpeed);
        else
            TurnTowards(z > 238 ? currentRPMAngle : minRPMAngle, kFallSpeed);
    } else if (Name() == "mphNeedle") {
        if (GameManager::Instance().currentGameState != GameState::GAMEPLAY) {
            SetZ(GetObject(), kIdleAngle);
            return;
        }
        // A reference, so the cap at kTopSpeed is also written back to UserPrefs::rpmValue.
        float& v = UserPrefs::rpmValue;
        float angle = 0;
        if (v < 0) {
            angle = 2 * v;
        } else {
            v = std::min(v, kTopSpeed);
            angle = -2 * v;
        }
        // Negative and positive values turn the needle the same way: 10 and -10 both give 130, and
        // the top value of 100 gives 310.
        SetZ(GetObject(), std::fmod(angle + kIdleAngle + 360.0f, 360.0f));
    }
}

void HudMenuListenerMeter::OnPress(bool pressed) {
    const std::string& name = Name();
    if (name == "btnAccel" || name == "btnBrake" || name == "btlLeftsteer" ||
        name == "btnRightSteer")
        CameraRotation::isBtnClicked = pressed;
    if (name == "btnAccel") {
        UserPrefs::isAccelaratorPressed = pressed;
        if (pressed) engine::log::Error("isAccelerationPressed = true   for mobile");
    } else if (name == "Gear" && pressed) {
        // Toggles on the press alone, since a release would undo it. The flag is static, so all
        // instances share it.
        reverse = !reverse;
        if (!reverse) engine::log::Info("Forward");
        if (engine::Object* gear = engine::FindWithTag("GearBase"))
            if (auto* sprite = gear->Get<engine::Sprite>())
                sprite->sprite = reverse ? "Gear-R" : "Gear-D";
    }
}

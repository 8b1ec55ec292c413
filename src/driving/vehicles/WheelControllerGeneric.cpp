/*
 * Runs the player's vehicle through a level: lamps follow the controls each frame, triggers drive
 * parking and progress, and collisions cost lives. While the vehicle is in a bay, each trigger
 * report goes to Park, which counts wheels, times the hold and, when no checkpoint is left, calls
 * LevelCompleted. Collisions go through OnCollisionEnter to LoseLife, which can fail the level.
 * These ends share the static isLevelFinished, which lets only the first one count, and
 * isLevelFailOrComplete, which records its outcome. A completion puts the game in CAMERAROTATION,
 * and OnFrame then leaves that view for the result.
 */
#include "driving/vehicles/WheelControllerGeneric.h"

#include <cmath>
#include <string>

#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "core/MenuManager.h"
#include "core/SoundManager.h"
#include "core/UserPrefs.h"
#include "driving/cameras/AutoRotateCam.h"
#include "driving/cameras/CameraControlPPnew.h"
#include "driving/cameras/SmoothFollow.h"
#include "driving/cameras/SwitchToLoopCam.h"
#include "driving/effects/WorldEffects.h"
#include "driving/hazards/CarRespawn.h"
#include "driving/hazards/Crashes.h"
#include "driving/hurdles/MoveHurdle.h"
#include "driving/level/LevelProgress.h"
#include "driving/navigation/ArrowDirection.h"
#include "driving/navigation/ParkingLotEffects.h"
#include "driving/vehicles/SteerNew.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Log.h"
#include "engine/render/TextureLibrary.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "hud/HudMenuLocalize.h"

using GameState = GameManager::GameState;
using SoundState = GameManager::SoundState;

namespace {

constexpr float kIndicatorAfter = 2;     // seconds a steering button is held before it signals
constexpr float kEndViewSeconds = 3;     // the end of the level is watched this long untapped
constexpr float kFindAudioAfter = 0.5f;  // the vehicle's audio object is ready by then
constexpr float kFastStop = 30;          // above this planar speed the vehicle is held sooner
// Seconds from completion to RemovePhysics, above kFastStop and otherwise.
constexpr float kHoldFast = 0.5f, kHoldSlow = 1;
constexpr int kCompletionCoins = 250;
constexpr int kWheelsToPark = 4;
constexpr float kLifeBox = 120;
constexpr double kKnockSeconds = 0.5;  // touches of one object this close together are one knock
const engine::Vec3 kLifeShake{0.1f, 0.05f, 0.1f};
const engine::Vec4 kBayRed{1, 0.16f, 0.12f, 1}, kBayYellow{1, 0.82f, 0.1f, 1},
    kBayGreen{0.18f, 0.83f, 0.48f, 1};

// Looked up by tag on every call and null when the scene has no HUD, so callers test the result.
HudMenuLocalize* Hud() {
    engine::Object* hud = engine::FindWithTag("Hud");
    return hud ? hud->Get<HudMenuLocalize>() : nullptr;
}

// The tag may sit on the object struck or on the one that owns the collider; either counts, and
// either pointer may be null.
bool HasTag(const engine::Collision& c, const char* tag) {
    return (c.object && c.object->HasTag(tag)) ||
           (c.collider && c.collider->GetObject().HasTag(tag));
}

// The trigger is a direct child of the object that carries ParkingLotEffects. Only that one parent
// is looked at, so a trigger nested deeper finds no bay.
ParkingLotEffects* BayOf(engine::Collider& trigger) {
    engine::Object* parent = trigger.GetObject().Parent();
    return parent ? parent->Get<ParkingLotEffects>() : nullptr;
}

void PlayCrash(const SoundManager::Clip& clip) {
    if (!UserPrefs::isSound || !SoundManager::Exists()) return;
    if (engine::AudioSource* source = SoundManager::Instance().audio.Get())
        source->PlayOneShot(clip);
}

}  // namespace

// A scene without a MenuManager counts as the older menus, which decides how LevelCompleted
// records progress.
bool WheelControllerGeneric::isNewMenu() {
    engine::Object* o = engine::Find("MenuManager");
    MenuManager* menus = o ? o->Get<MenuManager>() : nullptr;
    return menus && menus->menuType == MenuManager::kNewMenus;
}

void WheelControllerGeneric::OnStart() {
    if (UserPrefs::currentEpisode == 2)
        if (engine::Object* lamp = FrontLight.Get()) lamp->SetActive(false);
    life = 3;
    SteerNew::isBoostPressed = false;
    // These are static and outlive the vehicle. Left set from the last level, isLevelFinished
    // would block every end of this one.
    isLevelFinished = isLevelFailOrComplete = false;
    // A new vehicle stands in no bay until a bay's trigger says so, whatever the last one did.
    atparking = false;
    roofCollided = false;
    engine::Time::SetTimeScale(1);
    brakeLightsTexture = engine::TextureLibrary::Find(brakeLights);
    lightsTexture = engine::TextureLibrary::Find(lights);
    if (engine::Object* label = engine::Find("Life")) lifeText = label->Get<engine::Label>();
    if (engine::Label* label = lifeText.Get()) label->text = std::to_string(life);
    // CarAudio stays empty until this runs, so anything that uses it earlier has to allow for
    // that.
    Invoke(kFindAudioAfter, [this] {
        CarAudio = GetObject().FindInChildren("Audio");
        if (!UserPrefs::isSound)
            if (engine::Object* audio = CarAudio.Get()) audio->SetActive(false);
    });
}

// `timing` marks that a hold is being measured and `since` when it began; each side passes its own
// pair, so the two never disturb each other. A button pressed at 10 s lights its lamp on the first
// frame after 12 s, and letting go puts the lamp out at once and restarts the wait.
void WheelControllerGeneric::Indicator(bool held, bool& timing, float& since,
                                       engine::Ref<engine::Object>& lamp) {
    if (held) {
        if (!timing) {
            timing = true;
            since = float(engine::Time::Now());
        }
        if (float(engine::Time::Now()) - since > kIndicatorAfter)
            if (engine::Object* o = lamp.Get()) o->SetActive(true);
    } else {
        timing = false;
        if (engine::Object* o = lamp.Get()) o->SetActive(false);
    }
}

void WheelControllerGeneric::OnFrame() {
    if (engine::Material* m = brakeMaterial.get())
        m->texture = SteerNew::brakeDown ? brakeLightsTexture : lightsTexture;
    Indicator(SteerNew::isLeft, isTimeSaved2, time2, LeftIndicator);
    Indicator(SteerNew::isRight, isTimeSaved, time, RightIndicator);

    GameManager& game = GameManager::Instance();
    // Read once for the whole frame: a change made below does not set off the later tests until
    // the next frame.
    const GameState state = game.currentGameState;
    if (state == GameState::DISABLEHUD && UserPrefs::rpmValue < 10)
        game.ChangeState(GameState::CRASHED);
    // Repeated on every frame of this state, which costs nothing more because RemovePhysics skips
    // a body already held.
    if (state == GameState::TIMEOVER) RemovePhysics();
    if (state == GameState::CAMERAROTATION) {
        // Zero means the end view has not been timed yet, so its first frame stamps the start.
        // Entered at 40 s, the view is left after 43 s or at the first tap.
        if (missionCompleteTime == 0) missionCompleteTime = float(engine::Time::Now());
        if (float(engine::Time::Now()) - missionCompleteTime > kEndViewSeconds ||
            engine::Input::TappedThisFrame())
            LeaveEndView();
    }
}

// Both ways out of the end view arrive here, and endViewLeft lets the result be switched to once
// per vehicle. isLevelFailOrComplete picks which result, so it must be set before CAMERAROTATION
// is entered.
void WheelControllerGeneric::LeaveEndView() {
    if (endViewLeft) return;
    endViewLeft = true;
    GameManager& game = GameManager::Instance();
    if (isLevelFailOrComplete)
        game.ChangeState(SoundState::LEVELSUCCESSSOUND, GameState::LEVELCOMPLETE);
    else
        game.ChangeState(SoundState::LEVELFAILSOUND, GameState::CRASHED);
}

// Triggers count only during play. The finish line is known by its tag and the rest by exact
// object names, so renaming such an object in the content disconnects it.
void WheelControllerGeneric::OnTriggerEnter(engine::Collider& other) {
    if (GameManager::Instance().currentGameState != GameState::GAMEPLAY) return;
    engine::Object& o = other.GetObject();
    const std::string& name = o.Name();
    if (o.HasTag("FinishLine")) {
        SmoothFollow::target = {};
        if (auto* show = o.GetInParent<Firworkes>()) show->enableParticles();
        if (UserPrefs::isSound && SoundManager::Exists())
            if (engine::AudioSource* source = SoundManager::Instance().audio.Get())
                source->PlayOneShot(SoundManager::Instance().fireWorks);
        LevelCompleted();
    } else if (name == "SwitchCameraEnter") {
        if (auto* loop = engine::FindOfType<SwitchToLoopCam>())
            if (engine::Camera* camera = loop->loopCam.Get()) camera->GetObject().SetActive(true);
    } else if (name == "SwitchCameraExit") {
        if (engine::Object* hurdles = engine::Find("DetectHurdles"))
            if (auto* rotate = hurdles->Get<AutoRotateCam>()) rotate->SetEnabled(true);
        CameraControlPPnew::height = GameConstants::CamDefaultHeight;
    } else if (name == "SpawnPoint") {
        respawnPoint = &o;
    } else if (name == "parkingCollider") {
        atparking = true;
        // During a U-turn the bay is left alone: its arrow stays and OnTriggerStay does not run
        // Park.
        if (!ArrowDirection::isUturnOn)
            if (ParkingLotEffects* bay = BayOf(other)) bay->HideArrow();
    } else if (name == "checkpoint") {
        ArrowDirection::NextCheckPoint();
    }
}

void WheelControllerGeneric::OnTriggerStay(engine::Collider& other) {
    if (other.GetObject().Name() == "parkingCollider" && !ArrowDirection::isUturnOn) Park(other);
}

// Colours the bay by the wheel points inside its trigger: none is red, one to three yellow, four
// or more green. Only green runs the hold timer, and losing a single wheel restarts it.
void WheelControllerGeneric::Park(engine::Collider& trigger) {
    ParkingLotEffects* bay = BayOf(trigger);
    if (!bay) return;
    const engine::Bounds bounds = trigger.Bounds();
    int inside = 0;
    // An empty reference counts as outside, so a vehicle with fewer than four points set never
    // reaches green.
    for (const auto& wheel : workingWheelsTransform)
        if (engine::Object* w = wheel.Get(); w && bounds.Contains(w->GetTransform().Position()))
            ++inside;
    HudMenuLocalize* hud = Hud();
    // The trigger can still report the vehicle while no wheel point is inside. Clearing
    // isParkingValid first makes the next-spot prompt appear once per lost hold, not on every
    // report.
    if (inside == 0) {
        bay->SetCubeColor(kBayRed);
        if (isParkingValid) {
            isParkingValid = false;
            if (!isParkComplete && hud) hud->ShowNextSpot();
        }
        return;
    }
    if (inside < kWheelsToPark) {
        bay->SetCubeColor(kBayYellow);
        isParkingValid = false;
        if (hud) hud->ShowOutOfBounds(true);
        return;
    }
    bay->SetCubeColor(kBayGreen);
    const float now = float(engine::Time::Now());
    // Only the first green report stamps the start; later ones leave it, so the time held can add
    // up.
    if (!isParkingValid) {
        isParkingValid = true;
        validParkingStartTime = now;
        if (hud) hud->ShowWaiting(true);
    }
    // With the default wait of 3, a hold begun at 50 s completes on the first report after 53 s.
    // isParkComplete is set before anything else so that later reports from the same bay do not
    // complete it again.
    if (now > validParkingStartTime + waitBeforeParkingCompletion && !isParkComplete) {
        isParkComplete = true;
        // The result says whether another checkpoint follows. Without one this was the last bay,
        // and the level completes before the HUD shows the message.
        const bool hasNext = ArrowDirection::NextCheckPoint();
        if (!hasNext) LevelCompleted();
        if (hud) hud->ShowParkComplete(true, hasNext);
        bay->SetCubeColor(kBayGreen);
    }
}

void WheelControllerGeneric::OnTriggerExit(engine::Collider& other) {
    if (other.GetObject().Name() != "parkingCollider") return;
    atparking = false;
    // The hold ends with the bay: otherwise the next bay would count the time held in this one.
    isParkingValid = false;
    if (ParkingLotEffects* bay = BayOf(other)) bay->SetCubeColor(kBayRed);
    if (!isParkComplete)
        if (HudMenuLocalize* hud = Hud()) hud->ShowNextSpot();
}

// Sorts a contact in steps: obstacles set off the crash effects, then several exemptions are
// tried, and what remains costs a life. Once roofCollided is set, contacts are handled after play
// has ended too.
void WheelControllerGeneric::OnCollisionEnter(const engine::Collision& collision) {
    const bool playing =
        GameManager::Instance().currentGameState == GameState::GAMEPLAY && !isLevelFinished;
    if (!playing && !roofCollided) return;
    const std::string other = collision.object ? collision.object->Name() : "";
    if (HasTag(collision, "obstacle")) {
        engine::log::Info("Current hurdle is :{}", other);
        // Vehicle 4 may touch this hurdle without a crash or a lost life.
        if (UserPrefs::currentVehicle == 4 && other == "Spikes_Horizental") return;
        // The clip is fetched through Instance() before PlayCrash makes its own checks, so the
        // manager's existence is tested here too. With roofCollided set just below, only the first
        // obstacle is heard.
        if (!roofCollided && SoundManager::Exists())
            PlayCrash(SoundManager::Instance().vehicleCrashSound);
        roofCollided = true;
        SmoothFollow::target = {};
        if (auto* blast = GetObject().Get<CarBlast>()) blast->SetEnabled(true);
        if (engine::Object* audio = GetObject().FindInChildren("Audio")) audio->SetActive(false);
        if (CarRespawn* respawn = CarRespawn::Find()) respawn->ReSpawnMsg();
    }
    engine::log::Info("{}", other);
    if (HasTag(collision, "MainBase")) return;
    // The first two levels of episode 1 take no lives, though an obstacle there has already had
    // its crash effects above.
    if (UserPrefs::currentEpisode == 1 &&
        (UserPrefs::currentLevel == 1 || UserPrefs::currentLevel == 2))
        return;
    // A knock touches and bounces off a few times within a moment; it costs one life.
    const double now = engine::Time::Now();
    // Ignored touches do not renew lastKnock. Touches of one object at 10.0, 10.3 and 10.6 s cost
    // two lives, because the last is measured from 10.0. A contact without an object is never
    // merged.
    if (collision.object && collision.object == lastKnocked.Get() &&
        now - lastKnock < kKnockSeconds)
        return;
    lastKnocked = collision.object;
    lastKnock = now;
    LoseLife();
}

void WheelControllerGeneric::LoseLife() {
    if (engine::Object* heart = engine::Find("Life2"))
        engine::Tween::ShakePosition(*heart, {.amount = kLifeShake, .time = 1});
    engine::Object* label = engine::Find("Life");
    // Without the label the method stops before counting, so a scene that shows no lives cannot
    // fail through them.
    if (!label) return;
    --life;
    if (auto* pulse = label->Get<MoveHurdle>()) pulse->startAnim();
    if (auto* text = label->Get<engine::Label>()) {
        // The label's box, in canvas units (a widget's scale would blur its glyphs).
        text->size = engine::Vec2(kLifeBox);
        text->text = std::to_string(life);
    }
    // Out of lives ends a level still being played; one already decided stays as it is.
    if (life <= 0 && !isLevelFinished) {
        // Running out of lives goes straight to CRASHED, without the end view that a completion
        // passes through.
        isLevelFinished = true;
        isLevelFailOrComplete = false;
        RemovePhysics();
        GameManager::Instance().ChangeState(SoundState::LEVELFAILSOUND, GameState::CRASHED);
    }
}

// Pays the reward, schedules the hold of the vehicle and records progress. Setting isLevelFinished
// up front stops the collisions and triggers that follow from ending the level again.
void WheelControllerGeneric::LevelCompleted() {
    // A level ends once: whatever is touched after its end changes nothing.
    if (isLevelFinished) return;
    engine::log::Info("LevelSuccess:Episode{}:Level{}", UserPrefs::currentEpisode,
                      UserPrefs::currentLevel);
    isLevelFailOrComplete = isLevelFinished = true;
    GameManager& game = GameManager::Instance();
    game.ChangeState(SoundState::APPLAUSESOUND, GameState::CAMERAROTATION);
    game.AddCoins(kCompletionCoins);

    // Speed along the vehicle's own forward and right axes, leaving out the vertical part. 24
    // forward with 10 sideways gives 26 and a hold after 1 s; 32 forward gives one after 0.5 s.
    // Without a body it stays 0 and takes the slower delay.
    float planar = 0;
    if (auto* body = GetObject().Get<engine::RigidBody>()) {
        const engine::Vec3 v = body->Velocity();
        planar = glm::length(engine::Vec2(glm::dot(v, GetTransform().Forward()),
                                          glm::dot(v, GetTransform().Right())));
    }
    Invoke(planar > kFastStop ? kHoldFast : kHoldSlow, [this] {
        engine::log::Info("waitForRemovephysics: holding the VehicleController");
        RemovePhysics();
    });

    // Before the tutorial is finished a completion still pays its coins but records no progress.
    if (!UserPrefs::isTutorialFinished) return;
    ++UserPrefs::vehiclesParked;
    if (isNewMenu()) {
        level_progress::RaiseLevel();
    } else {
        ++UserPrefs::currentLevel;
        // Comes on top of the coins above, so a completion under the older menus pays 500 in all.
        game.AddCoins(kCompletionCoins);
        UserPrefs::Save();
    }
}

void WheelControllerGeneric::LevelFailed() {
    if (isLevelFinished) return;
    roofCollided = true;
    isLevelFailOrComplete = false;
    isLevelFinished = true;
    GameManager::Instance().ChangeState(SoundState::LEVELFAILSOUND, GameState::DISABLEHUD);
    // Put off through Invoke so that DISABLEHUD is entered first; CAMERAROTATION then replaces it,
    // and the end view leads to CRASHED because isLevelFailOrComplete is false.
    Invoke(0, [this] {
        GameManager::Instance().ChangeState(SoundState::VEHICLECRASHSOUND,
                                            GameState::CAMERAROTATION);
        RemovePhysics();
    });
}

// A kinematic body no longer answers to forces or collisions, so the vehicle stays put. Calling it
// again, or without a body, does nothing.
void WheelControllerGeneric::RemovePhysics() {
    if (auto* body = GetObject().Get<engine::RigidBody>(); body && !body->isKinematic)
        body->isKinematic = true;
}

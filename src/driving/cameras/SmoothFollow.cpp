/*
 * Puts the player's vehicle into the level and trails the camera behind it. OnStart resets the
 * view flags, spawns the vehicle and takes the starting distance and height from the preferences.
 * From then on OnFrame refreshes those two values, and OnLateFrame scales them to the vehicle's
 * length and hands them to FollowBehind, which does the easing.
 */
#include "driving/cameras/SmoothFollow.h"

#include <algorithm>
#include <array>

#include "core/ConstantsNew.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace {

struct SpawnPlace {
    const char* path;
    engine::Vec3 position;
};

// Vehicle numbers start at 1 and index this table less one, so reordering the rows changes which
// vehicle a stored number spawns.
constexpr std::array<SpawnPlace, 5> kVehicles{{
    {"Vehicles/TaxiCar5", {-63, 2, -47}},
    {"Vehicles/Testcar", {0, 2, 0}},
    {"Vehicles/TaxiCar3", {0, 2, 0}},
    {"Vehicles/TaxiCar2", {0, 2, 0}},
    {"Vehicles/Bus_04_Metro", {0, 2, 0}},
}};

// Yaw of the target for the view presets 1 to 8.
constexpr std::array<float, 8> kPresetYaw{0, 317, 270, 226, 180, 137, 90, 42};

engine::RigidBody* BodyAtOrAbove(engine::Object& o) {
    return o.GetInParent<engine::RigidBody>();
}

}  // namespace

const char* SmoothFollow::TemplateOf(int vehicle) {
    return vehicle >= 1 && vehicle <= int(kVehicles.size()) ? kVehicles[vehicle - 1].path : "";
}

void SmoothFollow::OnStart() {
    UserPrefs::currentCameraControl = 1;
    // A level always opens in the chase view, so the view flags say so too.
    UserPrefs::isRestCam = true;
    ConstantsNew::isNearCamView = false;
    Spawn();
    target = engine::World::Get().Find("EmptyBody");
    distance = d = UserPrefs::currentDistance;
    height = h = UserPrefs::currenHeight;

    if (UserPrefs::currentEpisode == 2) {
        int draw = engine::Random::Range(1, 3);
        // Level 3 gets rain whatever the draw; later levels need a draw of 1, and levels 1 and 2
        // stay dry.
        if ((draw == 1 || UserPrefs::currentLevel == 3) && UserPrefs::currentLevel > 2 && rain)
            rain->SetActive(true);
    } else if (UserPrefs::currentEpisode == 1) {
        if (engine::Random::Range(1, 3) == 1 && snow) snow->SetActive(true);
    }
}

void SmoothFollow::Spawn() {
    engine::World& world = engine::World::Get();
    GameManager& game = GameManager::Instance();
    // An object with this tag suppresses spawning, so a respawn with the vehicle still present
    // only rights it where it stands.
    if (!world.FindWithTag("Player2")) {
        int vehicle = UserPrefs::currentVehicle;
        if (vehicle >= 1 && vehicle <= int(kVehicles.size())) {
            if (engine::Object* spawned = world.Instantiate(kVehicles[vehicle - 1].path)) {
                spawned->GetTransform().SetPosition(kVehicles[vehicle - 1].position);
                spawned->GetTransform().SetRotation(engine::Quat(1, 0, 0, 0));
                game.CurrentPlayer(spawned);
            }
        }
    }
    if (isRespawn) {
        if (engine::Object* player = game.CurrentPlayer()) {
            // Keeps the heading and clears pitch and roll: angles of (5, 90, 30) become (0, 90,
            // 0).
            float yaw = player->GetTransform().LocalEulerAngles().y;
            player->GetTransform().SetLocalEulerAngles({0, yaw, 0});
        }
    }
    target = world.Find("EmptyBody");
    if (engine::Object* t = target.Get())
        if (engine::RigidBody* body = BodyAtOrAbove(*t)) body->isKinematic = false;
    // Starts from 1 so a vehicle without a "Truck Body" box keeps the plain distances. A box twice
    // kTaxiLength doubles both distance and height; a shorter one still gives 1.
    viewScale = 1;
    if (engine::Object* player = game.CurrentPlayer())
        if (engine::Object* body = player->FindInChildren("Truck Body"))
            if (auto* box = body->Get<engine::BoxCollider>())
                viewScale = std::max(1.0f, box->size.z / kTaxiLength);
}

void SmoothFollow::RespawnCar() {
    isRespawn = true;
    Spawn();
    isRespawn = false;
}

void SmoothFollow::SetCameraAngle() {
    int preset = UserPrefs::currentCameraControl;
    // An unknown preset is set back to 1 and the target keeps its present yaw for this call.
    if (preset < 1 || preset > int(kPresetYaw.size())) {
        UserPrefs::currentCameraControl = 1;
        return;
    }
    if (engine::Object* t = target.Get())
        t->GetTransform().SetLocalEulerAngles({0, kPresetYaw[preset - 1], 0});
}

void SmoothFollow::OnFrame() {
    // Overwritten every frame, so a lasting change has to go into d and h.
    distance = d;
    height = h;
}

void SmoothFollow::OnLateFrame() {
    engine::Object* t = target.Get();
    if (!t || isSpacePoint) return;
    const float dt = engine::Time::DeltaTime();
    // The fractions grow with frame time: a damping of 3 at 60 frames a second closes a tenth of
    // the gap each frame.
    FollowBehind(GetTransform(), t->GetTransform(), distance * viewScale, height * viewScale,
                 rotationDamping * dt * 2, heightDamping * dt * 2);
}

void FollowBehind(engine::Transform& camera, const engine::Transform& followed, float distance,
                  float height, float rotationFraction, float heightFraction) {
    const float wantedYaw = followed.EulerAngles().y;
    const float wantedHeight = followed.Position().y + height;
    float yaw = camera.EulerAngles().y;
    // DeltaAngle takes the short way round: from 350 to 10 degrees is +20, so a fraction of 0.1
    // gives 352. The cap at 1 stops a long frame from overshooting.
    yaw += engine::DeltaAngle(yaw, wantedYaw) * std::min(1.0f, rotationFraction);
    float y = camera.Position().y;
    y += (wantedHeight - y) * std::min(1.0f, heightFraction);
    const engine::Vec3 behind = engine::AngleAxis(yaw, engine::kUp) * engine::kForward;
    // The offset is level, as it comes from yaw alone; only the angle and height lag, while the
    // horizontal distance is exact at once.
    engine::Vec3 position = followed.Position() - behind * distance;
    position.y = y;
    camera.SetPosition(position);
    // Aimed last, because the direction depends on the position just set.
    camera.LookAt(followed.Position());
}

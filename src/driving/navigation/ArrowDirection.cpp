/*
 * Turns an arrow towards the current goal and, on the object named "Uturn", tells the player when
 * to turn round. The guiding arrow switches all checkpoints off at its start, then NextCheckPoint
 * lights them one at a time and passes each to the map and the HUD count. The "Uturn" object skips
 * that route and compares its distances to the two ends of a parking bay.
 */
#include "driving/navigation/ArrowDirection.h"

#include <string>

#include "driving/cameras/ArrowCameraRotation.h"
#include "driving/navigation/MapHandler.h"
#include "driving/navigation/ParkingLotEffects.h"
#include "driving/vehicles/WheelControllerGeneric.h"
#include "engine/scene/World.h"
#include "hud/HudMenuLocalize.h"

namespace {

// The yaws, in degrees, at which the arrow points straight along a bay or straight back.
constexpr float kBehindFrom = 165, kBehindTo = 195;
// Straight ahead lies across the 0/360 wrap, so the test needs two ranges: below 15 and above 345.
constexpr float kAheadWithin = 15;

HudMenuLocalize* FindHud() {
    engine::Object* o = engine::FindWithTag("Hud");
    return o ? o->Get<HudMenuLocalize>() : nullptr;
}

void SetActive(const engine::Ref<engine::Object>& o, bool active) {
    if (engine::Object* object = o.Get()) object->SetActive(active);
}

engine::Object* NextHint() {
    auto* rest = engine::FindOfType<ArrowCameraRotation>();
    return rest ? rest->nextText.Get() : nullptr;
}

}  // namespace

bool ArrowDirection::IsUturn() const {
    return GetObject().Name() == "Uturn";
}

void ArrowDirection::OnStart() {
    if (IsUturn()) return;
    // Out of sight while the level opens, then back to guide.
    if (engine::MeshRenderer* r = renderer.Get()) r->SetEnabled(false);
    if (engine::Object* hint = NextHint()) hint->SetActive(false);
    Invoke(kShowAfter, [this] {
        if (engine::MeshRenderer* r = renderer.Get()) r->SetEnabled(true);
        if (engine::Object* hint = NextHint()) hint->SetActive(true);
    });
    // One before the first checkpoint, so that the NextCheckPoint call below lands on entry 0.
    currnetPoint = -1;
    checkpoints = engine::FindOfType<CheckPoints>();
    if (CheckPoints* list = checkpoints.Get())
        for (const auto& point : list->checkPoint) SetActive(point, false);
    NextCheckPoint();
}

// Returns false without a list or when no checkpoint is left. With 3 points, the call made at
// index 2 switches that point off, moves to 3 and returns false, with target still on the last
// point.
bool ArrowDirection::NextCheckPoint() {
    hud = FindHud();
    CheckPoints* list = checkpoints.Get();
    if (!list) return false;
    const int count = int(list->checkPoint.size());
    if (currnetPoint >= 0 && currnetPoint < count) SetActive(list->checkPoint[currnetPoint], false);
    ++currnetPoint;
    if (currnetPoint >= count) return false;
    ShowCount();
    SetActive(list->checkPoint[currnetPoint], true);
    target = list->checkPoint[currnetPoint];
    // The map shows the same goal as the arrow, from the start, while the arrow waits its turn.
    MapHandler::MarkGoal(target.Get());
    return true;
}

// Index 0 of 5 points reads "1/5". Without a HUD nothing is written, and OnFrame tries again until
// one is found.
void ArrowDirection::ShowCount() {
    CheckPoints* list = checkpoints.Get();
    HudMenuLocalize* h = hud.Get();
    if (!list || !h) return;
    if (engine::Label* zone = h->zoneText.Get())
        zone->text =
            std::to_string(currnetPoint + 1) + "/" + std::to_string(list->checkPoint.size());
}

void ArrowDirection::OnFrame() {
    // The HUD is away while the level's intro flies; the count goes up once it is back.
    if (!IsUturn() && !hud && currnetPoint >= 0) {
        hud = FindHud();
        ShowCount();
    }
    // Must come before UturnHint, which reads the yaw set here.
    if (engine::Object* t = target.Get()) GetTransform().LookAt(t->GetTransform().Position());
    if (IsUturn()) UturnHint();
}

void ArrowDirection::UturnHint() {
    HudMenuLocalize* h = FindHud();
    if (!h) return;
    engine::Object* bay = target.Get();
    if (!bay || bay->Name() == "checkpoint") return;
    auto* effects = bay->Get<ParkingLotEffects>();
    engine::Object* front = effects ? effects->front.Get() : nullptr;
    engine::Object* back = effects ? effects->back.Get() : nullptr;
    if (!front || !back) return;
    const engine::Vec3 at = GetTransform().Position();
    const float dF = glm::distance(at, front->GetTransform().Position());
    const float dB = glm::distance(at, back->GetTransform().Position());
    const float y = GetTransform().LocalEulerAngles().y;
    // The hint is due when the arrow points back and the back end is nearer, or ahead and the
    // front end is nearer. With y = 350, dF = 8 and dB = 12, 350 > 345 and dB > dF, so it shows.
    const bool facingAway = (y > kBehindFrom && y < kBehindTo && dB < dF) ||
                            (y < kAheadWithin && dB > dF) || (y > 360 - kAheadWithin && dB > dF);
    if (facingAway) {
        SetActive(h->nextSpotSprite, false);
        SetActive(h->NextText, false);
        SetActive(h->Uturn, true);
        isUturnOn = true;
        return;
    }
    // While atparking is set, a hint already on screen stays as it is.
    if (WheelControllerGeneric::atparking) return;
    // The next-spot hint returns only off the parking place, but the U-turn sign goes out either
    // way.
    if (!h->isOnParking && h->nextSpotSprite) {
        SetActive(h->nextSpotSprite, true);
        SetActive(h->NextText, true);
    }
    SetActive(h->Uturn, false);
    isUturnOn = false;
}

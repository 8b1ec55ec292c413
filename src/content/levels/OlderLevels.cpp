/*
 * Gives each level root a single parking bay, placed from the root's "CarPos" marker and built by
 * the same BuildBay that the parking levels use. The roots and their markers must exist before
 * BuildOlderLevels runs.
 */
#include "content/levels/OlderLevels.h"

#include <algorithm>
#include <string>

#include "content/levels/LevelBuilder.h"
#include "content/levels/ParkingLevel.h"
#include "content/worlds/RoadPath.h"
#include "core/MenuManager.h"
#include "driving/older/SelfDrivenVehicles.h"
#include "engine/scene/World.h"

namespace content {

namespace {

constexpr float kRoadEndMargin = 30;  // metres kept clear of the road's end

// Fills the reader's place in a kind that is not in LevelKinds(), so no level file can select it.
// ReadLevel would dereference the null.
std::unique_ptr<LevelPlan> NoPlan(const engine::Json&, const LevelHead&, const LevelRules&) {
    return nullptr;
}

}  // namespace

bool OlderLevelsOn() {
    engine::Object* holder = engine::Find("MenuManager");
    MenuManager* menus = holder ? holder->Get<MenuManager>() : nullptr;
    // Without a menu manager in the scene, the default menu type decides.
    return (menus ? menus->menuType : MenuManager::defaultMenuType) != MenuManager::kNewMenus;
}

const LevelKind& OlderParkingKind() {
    static const LevelKind kind{"older parking", VehicleControl::Generic, {}, NoPlan};
    return kind;
}

void BuildOlderLevels(const LevelSite& site, std::span<const engine::Ref<engine::Object>> roots) {
    LevelBuilder builder(site.world, site.road, site.halfWidth);
    const BaySize size{kOlderBayLength, kOlderBayWidth, BayParking::kBayName};
    for (const auto& root : roots) {
        engine::Object* level = root.Get();
        engine::Object* start = level ? level->Child("CarPos") : nullptr;
        // A root that is gone or has no marker gets no bay, and the others are still built.
        if (!start) continue;
        // In the start's own lane, a stretch further on.
        const auto from = site.road.Project(start->GetTransform().Position());
        // Half the bay comes off as well, since a bay is placed by its middle: on a 5000 m road
        // the limit is 5000 - 30 - 7 = 4963, so a start at 4900 gets its bay there and not at
        // 5050.
        const float last = site.road.Length() - kRoadEndMargin - kOlderBayLength / 2;
        const ParkingBay spot{std::min(from.distance + kOlderBayAhead, last), from.offset};
        BuildBay(site, builder, *level, "Bay1", spot, size);
    }
}

}  // namespace content

/*
 * Loads the three episodes' level files, each against the road length and half width passed in,
 * and offers one trial read of them all. The three loaders differ only in the file they name; the
 * caller measures the road first and hands over its numbers.
 */
#include "content/levels/WinterRides.h"

#include "content/worlds/AlpinePass.h"
#include "content/worlds/FoothillTown.h"
#include "content/worlds/RoadDesign.h"
#include "content/worlds/RoadPath.h"
#include "content/worlds/SummerValley.h"
#include "core/AssetFolder.h"
#include "engine/platform/Json.h"
#include "engine/platform/Log.h"

namespace content {

LevelSet LoadWinterLevels(float roadLength, float roadHalfWidth) {
    return LoadLevels(AssetFolder::File(kWinterRides), {roadLength, roadHalfWidth});
}

LevelSet LoadSummerLevels(float roadLength, float roadHalfWidth) {
    return LoadLevels(AssetFolder::File(kSummerLevels), {roadLength, roadHalfWidth});
}

LevelSet LoadTownLevels(float roadLength, float roadHalfWidth) {
    return LoadLevels(AssetFolder::File(kTownLevels), {roadLength, roadHalfWidth});
}

bool WinterLevelsReadable() {
    try {
        // Each road is read before its levels because its length and half its full width are what
        // they are read against. The loaded sets are dropped; a JsonError gives false, and the
        // first one skips the files after it.
        RoadDesign design = LoadRoadDesign(AssetFolder::File(kAlpineRoad));
        LoadWinterLevels(RoadPath(design.points).Length(), design.roadWidth / 2);
        RoadDesign summer = LoadRoadDesign(AssetFolder::File(kSummerRoad));
        LoadSummerLevels(RoadPath(summer.points).Length(), summer.roadWidth / 2);
        RoadDesign town = LoadRoadDesign(AssetFolder::File(kTownRoad));
        LoadTownLevels(RoadPath(town.points).Length(), town.roadWidth / 2);
        return true;
    } catch (const engine::JsonError& e) {
        engine::log::Error("{}", e.what());
        return false;
    }
}

}  // namespace content

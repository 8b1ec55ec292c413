// Pictures of the winter rides on the pass, to be looked at: stops with their people,
// inspections and obstacles, along rides that meet a village, a tunnel or a hairpin. The green box
// of a stop and the red area of an inspection must show on the road in them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/levels/RideDesign.h"
#include "content/levels/WinterRides.h"
#include "content/worlds/AlpinePass.h"
#include "content/worlds/RoadNetwork.h"
#include "engine/physics/Physics.h"
#include "engine/render/Display.h"
#include "engine/render/OffscreenSupport.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Vec3;

/// Pixels of a picture near a colour (0 to 255 a channel).
int PixelsNear(const engine::Image& image, engine::Vec3 colour) {
    constexpr float kNear = 40;
    int n = 0;
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        engine::Vec3 p(image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]);
        if (glm::distance(p, colour) < kNear) ++n;
    }
    return n;
}

TEST(WinterRides, PicturesShowTheStopsBoxesAndTheInspectionsAreas) {
    testing_support::Offscreen drawing;
    engine::Renderer& renderer = drawing.renderer;
    engine::Physics physics;
    engine::Tweens tweens;
    engine::World& world = engine::World::Get();
    world.AddSystem(&physics);
    world.AddSystem(&tweens);
    content::BuildAlpinePass(world);
    const auto* road = world.Find(content::kRoadObject)->Get<content::RoadNetwork>();
    content::LevelSet levels = content::LoadWinterLevels(road->Length(), road->halfWidth);
    content::LevelSite site{world, *road->path, road->halfWidth};
    std::vector<engine::Object*> roots;
    for (const auto& plan : levels.levels) {
        roots.push_back(&world.CreateObject("Level" + std::to_string(plan->level)));
        plan->Build(site, *roots.back());
        roots.back()->SetActive(false);
    }
    engine::Object* camera = world.FindWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);

    enum Marking { kNone, kStopBox, kInspectionArea };
    struct Shot {
        std::string name;
        int level;
        float at;  // what the picture is of, along the road
        Marking marking = kNone;
    };
    std::vector<Shot> shots;
    for (int level : {1, 2, 8, 10, 12}) {
        const auto& r = dynamic_cast<const content::Ride&>(*levels.Level(level));
        std::string l = "level" + std::to_string(level);
        shots.push_back({l + "-stop1", level, r.stops[0].at, kStopBox});
        if (!r.inspections.empty())
            shots.push_back({l + "-inspection", level, r.inspections[0] + 7, kInspectionArea});
        if (!r.obstacles.empty()) shots.push_back({l + "-obstacle", level, r.obstacles[0].at});
        shots.push_back({l + "-last-stop", level, r.End()});
    }
    for (const Shot& shot : shots) {
        for (size_t i = 0; i < roots.size(); ++i) roots[i]->SetActive(int(i) + 1 == shot.level);
        // Where the chase camera would be, a few lengths short of it in the right lane.
        content::RoadSample from = road->At(shot.at - 16);
        camera->GetTransform().SetPosition(from.position + from.right * 1.5f + Vec3(0, 3.5f, 0));
        camera->GetTransform().LookAt(road->At(shot.at).position + Vec3(0, 1, 0));
        for (int i = 0; i < 20; ++i) world.Step();
        renderer.Draw(world, nullptr);
        engine::Image picture = renderer.Capture();
        EXPECT_TRUE(engine::SavePng(
            picture, std::string(VELMONTRA_SHOT_DIR) + "/level-" + shot.name + ".png"));
        // Unlit, so their colours come through as they are, but for the haze.
        constexpr int kSeen = 400;  // pixels: a box's lines a few car lengths ahead
        if (shot.marking != kNone) {
            Vec3 colour = shot.marking == kStopBox ? Vec3(47, 211, 122) : Vec3(255, 107, 94);
            EXPECT_GT(PixelsNear(picture, colour), kSeen) << shot.name;
        }
    }
}

}  // namespace

// Scenes and menu templates that later work fills in: each shows the mountain backdrop with its
// title, so that the way from the dashboard through the menus into a level can already be walked.

#include "content/CollisionLayers.h"
#include "content/levels/Lessons.h"
#include "content/levels/LevelKinds.h"
#include "content/levels/OlderLevels.h"
#include "content/levels/WinterRides.h"
#include "content/models/HazardEffects.h"
#include "content/models/VehicleTemplates.h"
#include "content/models/Vehicles.h"
#include "content/modes/ModeKinds.h"
#include "content/modes/ModeModels.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/Traffic.h"
#include "content/screens/DevScreens.h"
#include "content/screens/EpisodeMenu.h"
#include "content/screens/Garage.h"
#include "content/screens/Hud.h"
#include "content/screens/Kit.h"
#include "content/screens/LevelPopups.h"
#include "content/screens/MiniMap.h"
#include "content/screens/OlderLevelScreens.h"
#include "content/screens/OlderMenus.h"
#include "content/screens/OlderScreens.h"
#include "content/screens/SettingsScreens.h"
#include "content/sprites/Palette.h"
#include "content/worlds/AlpinePass.h"
#include "content/worlds/Backdrop.h"
#include "content/worlds/FoothillTown.h"
#include "content/worlds/Rain.h"
#include "content/worlds/RoadNetwork.h"
#include "content/worlds/RoadPath.h"
#include "content/worlds/SummerValley.h"
#include "content/worlds/TestTrack.h"
#include "content/worlds/TrafficRoads.h"
#include "content/worlds/WorldBuilder.h"
#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/LoadingScreen.h"
#include "core/MenuManager.h"
#include "core/SwitchScene.h"
#include "core/UserPrefs.h"
#include "driving/cameras/ArrowCameraRotation.h"
#include "driving/cameras/CamCollisonWithRay.h"
#include "driving/cameras/CameraCollision.h"
#include "driving/cameras/CameraControlPPnew.h"
#include "driving/cameras/CameraRotation.h"
#include "driving/cameras/IntroSweep.h"
#include "driving/cameras/LevelCameraControl.h"
#include "driving/cameras/SmoothFollow.h"
#include "driving/hazards/CarRespawn.h"
#include "driving/level/LevelSetup.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace content {
namespace {

using engine::Object;
using engine::World;
namespace pal = palette;

Object& Title(World& world, Object& parent, const std::string& text, float y, float size,
              engine::Color color) {
    Object& o = world.CreateObject("Title", &parent);
    auto& label = o.Add<engine::Label>();
    label.text = text;
    label.font = engine::kTitleFont;
    label.weight = engine::FontWeight::Bold;
    label.fontSize = size;
    label.color = color;
    label.align = engine::TextAlign::Center;
    label.size = {1100, size * 1.3f};
    label.SetPosition({0, y});
    return o;
}

Object& Canvas(World& world, const std::string& name) {
    Object& canvas = world.CreateObject(name);
    canvas.Add<engine::Canvas>();
    return canvas;
}

void BuildMenusScene(World& world) {
    BuildMountainBackdrop(world);
    world.CreateObject("SwitchScene").Add<SwitchScene>();
    BuildMenuPopups(world);
}

// Twelve level roots, each with its start marker at `start(level)`.
template <class Start>
void BuildLevelRoots(World& world, Start start) {
    auto& levels = world.CreateObject("Levels").Add<LevelSpawing>();
    for (int level = 1; level <= int(levels.levelsArray.size()); ++level) {
        Object& root = world.CreateObject("Level" + std::to_string(level));
        Object& marker = world.CreateObject("CarPos", &root);
        auto [position, yaw] = start(level);
        marker.GetTransform().SetPosition(position);
        marker.GetTransform().SetEulerAngles({0, yaw, 0});
        root.SetActive(false);
        levels.levelsArray[level - 1] = &root;
    }
}

// The HUD and the vehicle are made for the kind of the level being played.
void UseLevelKindOf(World& world, const LevelSet& plans) {
    const LevelPlan* plan = plans.Level(UserPrefs::currentLevel);
    if (OlderLevelsOn())
        SetCurrentLevelKind(OlderParkingKind());
    else
        StartLevel(world, plan);
}

// What every episode scene adds to its world: the chase camera on the scene's main camera, with
// the weather it may switch on, the HUD with the minimap, and the popups.
void BuildLevelCommon(World& world, Object* weather) {
    Object* camera = world.Find("Main Camera");
    auto& follow = camera->Add<SmoothFollow>();
    if (weather) {
        weather->SetActive(false);
        follow.snow = weather;
    }
    // After the chase camera, which spawns the vehicle that the rest camera takes at its start.
    world.CreateObject("RestCamera").Add<ArrowCameraRotation>();
    // The limits come in when something hides the vehicle and go back out when it is clear.
    camera->Add<CamCollisonWithRay>().origin = camera;
    camera->Add<CameraRotation>();
    world.CreateObject("CarRespawn").Add<CarRespawn>();
    world.Instantiate(OlderLevelsOn() ? kOlderHudTemplate : kHudTemplate);
    // The steering wheel keeps its place on the HUD in every view.
    auto& poses = camera->Add<CameraCollision>();
    if (Object* wheel = world.Find("Steer")) {
        auto pose = [&](const char* name) {
            Object& o = world.CreateObject(name, camera);
            o.GetTransform().SetLocalPosition(wheel->GetTransform().LocalPosition());
            o.GetTransform().SetLocalRotation(wheel->GetTransform().LocalRotation());
            o.GetTransform().SetLocalScale(wheel->GetTransform().LocalScale());
            return &o;
        };
        poses.reset = pose("SteerPoseChase");
        poses.top = pose("SteerPoseTop");
        poses.near = pose("SteerPoseHead");
    }
    BuildMiniMap(world);
    BuildLevelPopups(world);
    AddFireButtonIfUsed(world);
}

// A road's episode: the levels start one after another along the scene's road, each with its
// intro flight. A level driven in a vehicle of its own stands it in for the garage's first, so
// that the vehicle, the intro flight and the HUD are the level's.
void BuildRoadEpisode(World& world, const LevelSet& plans) {
    constexpr float kAboveRoad = 0.6f;
    const RoadNetwork* road = world.Find("Road")->Get<RoadNetwork>();
    // Before anything asks which vehicle drives: a level may bring its own.
    UseLevelKindOf(world, plans);
    // A level starts in the middle of the right-hand lane; one that says where across the road
    // it starts has a marker of its own there, which moves the vehicle on from the lane.
    auto onRoad = [](const RoadSample& s, float offset) {
        return s.position + s.right * offset + engine::Vec3(0, kAboveRoad, 0);
    };
    const float laneMiddle = road->halfWidth / 2;
    auto lane = [onRoad, laneMiddle](const RoadSample& s) { return onRoad(s, laneMiddle); };
    auto across = [laneMiddle](const LevelPlan& plan) {
        return OlderLevelsOn() ? laneMiddle : plan.startOffset.value_or(laneMiddle);
    };
    BuildLevelRoots(world, [road, &plans, lane](int level) {
        RoadSample s = road->At(plans.Level(level)->start);
        float yaw = engine::YawTowards(s.forward);
        return std::pair(lane(s), yaw);
    });
    // Each level and its intro flight, in its root so that only the current level's are there.
    constexpr float kIntroFarClip = 600;
    constexpr float kTunnelClearance = 3;  // metres above the road under the tunnel's roof
    constexpr float kTunnelMargin = 25;    // the ridge over the portals
    IntroSweep sweep;
    sweep.low.push_back(
        {road->tunnel.at - kTunnelMargin, road->tunnel.End() + kTunnelMargin, kTunnelClearance});
    auto alongAt = [road, onRoad](float offset) {
        return [road, onRoad, offset](float distance) {
            RoadSample s = road->At(distance);
            return IntroSweep::RoadPoint{onRoad(s, offset), s.forward};
        };
    };
    LevelSite site{world, *road->path, road->halfWidth};
    // The flight ends where the chase camera takes over, which stands further back from a long
    // vehicle.
    float viewScale = std::max(1.0f, DescribeVehicle(UserPrefs::currentVehicle - 1).shape.length /
                                         SmoothFollow::kTaxiLength);
    // A level opens with the chase camera at rest, where it settles on an open road, whatever
    // the last level left its limits at; and the camera stands there behind the start already,
    // so that its first frames do not climb from wherever the scene put it.
    CameraControlPPnew::distance = CamCollisonWithRay::kRestDistance;
    CameraControlPPnew::height = CamCollisonWithRay::kRestHeight;
    if (const LevelPlan* current = plans.Level(UserPrefs::currentLevel)) {
        RoadSample s = road->At(current->start);
        engine::Vec3 level = glm::normalize(engine::Vec3(s.forward.x, 0, s.forward.z));
        engine::Vec3 target = onRoad(s, across(*current)) + kCameraTarget;
        engine::Transform& camera = world.Find("Main Camera")->GetTransform();
        camera.SetPosition(target - level * (CameraControlPPnew::distance * viewScale) +
                           engine::Vec3(0, CameraControlPPnew::height * viewScale, 0));
        camera.LookAt(target);
    }
    const auto& roots = world.Find("Levels")->Get<LevelSpawing>()->levelsArray;
    for (int level = 1; level <= int(roots.size()); ++level) {
        const LevelPlan& plan = *plans.Level(level);
        if (!OlderLevelsOn()) plan.Build(site, *roots[level - 1]);
        if (plan.startOffset && !OlderLevelsOn()) {
            RoadSample s = road->At(plan.start);
            Object& marker = world.CreateObject("StartMarker", roots[level - 1].Get());
            marker.GetTransform().SetPosition(onRoad(s, *plan.startOffset));
            marker.GetTransform().SetEulerAngles({0, engine::YawTowards(s.forward), 0});
            marker.Add<SetCarPosition>();
        }
        Object& intro = world.CreateObject("IntroCamera", roots[level - 1].Get());
        intro.Add<engine::Camera>().farClip = kIntroFarClip;
        sweep.ahead = plan.intro.ahead;
        sweep.startHeight = plan.intro.height;
        sweep.lookHeight = kCameraTarget.y;
        sweep.Apply(intro.Add<engine::CameraPathAnimator>(), alongAt(across(plan)), plan.start,
                    CameraControlPPnew::distance * viewScale,
                    kCameraTarget.y + CameraControlPPnew::height * viewScale);
        auto& control = intro.Add<LevelCameraControl>();
        // The chevrons off the start and a lesson's messages wait for the player to have the
        // vehicle.
        for (const char* waiting : {"StartArrows", kLessons})
            if (Object* o = roots[level - 1]->FindInChildren(waiting)) {
                o->SetActive(false);
                control.handOver.emplace_back(o);
            }
    }
    if (OlderLevelsOn()) BuildOlderLevels(site, roots);
    if (CurrentLevelKind().traffic) PlaceTraffic(world);
}

// The winter pass, in falling snow now and then.
void BuildWinterEpisode(World& world) {
    BuildAlpinePass(world);
    const RoadNetwork* road = world.Find("Road")->Get<RoadNetwork>();
    BuildRoadEpisode(world, LoadWinterLevels(road->Length(), road->halfWidth));
    BuildLevelCommon(world, world.Find("Snowfall"));
}

// The summer valley, where it rains through some levels and now and then through others.
void BuildSummerEpisode(World& world) {
    BuildSummerValley(world);
    const RoadNetwork* road = world.Find("Road")->Get<RoadNetwork>();
    LevelSet plans = LoadSummerLevels(road->Length(), road->halfWidth);
    BuildRoadEpisode(world, plans);
    BuildLevelCommon(world, nullptr);
    Object* camera = world.Find("Main Camera");
    Object& rain = BuildRain(world, *camera);
    camera->Get<SmoothFollow>()->rain = &rain;
    if (const LevelPlan* plan = plans.Level(UserPrefs::currentLevel); plan && plan->rain)
        rain.SetActive(true);
}

// The foothill town at dusk and the highway out of it.
void BuildTownEpisode(World& world) {
    BuildFoothillTown(world);
    const RoadNetwork* road = world.Find("Road")->Get<RoadNetwork>();
    BuildRoadEpisode(world, LoadTownLevels(road->Length(), road->halfWidth));
    BuildLevelCommon(world, nullptr);
}

// A menu template: a titled screen tagged with its template's name, so the menu manager can
// remove it when it steps on.
Object& TitledScreen(World& world, const std::string& path, const std::string& title) {
    Object& root = Canvas(world, MenuManager::TemplateName(path));
    root.AddTag(MenuManager::TemplateName(path));
    Title(world, root, title, 240, 64, pal::kWhite);
    return root;
}

void RegisterMenuTemplate(const std::string& path, const std::string& title) {
    World::RegisterTemplate(path, [path, title](World& world) -> Object& {
        Object& root = TitledScreen(world, path, title);
        return root;
    });
}

void RegisterLoadingTemplate(const std::string& path) {
    World::RegisterTemplate(path, [path](World& world) -> Object& {
        Object& root = TitledScreen(world, path, "Loading...");
        root.Get<engine::Canvas>()->sortOrder = 10;
        Object& panel = world.CreateObject("AdPanel", &root);
        auto& backdrop = panel.Add<engine::Panel>();
        backdrop.background = pal::kNavy;
        backdrop.depth = -1;
        root.Add<loadingsc>().panl = &panel;
        return root;
    });
}

}  // namespace

void RegisterAll() {
    SetUpCollisionLayers();
    World::RegisterScene(kFirstScene, BuildSplash);
    World::RegisterScene("Plugins", BuildPlugins);
    RegisterDashboard();
    World::RegisterScene(Constants::SCENE_MENU, BuildMenusScene);
    World::RegisterScene(Constants::SCENE_EPISODE1, BuildWinterEpisode);
    World::RegisterScene(Constants::SCENE_EPISODE2, BuildSummerEpisode);
    World::RegisterScene(Constants::SCENE_EPISODE3, BuildTownEpisode);
    RegisterVehicleTemplates();
    RegisterModeTemplates();
    RegisterHazardEffects();
    RegisterTrafficTemplates();
    World::RegisterScene(kTestTrackScene, BuildTestTrack);
    RegisterMenuTemplate("MenusNew/MainMenu", "Main menu");
    RegisterGarage();
    RegisterEpisodeMenu();
    RegisterSettingsScreens();
    RegisterOlderMenus();
    RegisterOlderScreens();
    RegisterLoadingTemplate("MenusNew/Loading");
    RegisterLoadingTemplate("Menus/Loading");
    RegisterHud();
    RegisterOlderLevelScreens();
    RegisterDevScreens();
}

}  // namespace content

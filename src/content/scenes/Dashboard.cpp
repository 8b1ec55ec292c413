// The dashboard scene: a camera gliding over the mountains behind the title, and the menus of
// the front end (hub, main menu, options, shop and the age gate) under their menu manager.

#include "content/scenes/Scenes.h"
#include "content/screens/DashboardScreens.h"
#include "content/worlds/Backdrop.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "menus/dashboard/BackdropAnimations.h"
#include "menus/dashboard/SceneMenuManagerDashboard.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec3;
using engine::World;

// Where the camera glides, a minute a leg: along the valley road, over the pines and up
// towards the peaks, keeping the view it starts with.
const std::vector<Vec3> kViewpoints{
    {0, 14, -20}, {-26, 22, 20}, {-8, 34, 70}, {24, 20, 45}, {16, 12, -10}};

}  // namespace

void BuildDashboard(World& world) {
    BuildMountainBackdrop(world);
    if (Object* camera = world.Find("Main Camera"))
        camera->Add<EnvCameraAnimation>().cameraPositions = kViewpoints;
    if (Object* scenery = world.Find("Backdrop")) {
        Object& environment = world.CreateObject("Environment");
        environment.Add<EnvHandler>().Env = scenery;
        environment.Add<EnvSelection>().environment = {scenery};
    }

    Object& menus = world.CreateObject("Menus");
    menus.Add<engine::Canvas>();
    auto& manager = menus.Add<SceneMenuManagerDashboard>();
    // The order of the list is the order of every search.
    manager.m_menus = {&dashboard::BuildHub(menus), &dashboard::BuildMainMenu(menus),
                       &dashboard::BuildShop(menus), &dashboard::BuildOptions(menus),
                       &dashboard::BuildAgeGate(menus)};
}

void RegisterDashboard() {
    World::RegisterScene("UIDashboard", BuildDashboard);
}

}  // namespace content

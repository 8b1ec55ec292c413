#include "content/screens/DevScreens.h"

#include <string>

#include "content/screens/Kit.h"
#include "core/GameManager.h"
#include "driving/cameras/CameraControlPPnew.h"
#include "driving/cameras/ExtendedFlycam.h"
#include "driving/cameras/ScreenShot.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "hud/DeveloperScreens.h"
#include "hud/UiAnimations.h"
#include "services/bridge/NotificationTest.h"
#include "services/sdk/OUDebugGUI.h"
#include "traffic/editor/CameraSwitch.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec2;
using kit::kGrid;

constexpr float kButton = 8 * kGrid;
constexpr float kGap = 2 * kGrid;
constexpr float kLabelSize = 28;
struct Arrow {
    const char* name;
    const char* glyph;
};
constexpr Arrow kArrows[] = {{"Up", "arrow_upward"},
                             {"Down", "arrow_downward"},
                             {"Left", "arrow_back"},
                             {"Right", "arrow_forward"}};

/// A row of the four arrow buttons at height `y` of the panel.
template <class Setup>
void ArrowRow(Object& panel, float y, Setup setup) {
    float x = -1.5f * (kButton + kGap);
    for (const Arrow& arrow : kArrows) {
        kit::ButtonParts parts = kit::IconButton(panel, arrow.name, arrow.glyph, kButton);
        parts.button->SetPosition({x, y});
        setup(*parts.button);
        x += kButton + kGap;
    }
}

// The chase camera's limits: the newer panel's buttons step them on a tap, the older panel's
// move limits of its own while held.
Object& BuildCameraTuning(engine::World& world) {
    kit::DefineSprites();
    Object& root = world.CreateObject("CameraTuning");
    root.Add<engine::Canvas>().sortOrder = 20;
    Object& panel = kit::Panel(root, "Panel", Vec2(48 * kGrid, 40 * kGrid))->GetObject();
    engine::Label& height =
        kit::MakeLabel(panel, "Height", "", kLabelSize, kit::kWhite, engine::kTitleFont);
    height.size = {40 * kGrid, 5 * kGrid};
    height.align = engine::TextAlign::Center;
    height.SetPosition({0, 14 * kGrid});
    engine::Label& distance =
        kit::MakeLabel(panel, "Distance", "", kLabelSize, kit::kWhite, engine::kTitleFont);
    distance.size = {40 * kGrid, 5 * kGrid};
    distance.align = engine::TextAlign::Center;
    distance.SetPosition({0, 9 * kGrid});
    ArrowRow(panel, 0, [&](engine::Button& button) {
        auto& tuning = button.GetObject().Add<CameraControlPPnew>();
        tuning.heightLabel = &height;
        tuning.distanceLabel = &distance;
        button.onClick.Add(
            [to = engine::Ref<CameraControlPPnew>(&tuning)](Object&) { to->OnClick(); });
    });
    ArrowRow(panel, -(kButton + kGap), [](engine::Button& button) {
        auto& older = button.GetObject().Add<CameraControlPP>();
        engine::Ref<CameraControlPP> to = &older;
        button.onPress.Add([to](Object&) { to->OnPress(true); });
        button.onRelease.Add([to](Object&) { to->OnPress(false); });
    });
    return root;
}

// Forces the level's end states, to open each popup on demand.
Object& BuildTestGamePlay(engine::World& world) {
    Object& root = world.CreateObject("TestGamePlayScript");
    root.Add<TestGamePlayScript>();
    return root;
}

// The text area, and a count-down under it that hides itself when done.
Object& BuildDemo(engine::World& world) {
    kit::DefineSprites();
    Object& root = world.CreateObject("DemoScript");
    root.Add<DemoScript>();
    root.Add<engine::Canvas>().sortOrder = 20;
    engine::Label& count = kit::MakeLabel(root, "Counter", "3", 12 * kGrid, kit::kYellow,
                                          engine::kTitleFont, engine::FontWeight::Bold);
    count.size = {20 * kGrid, 16 * kGrid};
    count.align = engine::TextAlign::Center;
    count.GetObject().Add<CounterLabel>();
    return root;
}

// Three still views round the player's vehicle (round the main camera before there is one),
// shown in turn.
Object& BuildCameraSwitch(engine::World& world) {
    constexpr engine::Vec3 kViews[] = {{0, 24, -30}, {16, 4, 2}, {-10, 9, 22}};
    Object& root = world.CreateObject("CameraSwitch");
    engine::Vec3 focus{0};
    if (const Object* player = GameManager::Instance().CurrentPlayer())
        focus = player->GetTransform().Position();
    else if (const engine::Camera* main = engine::Camera::Main())
        focus = main->GetTransform().Position();
    auto& cycle = root.Add<CameraSwitch>();
    for (engine::Vec3 offset : kViews) {
        Object& view = world.CreateObject("View", &root);
        view.GetTransform().SetPosition(focus + offset);
        view.GetTransform().LookAt(focus);
        engine::Camera& lens = view.Add<engine::Camera>();
        lens.depth = 50;  // over the chase camera, as the free camera is
        lens.farClip = 3000;
        cycle.Cam.emplace_back(&lens);
    }
    return root;
}

// The notification plug-in's buttons, over the whole screen.
Object& BuildNotificationTest(engine::World& world) {
    Object& root = world.CreateObject("NotificationTest");
    root.Add<NotificationTest>();
    return root;
}

// Opens the services' debug panel once the panel is awake.
struct OpenServicesDebugPanel : engine::Behaviour {
    void OnStart() override {
        if (OUDebugGUI* panel = OUDebugGUI::Instance())
            panel->SetState(OUDebugGUI::eState::events_gui);
    }
};

// The services' debug panel, open: a button per event trigger of the loaded configuration.
Object& BuildServicesDebugPanel(engine::World& world) {
    Object& root = world.CreateObject("ServicesDebugPanel");
    root.Add<OpenServicesDebugPanel>();
    return root;
}

// A free camera over whatever is on screen, starting where the main camera stands, drawn over
// it; K writes a picture of what it sees.
Object& BuildFreeCamera(engine::World& world) {
    Object& root = world.CreateObject("FreeCamera");
    engine::Camera& lens = root.Add<engine::Camera>();
    lens.depth = 50;
    lens.farClip = 3000;
    auto& fly = root.Add<ExtendedFlycam>();
    if (const engine::Camera* main = engine::Camera::Main()) {
        const engine::Transform& from = main->GetTransform();
        root.GetTransform().SetPosition(from.Position());
        const engine::Vec3 euler = from.EulerAngles();
        fly.rotationX = euler.y;
        fly.rotationY = -engine::DeltaAngle(0, euler.x);  // a camera pitched down looks below 0
    }
    root.Add<ScreenShot>();
    return root;
}

}  // namespace

void RegisterDevScreens() {
    engine::World::RegisterTemplate(std::string(kDevTemplatePrefix) + "FreeCamera",
                                    BuildFreeCamera);
    engine::World::RegisterTemplate(std::string(kDevTemplatePrefix) + "CameraTuning",
                                    BuildCameraTuning);
    engine::World::RegisterTemplate(std::string(kDevTemplatePrefix) + "TestGamePlayScript",
                                    BuildTestGamePlay);
    engine::World::RegisterTemplate(std::string(kDevTemplatePrefix) + "DemoScript", BuildDemo);
    engine::World::RegisterTemplate(std::string(kDevTemplatePrefix) + "CameraSwitch",
                                    BuildCameraSwitch);
    engine::World::RegisterTemplate(std::string(kDevTemplatePrefix) + "NotificationTest",
                                    BuildNotificationTest);
    engine::World::RegisterTemplate(std::string(kDevTemplatePrefix) + "OUDebugGUI",
                                    BuildServicesDebugPanel);
}

}  // namespace content

// The dashboard scene: the mountain backdrop behind the title and the main menu.

#include "content/scenes/Scenes.h"
#include "content/screens/Kit.h"
#include "content/sprites/Palette.h"
#include "content/worlds/Backdrop.h"
#include "core/Constants.h"
#include "core/GameManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace content {
namespace {

using engine::Object;
using engine::World;

void BuildDashboard(World& world) {
    BuildMountainBackdrop(world);
    Object& canvas = world.CreateObject("Canvas");
    canvas.Add<engine::Canvas>();
    Object& title = world.CreateObject("Title", &canvas);
    auto& label = title.Add<engine::Label>();
    label.text = "VELMONTRA";
    label.font = engine::kTitleFont;
    label.weight = engine::FontWeight::Bold;
    label.fontSize = 110;
    label.color = palette::kTaxiYellow;
    label.align = engine::TextAlign::Center;
    label.size = {1100, 110 * 1.3f};
    label.SetPosition({0, 170});
    kit::ButtonParts play = kit::Button(canvas, "Play", "PLAY", kit::Primary);
    engine::Widget::Of(*play.root)->SetPosition({0, -120});
    play.button->onClick.Add([](Object&) {
        GameManager::Instance().ChangeState(GameManager::SoundState::BUTTONCLICKSOUND,
                                            GameManager::GameState::VEHICLESELECTIONMENU);
        World::Get().LoadSceneAsync(Constants::SCENE_MENU);
    });
}

}  // namespace

void RegisterDashboard() {
    World::RegisterScene("UIDashboard", BuildDashboard);
}

}  // namespace content

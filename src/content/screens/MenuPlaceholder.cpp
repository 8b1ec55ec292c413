/*
 * Builds a bare menu screen, a canvas with a title and one button, whose click asks MenuManager
 * for the next menu.
 */
#include "content/screens/MenuPlaceholder.h"

#include "content/screens/Kit.h"
#include "core/MenuManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace content {

engine::Object& PlaceholderMenu(const std::string& path, const std::string& title,
                                const std::string& button) {
    // The name taken from the path serves as both the object's name and its tag.
    const std::string name = MenuManager::TemplateName(path);
    engine::Object& root = engine::World::Get().CreateObject(name);
    root.Add<engine::Canvas>();
    root.AddTag(name);
    kit::MakeLabel(root, "Title", title, 64, kit::kWhite, engine::kTitleFont,
                   engine::FontWeight::Bold)
        .SetPosition({0, 240});
    // `button` names the object; the caption is always NEXT.
    kit::ButtonParts next = kit::Button(root, button, "NEXT", kit::Primary);
    engine::Widget::Of(*next.root)->SetPosition({0, -200});
    next.button->onClick.Add([](engine::Object&) { MenuManager::Instance().SwitchNextMenu(); });
    return root;
}

}  // namespace content

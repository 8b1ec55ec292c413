#pragma once
/// What the dashboard's screens share: binding a control to a menu's handler (with the button
/// click where the tap should make one), blocks and rows of small buttons in a dialog's body,
/// and the close button in a dialog's header.

#include <string>
#include <utility>
#include <vector>

#include "content/screens/Kit.h"
#include "core/SoundManager.h"

namespace content::dashboard {

enum class Click { Yes, No };

/// A tap on the button runs `method` on `target`, after the click sound when asked.
template <class T>
void Bind(const kit::ButtonParts& parts, T& target, void (T::*method)(), Click click = Click::Yes) {
    parts.button->onClick.Add([to = engine::Ref<T>(&target), method, click](engine::Object&) {
        if (click == Click::Yes) SoundManager::PlayClick();
        (to.Get()->*method)();
    });
}

/// A change of the toggle runs `method` on `target`.
template <class T>
void BindToggle(const kit::ToggleParts& parts, T& target, void (T::*method)()) {
    parts.toggle->onValueChanged.Add(
        [to = engine::Ref<T>(&target), method](engine::Object&, bool) { (to.Get()->*method)(); });
}

/// Small buttons side by side across the dialog's body (terms and privacy, say), each given
/// as its object name and text.
std::vector<kit::ButtonParts> LinkRow(
    kit::DialogParts& dialog, const std::vector<std::pair<std::string, std::string>>& buttons);

/// A round close button at the right of the dialog's header.
kit::ButtonParts CloseButton(kit::DialogParts& dialog, std::string name);

/// Moves a dialog built on the canvas below `parent`, drawn at `depth` among its siblings.
void Place(kit::DialogParts& dialog, engine::Object& parent, int depth);

}  // namespace content::dashboard

#pragma once
/// Small functions the popups share to write what they show each time they open.

#include <string>
#include <string_view>

#include "core/GameManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"

namespace popup {

inline void SetText(const engine::Ref<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.Get()) l->text = std::move(text);
}
inline void SetKey(const engine::Ref<engine::Label>& label, const std::string& key) {
    if (engine::Label* l = label.Get()) l->text = engine::Text(key);
}
inline void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}
/// A state change with the button click.
inline void Click(GameManager::GameState state) {
    GameManager::Instance().ChangeState(GameManager::SoundState::BUTTONCLICKSOUND, state);
}
/// Back to the state the popup was opened from.
inline void ClickBack() {
    Click(GameManager::Instance().previousGameState);
}
/// Asks the services for an interstitial.
inline void ShowAd() {
    GameManager::Instance().ChangeState(GameManager::GameState::SHOWAD);
}
/// Silences the vehicle's engine loop on the way out of a level.
void MuteEngine();
/// Takes the HUD away before the level loads again.
void DestroyHud();
/// Clears the road of traffic.
void RemoveTraffic();

}  // namespace popup

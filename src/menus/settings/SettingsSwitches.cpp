/*
 * Flips the stored sound and music flags, repaints the button and passes the new value on to the
 * game's sound side. FlipSound changes only the flag and the sprite, so its caller still has to
 * announce and save, while FlipMusicAndAnnounce does both itself. Buttons are repainted by
 * searching the object tree below them, and the music and listener singletons are touched only if
 * they exist.
 */
#include "menus/settings/SettingsSwitches.h"

#include "core/GameManager.h"
#include "core/MusicPlayer.h"
#include "core/SoundManager.h"
#include "core/UserPrefs.h"
#include "engine/ui/Sprite.h"

namespace settings {

namespace {

// Depth first in child order: a child's own sprite wins over those below it, and its whole subtree
// is searched before the next sibling.
engine::Sprite* FirstSpriteBelow(engine::Object& object) {
    for (engine::Object* child : object.Children()) {
        if (auto* sprite = child->Get<engine::Sprite>()) return sprite;
        if (auto* below = FirstSpriteBelow(*child)) return below;
    }
    return nullptr;
}

}  // namespace

void SetSpriteUnder(engine::Object* object, std::string sprite) {
    if (!object) return;
    if (engine::Sprite* s = FirstSpriteBelow(*object)) s->sprite = std::move(sprite);
}

void ShowSwitch(engine::Object* object, bool on, SwitchSprites sprites) {
    SetSpriteUnder(object, on ? sprites.on : sprites.off);
}

bool FlipSound(engine::Object* button, SwitchSprites sprites) {
    UserPrefs::isSound = !UserPrefs::isSound;
    ShowSwitch(button, UserPrefs::isSound, sprites);
    return UserPrefs::isSound;
}

void AnnounceSound(bool on) {
    using SoundState = GameManager::SoundState;
    GameManager::Instance().ChangeState(on ? SoundState::UNMUTESOUND : SoundState::MUTESOUND);
    UserPrefs::Save();
}

void FlipMusicAndAnnounce(engine::Object* button) {
    UserPrefs::isMusic = !UserPrefs::isMusic;
    ShowSwitch(button, UserPrefs::isMusic, kMusicSprites);
    AnnounceSound(UserPrefs::isMusic);
}

void PlayOrStopMenuMusic() {
    if (BackgroundSoundManager::Exists()) BackgroundSoundManager::Instance().playOrStopMusic();
}

void ShowListener(bool on) {
    if (!SoundManager::Exists()) return;
    // The reference may be empty; the manager is then left as it is.
    if (engine::Object* listener = SoundManager::Instance().listner.Get()) listener->SetActive(on);
}

void Click() {
    SoundManager::PlayClick();
}

// The root is tested before its children, so with duplicate tags the uppermost on the first
// matching branch is returned.
engine::Object* FindTaggedUnder(engine::Object& root, std::string_view tag) {
    if (root.HasTag(tag)) return &root;
    for (engine::Object* child : root.Children())
        if (engine::Object* found = FindTaggedUnder(*child, tag)) return found;
    return nullptr;
}

}  // namespace settings

#pragma once
/// What the settings screens share: the sound and music switches and the control-mode choice.
/// Each switch flips its setting, shows it on its button, tells the sound manager and saves; the
/// screens differ only in the sprites they show and in what they do beside that.

#include <string>
#include <string_view>

#include "engine/scene/Object.h"

namespace settings {

/// The sprite names of a switch's two looks.
struct SwitchSprites {
    const char* on;
    const char* off;
};

inline constexpr SwitchSprites kSliderSprites{"slider-btn-ON", "slider-btn-off"};
inline constexpr SwitchSprites kSoundSprites{"on", "off"};
inline constexpr SwitchSprites kSpeakerSprites{"sound-on", "sound-off"};
inline constexpr SwitchSprites kMusicSprites{"Music_On", "Music_off"};

/// The sprite of the first sprite widget below `object` (not the object's own); nothing for a
/// missing object.
void SetSpriteUnder(engine::Object* object, std::string sprite);
void ShowSwitch(engine::Object* object, bool on, SwitchSprites sprites);

/// Flips `isSound` and shows it; returns the new value.
bool FlipSound(engine::Object* button, SwitchSprites sprites);
/// Unmutes (sound on) or mutes the sound manager's sources, and saves.
void AnnounceSound(bool on);
/// Flips `isMusic`, shows it, mutes or unmutes as the music now is, and saves.
void FlipMusicAndAnnounce(engine::Object* button);
/// The menu music starts or stops as the switches now are.
void PlayOrStopMenuMusic();
/// The sound manager's listener object is active exactly while sound is on.
void ShowListener(bool on);
/// The button click, when sound is on.
void Click();

/// The object with that tag at or below `root`, active or not.
engine::Object* FindTaggedUnder(engine::Object& root, std::string_view tag);

}  // namespace settings

/*
 * Mutes the listener at start and again late in each frame, and hides the panel when isIgnoreAds
 * is set.
 */
#include "core/LoadingScreen.h"

#include "core/UserPrefs.h"
#include "engine/audio/Audio.h"

namespace {

void Silence() {
    engine::AudioListener::SetPause(true);
    engine::AudioListener::SetVolume(0);
}

}  // namespace

void loadingsc::OnStart() {
    Silence();
    if (UserPrefs::isIgnoreAds)
        if (engine::Object* panel = panl.Get()) panel->SetActive(false);
}

void loadingsc::OnLateFrame() {
    Silence();
}

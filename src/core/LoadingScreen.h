#pragma once
/// The loading screens shown while a level scene loads.
///
/// `loadingsc` keeps the game silent until the level scene replaces the menu scene. It silences
/// the listener after every other per-frame step (the game manager unpauses it during GAMEPLAY,
/// which is already the state while the level loads), so each frame ends silent.
/// Set by content: panl, the screen's advertising panel (hidden when ads are removed).
///
/// `LoadingScreen` is the older screen's behaviour; it does nothing.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class loadingsc : public engine::Behaviour {
public:
    engine::Ref<engine::Object> panl;

private:
    void OnStart() override;
    void OnLateFrame() override;
};

class LoadingScreen : public engine::Behaviour {};

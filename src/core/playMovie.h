#pragma once
/// The first scene's splash: loads "Plugins" behind the splash video and the still splash, then
/// lets it take over.
///
/// Set by content: FileName (the video in the streaming assets; ".mp4" is added when missing),
/// FakeSplash (the still splash, inactive at first), blackBg (black until the still splash).

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

class playMovie : public engine::Behaviour {
public:
    std::string FileName;
    engine::Ref<engine::Object> FakeSplash;
    engine::Ref<engine::Object> blackBg;

    // State.
    std::shared_ptr<engine::SceneLoad> async;  // the load of "Plugins"

private:
    void OnStart() override;
    engine::Routine load();
    engine::Routine PlaySplash(std::string file);
    void ShowFakeSplash();
    void ActivateScene();
};

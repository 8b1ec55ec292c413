#pragma once
/// A strip of arrows that seem to run along it: its material's texture slides by `speed` each
/// frame.
///
/// Content sets: renderer (whose material is the strip's own), speed.

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"

class DirectionArrows : public engine::Behaviour {
public:
    engine::Ref<engine::MeshRenderer> renderer;
    float speed = 0.01f;  // of the texture's width, per frame
    float val = 0;

private:
    void OnFrame() override;
};

#pragma once
/// Keeps the minimap camera's picture on the HUD's map place: its viewport follows the widget
/// named "MapView" every frame, and the camera is off while that widget is not shown (the level
/// intro hides the HUD, a popup may replace it).
///
/// Content sets nothing; it sits on the minimap camera's object and finds the widget by name,
/// since the HUD comes and goes with the level.

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Widget.h"

class MapViewport : public engine::Behaviour {
public:
    static constexpr const char* kViewName = "MapView";

    // State.
    engine::Ref<engine::Widget> view;

private:
    void OnLateFrame() override;
};

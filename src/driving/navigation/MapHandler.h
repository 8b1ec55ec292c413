#pragma once
/// A marker on the minimap. The vehicle's marker (isPlayer) sits over the vehicle and turns with
/// it; the view's marker (isCamera) only turns with it; any other marker (the stop "stopp", the
/// enemies) blinks over its target and, when the target is out of the map's view, stays on the
/// view's edge.
///
/// Content sets: isPlayer, isCamera, mapCamera (the minimap camera, for the edge), target (the
/// stops and MapEnemies set it for the other markers). The marker's own height is kept, so
/// content puts each marker at the height where the map camera sees it.

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"

class MapHandler : public engine::Behaviour {
public:
    bool isPlayer = false;
    bool isCamera = false;
    engine::Ref<engine::Camera> mapCamera;
    engine::Ref<engine::Object> target;

    // State.
    engine::Ref<engine::MeshRenderer> renderer;  // the marker's own, taken at creation

    /// The share of the map's view at each side that an edge marker never leaves.
    static constexpr float kEdge = 0.05f;

    /// Points the map's goal marker, "stopp", at where the player is to go next. False when the
    /// map has no such marker.
    static bool MarkGoal(engine::Object* goal);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;

    engine::Routine WaitForPlayer();
    engine::Routine Blink();
    /// Turns the marker with its target, keeping its own pitch and roll.
    void TurnWithTarget();
    /// Moves the marker back inside the map's view, at its own height.
    void KeepOnMap();
};

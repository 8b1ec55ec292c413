#pragma once
/// The stand in the garage: it shows one of its vehicle models at a time (the turntable under
/// them turns by a RotateCarStand of its own), and StandView keeps the stand framed in its place
/// on the screen.
///
/// Fields content sets: CarsOnStand (the models, by vehicle number - 1).

#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Widget.h"

class CarStandController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Object>> CarsOnStand{2};

    /// Shows the model at that index and hides the others; an index outside hides them all.
    void enableCarAt(int carIndex);

private:
    void OnStart() override;
};

/// A camera that draws the stand alone into the screen rectangle of a widget, from as far as
/// the stand's turning vehicle needs to fit it at any shape of screen.
///
/// Fields content sets: camera, frame (the widget whose rectangle it fills), target (the point
/// looked at), radius (of the sphere that must fit), pitch (degrees looking down).
class StandView : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Widget> frame;
    engine::Vec3 target{0};
    float radius = 3;
    float pitch = 12;
    float yaw = 0;

private:
    void OnLateFrame() override;
};

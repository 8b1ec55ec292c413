#include "traffic/RotateTargetObject.h"

#include <memory>

#include "engine/tween/Tween.h"

void RotateTargetObject::OnStart() {
    RotateWithTween();
}

void RotateTargetObject::RotateWithTween() {
    const int index = static_cast<int>(axis);
    if (index < 0 || index > 2) return;
    engine::Vec3 about(0);
    about[index] = 1;
    // Turned by quaternions, step by step: Euler angles read back would fold a pitch past 90
    // degrees and send the spin back the way it came.
    auto done = std::make_shared<float>(0);
    engine::Tween::Value(
        GetObject(),
        {.from = 0,
         .to = rotationFactor,
         .time = time,
         .ease = engine::Ease::Linear,
         .unscaled = true,
         .onUpdate =
             [this, about, done](float turned) {
                 engine::Transform& t = GetTransform();
                 t.SetLocalRotation(t.LocalRotation() * engine::AngleAxis(turned - *done, about));
                 *done = turned;
             },
         .onComplete = [this] { RotateWithTween(); }});
}

#include "traffic/RotateTargetObject.h"

#include "engine/tween/Tween.h"

void RotateTargetObject::OnStart() {
    RotateWithTween();
}

void RotateTargetObject::RotateWithTween() {
    const int index = static_cast<int>(axis);
    if (index < 0 || index > 2) return;
    engine::Vec3 turn(0);
    turn[index] = rotationFactor;
    engine::Tween::RotateBy(GetObject(), {.rotation = turn,
                                          .time = time,
                                          .ease = engine::Ease::Linear,
                                          .local = true,
                                          .unscaled = true,
                                          .onComplete = [this] { RotateWithTween(); }});
}

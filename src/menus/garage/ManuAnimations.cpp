/*
 * Starts a tween that brings an object in from 3 units away to the place it has now. The position
 * is read at the call, so the object must already stand where it is to end up.
 */
#include "menus/garage/ManuAnimations.h"

#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float kOffset = 3;  // units from where the part comes to rest
constexpr float kSlideTime = 0.7f;

}  // namespace

void ManuAnimations::playAnimation(engine::Object& object, int animationDirection) {
    const engine::Vec3 at = object.GetTransform().Position();
    engine::TweenOptions slide{.time = kSlideTime, .ease = engine::Ease::InOutCubic};
    switch (animationDirection) {
        // Only the axis of the slide is set. An object resting at y = 2 starts from 5 with
        // direction 0 and from -1 with direction 1.
        case 0: slide.y = at.y + kOffset; break;
        case 1: slide.y = at.y - kOffset; break;
        case 2: slide.x = at.x + kOffset; break;
        case 3: slide.x = at.x - kOffset; break;
        // Moves just as direction 1 does; only the log line tells them apart.
        default: slide.y = at.y - kOffset; break;
    }
    if (animationDirection >= 0 && animationDirection <= 3)
        engine::log::Info("Animation direction: {}", animationDirection);
    else
        engine::log::Info("Animation direction: Default");
    engine::Tween::MoveFrom(object, slide);
}

/*
 * Schedules a one-shot pause of the target's tweens, skipped if the target is gone by then.
 */
#include "driving/hurdles/MoveHurdle.h"

#include "engine/tween/Tween.h"

void MoveHurdle::stopOnCompleteSingleIteration() {
    Invoke(duration + Delay, [this] {
        if (engine::Object* moving = target.Get()) engine::Tween::Pause(*moving);
    });
}

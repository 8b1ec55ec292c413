/*
 * Chains two linear tweens on its own local position, the second started by the first one's
 * completion, while OnLateFrame turns the camera to the target independently of them. Without a
 * middle stop neither tween runs, but the camera still turns.
 */
#include "driving/cameras/CameraAnimation.h"

#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

void CameraAnimation::OnEnable() {
    const engine::Object* mid = midCamera.Get();
    if (mid) {
        // The callback fires a step later, so it goes through a Ref and stops if the camera is
        // gone.
        engine::Ref<CameraAnimation> self(this);
        engine::Tween::MoveTo(
            GetObject(), {.position = mid->GetTransform().LocalPosition(),
                          .time = kStepTime,
                          .ease = engine::Ease::Linear,
                          .local = true,
                          .onComplete = [self] {
                              CameraAnimation* me = self.Get();
                              const engine::Object* last = me ? me->finalCamera.Get() : nullptr;
                              if (!last) return;
                              engine::Tween::MoveTo(
                                  me->GetObject(),
                                  {.position = last->GetTransform().LocalPosition(),
                                   .time = kStepTime,
                                   .ease = engine::Ease::Linear,
                                   .local = true});
                          }});
    }
    // Replaces the content's target at each enable.
    target = engine::World::Get().Find("EmptyBodyThief");
}

void CameraAnimation::OnLateFrame() {
    if (const engine::Object* t = target.Get()) GetTransform().LookAt(t->GetTransform().Position());
}

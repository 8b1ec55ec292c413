#include "driving/cameras/SmoothLookAt.h"

#include <algorithm>
#include <glm/gtx/quaternion.hpp>

#include "engine/scene/Time.h"

void SmoothLookAt::OnLateFrame() {
    const engine::Object* t = target.Get();
    if (!t) return;
    engine::Transform& me = GetTransform();
    engine::Vec3 towards = t->GetTransform().Position() - me.Position();
    if (glm::length(towards) <= 0) return;
    towards = glm::normalize(towards);
    if (smooth) {
        float share = std::clamp(engine::Time::DeltaTime() * damping, 0.0f, 1.0f);
        me.SetRotation(glm::slerp(me.Rotation(), engine::LookRotation(towards), share));
    } else {
        me.SetRotation(glm::rotation(-engine::kForward, towards));
    }
}

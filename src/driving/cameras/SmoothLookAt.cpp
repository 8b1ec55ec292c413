#include "driving/cameras/SmoothLookAt.h"

#include <algorithm>
#include <cmath>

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
        // The shortest turn that brings the back (-z) onto the target; about the up axis when
        // the target is straight ahead or straight behind.
        const engine::Vec3 back = -engine::kForward;
        engine::Vec3 axis = glm::cross(back, towards);
        if (glm::length(axis) < 1e-6f) axis = engine::kUp;
        float cosine = std::clamp(glm::dot(back, towards), -1.0f, 1.0f);
        me.SetRotation(engine::AngleAxis(std::acos(cosine) * engine::kRadToDeg, axis));
    }
}

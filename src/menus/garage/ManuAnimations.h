#pragma once
/// Slides a screen's part in from just off its place: from above (0), below (1), the right (2)
/// or the left (3); any other direction slides it up from below.

namespace engine {
class Object;
}

class ManuAnimations {
public:
    static void playAnimation(engine::Object& object, int animationDirection);
};

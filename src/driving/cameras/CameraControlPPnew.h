#pragma once
/// The chase camera's two shared limits: how far back and how high the rest camera may put it.
/// The camera buttons reset them, the camera zone, the nitro and the camera limit rays move them.

class CameraControlPPnew {
public:
    static constexpr float kDefaultHeight = 2.2f;
    static constexpr float kDefaultDistance = 5;

    static inline float height = kDefaultHeight;      // upper limit of the chase height
    static inline float distance = kDefaultDistance;  // upper limit of the chase distance
};

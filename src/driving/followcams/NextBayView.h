#pragma once
/// On a level of bays one after another: once a bay has been parked in and the next is armed,
/// the game holds while the view leaves the vehicle for the marker "Ball" over the next bay,
/// turns to it and rests there, then comes back to the vehicle and play goes on.
///
/// Set by content: follow (the view that leaves, on a camera of its own that is shown while the
/// game holds).

#include "driving/followcams/FollowCameras.h"
#include "engine/scene/Behaviour.h"

class NextBayView : public engine::Behaviour {
public:
    static constexpr float kAfterParking = 1;   // seconds of the "parked" sign before it leaves
    static constexpr float kTurnToBall = 1.5f;  // seconds the view swings round behind the ball
    static constexpr float kSwing = 40;         // degrees to the side of the ball it opens at
    static constexpr float kRestOnBall = 1.5f;
    static constexpr float kBallAbove = 4.6f;  // metres over the middle of the bay, above its arrow

    engine::Ref<SmoothFollowNew> follow;

private:
    void OnFrame() override;
    engine::Routine Show(int bay, int bays);

    int shown = 0;  // the first bay is the level's first goal and needs no showing
};

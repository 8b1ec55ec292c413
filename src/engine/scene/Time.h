#pragma once
/// Game time. A frame is always 1/60 s of real time; the physics step is 1/60 s of scaled time.

#include <cstdint>

namespace engine {

inline constexpr float kFrameSeconds = 1.0f / 60.0f;

class Time {
public:
    /// Scaled seconds of this frame: 1/60 times the time scale.
    static float DeltaTime() { return kFrameSeconds * timeScale; }
    static float UnscaledDeltaTime() { return kFrameSeconds; }
    static float TimeScale() { return timeScale; }
    static void SetTimeScale(float scale) { timeScale = scale < 0 ? 0 : scale; }
    /// Scaled seconds since launch.
    static double Now() { return scaledNow; }
    /// Real seconds since launch, counted in frames.
    static double RealNow() { return realNow; }
    static uint64_t FrameCount() { return frameCount; }

private:
    friend class World;
    static inline float timeScale = 1.0f;
    static inline double scaledNow = 0;
    static inline double realNow = 0;
    static inline uint64_t frameCount = 0;
};

}  // namespace engine

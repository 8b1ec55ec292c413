#pragma once
/// The one sound device of the process: the system's default output for the game, or a
/// loopback device that renders the mix into memory so that a test can listen to it.
/// Without a device every source still keeps time, in silence.

#include <vector>

namespace engine {

class AudioDevice {
public:
    /// Opens the default output. Returns false, once logged, when there is none.
    static bool Open();
    /// Opens a device that mixes only when asked, into stereo float samples.
    static bool OpenLoopback(int sampleRate);
    static void Close();
    static bool IsOpen();
    /// Frames per second of the open device (0 when closed).
    static int SampleRate();
    /// Mixes `frames` stereo frames of a loopback device, interleaved left and right.
    static std::vector<float> Render(int frames);
};

}  // namespace engine

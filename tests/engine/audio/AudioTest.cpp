/*
 * Builds clips from computed waves, pulls the mix out of a loopback device and measures it for
 * level, single tones and left-right balance. Two clocks run here: Render moves the device on by
 * the frames asked for, World's Step moves the game on, and a changed field such as mute needs a
 * Step before it can be heard. After a stop or a pause, kFade frames are rendered and thrown away
 * before silence is measured. The AudioWithoutDevice tests start with the device closed and count
 * time in world steps instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <numbers>
#include <tuple>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/AppEvents.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

constexpr int kRate = 48000;
// 4800 frames. A tone at a multiple of 10 Hz makes a whole number of cycles in them, so Strength
// reads it without leakage into the others: 440 Hz turns 44 times, 660 Hz 66 times.
constexpr int kTenthOfASecond = kRate / 10;
// About three steps of a 16-bit sample (1 / 32767 is roughly 3e-5), so rounding noise still passes
// as silence.
constexpr float kSilence = 1e-4f;
// The mixer fades a stopped or paused sound out over a few milliseconds, so that it never clicks.
constexpr int kFade = kRate / 100;

std::shared_ptr<AudioClip> Sine(float hertz, float seconds, float amplitude = 0.5f) {
    std::vector<float> samples(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * std::sin(2 * std::numbers::pi_v<float> * hertz * i / kRate);
    return AudioClip::FromSamples("sine", std::move(samples), kRate);
}

// Takes the sign of a full-scale sine, with zero counted as positive, so each sample is 1 or -1.
// No other wave within full scale is louder, which is what the clipping test needs.
std::shared_ptr<AudioClip> Square(float hertz, float seconds) {
    auto clip = Sine(hertz, seconds, 1);
    std::vector<float> samples = clip->Samples();
    for (float& s : samples) s = s >= 0 ? 1.0f : -1.0f;
    return AudioClip::FromSamples("square", std::move(samples), kRate);
}

// Sums over both channels in double, as thousands of small squares would lose precision in a
// float. An empty mix gives 0 rather than 0 / 0.
float Rms(const std::vector<float>& mix) {
    double sum = 0;
    for (float s : mix) sum += double(s) * s;
    return mix.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / mix.size()));
}

float Peak(const std::vector<float>& mix) {
    float peak = 0;
    for (float s : mix) peak = std::max(peak, std::abs(s));
    return peak;
}

/// How strongly one frequency sounds in the left channel (Goertzel), as an amplitude.
float Strength(const std::vector<float>& mix, float hertz) {
    // The mix is interleaved stereo: a frame is two floats, with the left one at the even index.
    const size_t frames = mix.size() / 2;
    const double w = 2 * std::numbers::pi * hertz / kRate;
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < frames; ++i) {
        // Each step needs just the two results before it, so one frequency is measured without a
        // whole transform.
        double s = mix[2 * i] + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    // Rounding can push a power near zero slightly below it, and the square root would then give
    // NaN; hence the max on the next line. A tone of amplitude A over N frames comes out with
    // magnitude A * N / 2, so 2 / N brings A back: 0.5 over 4800 frames gives 1200, then 0.5
    // again.
    double power = s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
    return static_cast<float>(2 * std::sqrt(std::max(power, 0.0)) / frames);
}

/// How loud the left and the right channel are.
std::pair<float, float> Sides(const std::vector<float>& mix) {
    float left = 0, right = 0;
    // Sums, not averages: the results are meant to be compared with each other, not with a fixed
    // level.
    for (size_t i = 0; i + 1 < mix.size(); i += 2) {
        left += std::abs(mix[i]);
        right += std::abs(mix[i + 1]);
    }
    return {left, right};
}

AudioSource& NewSource(const std::shared_ptr<AudioClip>& clip, bool loop = false) {
    auto& source = World::Get().CreateObject("Speaker").Add<AudioSource>();
    source.clip = clip;
    source.loop = loop;
    return source;
}

class AudioTest : public testing::Test {
protected:
    // A fatal failure here makes googletest skip the test's body, so no test measures a device
    // that failed to open.
    void SetUp() override { ASSERT_TRUE(AudioDevice::OpenLoopback(kRate)); }
    // The tests without a device run in the same process and assert that none is open.
    void TearDown() override { AudioDevice::Close(); }
};

TEST_F(AudioTest, APlayingSourceSoundsUntilStopped) {
    auto& source = NewSource(Sine(440, 1));
    EXPECT_LT(Peak(AudioDevice::Render(kTenthOfASecond)), kSilence);

    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    auto mix = AudioDevice::Render(kTenthOfASecond);
    EXPECT_GT(Rms(mix), 0.1f);
    EXPECT_GT(Strength(mix, 440), 0.2f);

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    // The tail of the fade would fail the silence check, so these 480 frames (10 ms) are dropped.
    AudioDevice::Render(kFade);
    EXPECT_LT(Peak(AudioDevice::Render(kTenthOfASecond)), kSilence);
}

TEST_F(AudioTest, AClipThatEndsStopsPlayingAndALoopGoesOn) {
    // 0.05 s holds 22 whole cycles of 440 Hz, and 33 of the 660 Hz below, so the loop joins end to
    // start without a jump.
    auto& once = NewSource(Sine(440, 0.05f));
    auto& looped = NewSource(Sine(660, 0.05f), true);
    once.Play();
    looped.Play();
    auto mix = AudioDevice::Render(kTenthOfASecond * 3);
    World::Get().Step();
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
    // Two floats a frame make this the last 4800 frames, from 0.2 s to 0.3 s, well after the
    // single clip ran out at 0.05 s.
    std::vector<float> late(mix.end() - std::ptrdiff_t{kTenthOfASecond} * 2, mix.end());
    EXPECT_LT(Strength(late, 440), 0.01f);
    EXPECT_GT(Strength(late, 660), 0.2f);
}

TEST_F(AudioTest, ListenerAndSourceSwitchesSilenceAndGiveTheSoundBack) {
    struct Case {
        const char* name;
        // Called with true to silence the source and with false to undo it.
        std::function<void(AudioSource&, bool)> silence;
    };
    const Case cases[] = {
        {"listener volume 0", [](AudioSource&, bool on) { AudioListener::SetVolume(on ? 0 : 1); }},
        {"listener pause", [](AudioSource&, bool on) { AudioListener::SetPause(on); }},
        {"mute", [](AudioSource& s, bool on) { s.mute = on; }},
        {"source pause", [](AudioSource& s, bool on) { on ? s.Pause() : s.UnPause(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& source = NewSource(Sine(440, 1), true);
        source.Play();
        // One second outlasts the 0.22 s rendered in this round, so the one-shot is still there to
        // be heard even if a switch lets time run on while silent.
        source.PlayOneShot(Sine(880, 1));
        c.silence(source, true);
        World::Get().Step();  // fields such as mute reach the device once a frame
        AudioDevice::Render(kFade);
        EXPECT_LT(Peak(AudioDevice::Render(kTenthOfASecond)), kSilence);

        c.silence(source, false);
        World::Get().Step();
        AudioDevice::Render(kFade);
        auto mix = AudioDevice::Render(kTenthOfASecond);
        EXPECT_GT(Strength(mix, 440), 0.2f);
        EXPECT_GT(Strength(mix, 880), 0.2f);
        EXPECT_TRUE(source.IsPlaying());
        // Ends both tones and their fade, so that the next case starts from silence.
        source.Stop();
        AudioDevice::Render(kFade);
    }
}

TEST_F(AudioTest, PausedListenerHoldsSoundsStartedMeanwhile) {
    auto& source = NewSource(Sine(440, 1));
    AudioListener::SetPause(true);
    source.Play();
    source.PlayOneShot(Sine(880, 1));
    // No fade is dropped first: nothing had begun to sound when the pause was set.
    EXPECT_LT(Peak(AudioDevice::Render(kTenthOfASecond)), kSilence);
    AudioListener::SetPause(false);
    auto mix = AudioDevice::Render(kTenthOfASecond);
    EXPECT_GT(Strength(mix, 440), 0.2f);
    EXPECT_GT(Strength(mix, 880), 0.2f);
}

TEST_F(AudioTest, TheAppInTheBackgroundIsSilentAndComesBackWhereItWas) {
    auto& source = NewSource(Sine(440, 1), true);
    source.Play();
    AudioDevice::Render(kTenthOfASecond);
    AppEvents::Pause();
    AudioDevice::Render(kFade);
    EXPECT_LT(Peak(AudioDevice::Render(kTenthOfASecond)), kSilence);
    EXPECT_FALSE(AudioListener::Paused());  // the game's own pause is its own
    AppEvents::Resume();
    // These frames count as played. The expected time is 0.1 s before the pause, 0.01 s here and
    // 0.1 s below, 0.21 s in all; with the 0.11 s spent in the background it would be 0.32 s.
    AudioDevice::Render(kFade);
    EXPECT_GT(Strength(AudioDevice::Render(kTenthOfASecond), 440), 0.2f);
    // It played before and after; the time in the background does not count.
    EXPECT_NEAR(source.PlaybackTime(), 0.2f + kFade / float(kRate), 0.005f);
}

TEST_F(AudioTest, OneShotsMixOverALoopWithoutStoppingIt) {
    auto& source = NewSource(Sine(300, 0.5f), true);
    source.Play();
    source.PlayOneShot(Sine(1200, 0.1f));
    source.PlayOneShot(Sine(2000, 0.1f), 0.5f);
    auto during = AudioDevice::Render(kTenthOfASecond);
    EXPECT_GT(Strength(during, 300), 0.2f);
    EXPECT_GT(Strength(during, 1200), 0.2f);
    EXPECT_NEAR(Strength(during, 2000), Strength(during, 1200) / 2, 0.05f);

    // The one-shots are as long as the render above, so 0.05 s more clears whatever is left of
    // them.
    AudioDevice::Render(kTenthOfASecond / 2);
    World::Get().Step();
    auto after = AudioDevice::Render(kTenthOfASecond);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_GT(Strength(after, 300), 0.2f);
    EXPECT_LT(Strength(after, 1200), 0.01f);

    source.Stop();  // takes the one-shots with it
    // A one-shot on a source whose own clip is stopped must obey Stop as well.
    source.PlayOneShot(Sine(1200, 1));
    source.Stop();
    AudioDevice::Render(kFade);
    EXPECT_LT(Peak(AudioDevice::Render(kTenthOfASecond)), kSilence);
}

TEST_F(AudioTest, ManyLoudSoundsAtOnceNeverClip) {
    auto& loop = NewSource(Square(110, 1), true);
    loop.Play();
    // With the loop and the other source this makes ten full-scale squares, which could add up to
    // 10 if they were simply summed.
    for (int i = 0; i < 8; ++i) loop.PlayOneShot(Square(220.0f * (i + 1), 1));
    auto& other = NewSource(Square(330, 1), true);
    other.Play();
    auto mix = AudioDevice::Render(kRate / 2);
    EXPECT_LE(Peak(mix), 1.0f);
    EXPECT_GT(Rms(mix), 0.2f);  // limited, not silenced
}

TEST_F(AudioTest, ASpatialSourceSoundsFromItsSide) {
    auto& source = NewSource(Sine(440, 1), true);
    source.spatialBlend = 1;
    source.minDistance = 5;
    AudioListener::SetPose({0, 0, 0}, kForward);
    source.GetTransform().SetPosition({3, 0, 0});  // to the right
    source.Play();
    World::Get().Step();
    // Dropped, so that the measurement starts after the new position has taken hold.
    AudioDevice::Render(kTenthOfASecond);
    auto [left, right] = Sides(AudioDevice::Render(kTenthOfASecond));
    EXPECT_GT(right, 2 * left);

    // Only the listener turns; the source stays at x = 3.
    AudioListener::SetPose({0, 0, 0}, -kForward);  // turned round, it is on the left
    World::Get().Step();
    AudioDevice::Render(kTenthOfASecond);
    std::tie(left, right) = Sides(AudioDevice::Render(kTenthOfASecond));
    EXPECT_GT(left, 2 * right);
}

TEST(AudioClip, HoldsSamplesInSixteenBitsClampedToFullScale) {
    // Includes both ends of the range and values past them: 1.5 must come back as 1 and -3 as -1,
    // within one 16-bit step.
    const std::vector<float> made{0, 0.5f, -0.25f, 1, -1, 1.5f, -3};
    const std::vector<float> held = AudioClip::FromSamples("steps", made, kRate, 2)->Samples();
    ASSERT_EQ(held.size(), made.size());
    for (size_t i = 0; i < made.size(); ++i)
        EXPECT_NEAR(held[i], std::clamp(made[i], -1.0f, 1.0f), 1.0f / 32767) << i;
}

TEST(AudioWithoutDevice, SourcesKeepTimeInSilence) {
    ASSERT_FALSE(AudioDevice::IsOpen());
    auto& source = NewSource(Sine(440, 0.5f));
    auto& looped = NewSource(Sine(440, 0.5f), true);
    source.Play();
    looped.Play();
    source.PlayOneShot(Sine(880, 0.1f));
    for (int frame = 0; frame < 15; ++frame) World::Get().Step();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.PlaybackTime(), 0.25f, 0.02f);
    // 45 steps in all, 0.75 s at 60 a second: past the end of the 0.5 s clip, while the loop has
    // wrapped round.
    for (int frame = 0; frame < 30; ++frame) World::Get().Step();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
    // Playing without a device must not have made a buffer for the clip.
    EXPECT_EQ(source.clip->BufferId(), 0u);
}

TEST(AudioWithoutDevice, ALoopStartedBeforeTheDeviceSoundsOnceItComes) {
    auto& source = NewSource(Sine(440, 1), true);
    source.Play();
    for (int frame = 0; frame < 30; ++frame) World::Get().Step();
    ASSERT_TRUE(AudioDevice::OpenLoopback(kRate));
    // Hands the loop that is already running to the new device. The tolerance below is less than
    // one step of 1/60 s, so this step must not add its own time to what Render plays.
    World::Get().Step();
    EXPECT_GT(Strength(AudioDevice::Render(kTenthOfASecond), 440), 0.2f);
    EXPECT_NEAR(source.PlaybackTime(), 0.5f + 0.1f, 0.01f);  // half a second kept in silence
    AudioDevice::Close();
}

}  // namespace

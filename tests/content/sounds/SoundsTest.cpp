/*
 * Measures the game's generated clips as plain sample values: level, offset, channels, length and
 * how they begin and end. The clip test takes every name the sound table lists and holds loops and
 * single sounds to different rules, with one helper giving the peak and another the step that is
 * ordinary within a clip. The last test plays many of them together through a loopback device and
 * applies the same peak measure to the mix.
 */
#include "content/sounds/Sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/sounds/Effects.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

using content::Sounds;

namespace {

// Bounds for the peak of a single clip, on a scale where 1 is full level.
constexpr float kHeadroom = 0.9f;
constexpr float kAudible = 0.1f;
constexpr double kOffset = 0.005;

// Takes the absolute value, so a deep negative swing counts as well. No samples give 0, which
// fails the audible bound.
float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

/// The largest step between neighbouring samples that the clip takes in 99 of 100 places.
float TypicalStep(const std::vector<float>& samples, int channels) {
    std::vector<float> steps;
    // Channels are interleaved, so the neighbour of a sample lies `channels` places back: in
    // stereo, sample 5 is compared with sample 3. The clip needs more than one frame.
    for (size_t i = channels; i < samples.size(); ++i)
        steps.push_back(std::abs(samples[i] - samples[i - channels]));
    // Puts just the wanted step in its sorted place: of 200 steps that is index 198, so a single
    // harsh jump does not raise the result.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    return steps[steps.size() * 99 / 100];
}

TEST(Sounds, EveryClipIsMadeOnceAudibleUnclippedAndWithoutClicks) {
    ASSERT_GE(Sounds::Names().size(), 28u);
    for (const std::string& name : Sounds::Names()) {
        SCOPED_TRACE(name);
        auto clip = Sounds::Get(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(Sounds::Get(name), clip);  // shared, not made again
        const auto& samples = clip->Samples();
        const int channels = clip->Channels();
        EXPECT_LE(Peak(samples), kHeadroom);
        EXPECT_GE(Peak(samples), kAudible);
        // Each channel is summed alone, as opposite offsets in two channels would cancel out in a
        // common sum.
        for (int c = 0; c < channels; ++c) {
            // No offset: it would thump whenever the sound is cut short.
            double sum = 0;
            for (size_t i = c; i < samples.size(); i += channels) sum += samples[i];
            const size_t frames = samples.size() / channels;
            EXPECT_LT(std::abs(sum / double(frames)), kOffset);
        }
        if (name.ends_with("Music")) {
            EXPECT_EQ(channels, 2);
            EXPECT_GE(clip->Length(), 20.0f);
            EXPECT_LE(clip->Length(), 40.0f);
        } else {
            EXPECT_EQ(channels, 1);  // so that it can be placed in the world
            EXPECT_LE(clip->Length(), 5.0f);
        }
        if (Sounds::IsLoop(name)) {
            // Played round, the step from the last sample to the first is an ordinary one.
            const float typical = TypicalStep(samples, channels);
            for (int c = 0; c < channels; ++c)
                EXPECT_LE(std::abs(samples[c] - samples[samples.size() - channels + c]), typical);
        } else {
            // A sound that is not looped has to start and end near zero, or the jump from or to
            // silence would click.
            EXPECT_LT(std::abs(samples.front()), 1e-3f);
            EXPECT_LT(std::abs(samples.back()), 1e-3f);
        }
    }
}

TEST(Sounds, TheSameRecipeGivesTheSameSamples) {
    using namespace content::effects;
    // Compared sample for sample, so any noise in a recipe has to come out the same on each call.
    for (auto recipe : {Applause, VehicleCrash, Engine, Skid, Fireworks})
        EXPECT_EQ(recipe(), recipe());
    EXPECT_EQ(PoliceRadio(1), PoliceRadio(1));
    EXPECT_NE(PoliceRadio(0), PoliceRadio(1));
}

TEST(Sounds, AnUnknownNameGivesNothingAndSaysSo) {
    // The count keeps running across tests, so the difference is checked and not the total.
    int errors = engine::log::ErrorCount();
    EXPECT_EQ(Sounds::Get("trumpet"), nullptr);
    EXPECT_EQ(engine::log::ErrorCount(), errors + 1);
    EXPECT_FALSE(Sounds::IsLoop("trumpet"));
}

TEST(Sounds, TheLoudestMomentOfTheGameDoesNotClip) {
    ASSERT_TRUE(engine::AudioDevice::OpenLoopback(44100));
    auto loop = [](const char* name, float pitch) {
        auto& source = engine::World::Get().CreateObject(name).Add<engine::AudioSource>();
        source.clip = Sounds::Get(name);
        source.loop = true;
        source.pitch = pitch;
        source.Play();
        return &source;
    };
    loop("drivingMusic", 1);
    loop("engine", 2.5f);  // revving hard
    loop("skid", 1);
    auto* effects = loop("policeSiren", 1);
    // These play on top of the siren on one source, which makes nine sounds at once with the four
    // loops.
    for (const char* shot : {"vehicleCrash", "explosion", "horn", "applause", "fireworks"})
        effects->PlayOneShot(Sounds::Get(shot));
    auto mix = engine::AudioDevice::Render(44100);
    EXPECT_LE(Peak(mix), 1.0f);
    // A silent mix would pass the check above; this one shows that the sounds really are in it.
    EXPECT_GT(Peak(mix), 0.5f);
}

}  // namespace

/*
 * Holds a table of recipes, each a name with a function that synthesises its samples, and turns a
 * recipe into a shared clip on first request. Get looks first among the finished clips, then for
 * the recipe, then takes the samples from a background task if one was started, or makes them on
 * the spot. PrepareInBackground saves waiting only if it runs before the first Get of the music.
 * The tables of clips and tasks have no lock, so both calls belong on one thread.
 */
#include "content/sounds/Sounds.h"

#include <functional>
#include <future>
#include <map>

#include "content/sounds/Effects.h"
#include "content/sounds/Music.h"
#include "engine/platform/Log.h"

namespace content {
namespace {

constexpr float kMusicPeak = 0.5f;  // under the effects, which play over it

music::Song MenuSong() {
    music::Song song;
    song.beatsPerMinute = 110;
    song.feel = music::Feel::Calm;
    song.seed = 7;
    song.chords = "C G Am F C G Am G F G Em Am F G C C";
    // Sixteen bars to match the sixteen chords, with four beats in each, such as 1 + 1 + 1.5 + .5
    // in the first. The G5 and D5 that end the last bar lead back into the opening E5.
    song.tune =
        "E5 1 G5 1 C6 1.5 B5 .5 | D6 1 B5 1 G5 2 | A5 1 C6 1 E6 1 D6 .5 C6 .5 | "
        "A5 1.5 G5 .5 F5 1 E5 1 | E5 1 G5 1 C6 1.5 D6 .5 | E6 1 D6 1 B5 2 | "
        "C6 1 A5 1 E5 1 A5 1 | G5 3 r 1 | F5 .5 A5 .5 C6 1 C6 .5 D6 .5 C6 1 | "
        "B5 .5 G5 .5 D6 1 D6 .5 E6 .5 D6 1 | B5 1 G5 1 E5 1 G5 1 | A5 2 C6 1 E6 1 | "
        "F6 1 E6 1 D6 1 C6 1 | D6 1.5 B5 .5 G5 1 B5 1 | C6 4 | r 2 G5 1 D5 1";
    return song;
}

music::Song DrivingSong() {
    music::Song song;
    song.beatsPerMinute = 128;
    song.feel = music::Feel::Drive;
    song.seed = 11;
    song.chords = "Em C G D Em C G D C D Em Em C D B Em";
    // Again sixteen bars of four beats for sixteen chords: 64 beats at 128 a minute make a loop of
    // 30 seconds.
    song.tune =
        "E5 .5 E5 .5 G5 .5 B5 1 A5 .5 G5 1 | E5 .5 G5 .5 C6 1 B5 .5 A5 .5 G5 1 | "
        "D5 .5 G5 .5 B5 1 D6 1 B5 1 | A5 1.5 F#5 .5 D5 2 | "
        "E5 .5 E5 .5 G5 .5 B5 1 A5 .5 G5 1 | C6 .5 B5 .5 C6 1 E6 1 C6 1 | "
        "B5 .5 A5 .5 G5 1 D6 1 B5 1 | A5 3 r 1 | E6 1 D6 .5 C6 .5 G5 1 C6 1 | "
        "D6 1 C6 .5 B5 .5 A5 1 D6 1 | B5 1.5 G5 .5 E5 1 G5 1 | B5 2 r 1 B5 .5 C6 .5 | "
        "E6 1 C6 1 G5 1 E6 1 | F#6 1 D6 1 A5 1 F#6 1 | D#6 1 B5 1 F#5 1 A5 1 | "
        "G5 1 F#5 1 E5 2";
    return song;
}

struct Recipe {
    std::string name;
    bool loop;
    // Must match how make lays out its samples; 2 also marks the clip for making in the
    // background.
    int channels;
    // Runs on another thread for the music, so it must not touch shared state.
    std::function<synth::Buffer()> make;
};

const std::vector<Recipe>& Recipes() {
    using namespace effects;
    // Never changed once built, so pointers to its entries stay good.
    static const std::vector<Recipe> recipes = {
        {"buttonClick", false, 1, ButtonClick},
        {"popup", false, 1, Popup},
        {"coinsAdded", false, 1, CoinsAdded},
        {"coinsDeducted", false, 1, CoinsDeducted},
        {"nextStop", false, 1, NextStop},
        {"wait", false, 1, Wait},
        {"levelSuccess", false, 1, LevelSuccess},
        {"levelFail", false, 1, LevelFail},
        {"applause", false, 1, Applause},
        {"vehicleCrash", false, 1, VehicleCrash},
        {"waterSplash", false, 1, WaterSplash},
        {"shout", false, 1, Shout},
        {"explosion", false, 1, Explosion},
        {"missileExplosion", false, 1, MissileExplosion},
        {"rocket", false, 1, Rocket},
        {"fireworks", false, 1, Fireworks},
        {"policeRadio1", false, 1, [] { return PoliceRadio(0); }},
        {"policeRadio2", false, 1, [] { return PoliceRadio(1); }},
        {"policeRadio3", false, 1, [] { return PoliceRadio(2); }},
        {"indicatorStart", false, 1, IndicatorStart},
        {"horn", false, 1, Horn},
        {"policeSiren", true, 1, PoliceSiren},
        {"engine", true, 1, Engine},
        {"skid", true, 1, Skid},
        {"rain", true, 1, Rain},
        {"indicator", true, 1, Indicator},
        {"reverseBeeper", true, 1, ReverseBeeper},
        {"menuMusic", true, 2, [] { return music::Render(MenuSong(), kMusicPeak); }},
        {"drivingMusic", true, 2, [] { return music::Render(DrivingSong(), kMusicPeak); }},
    };
    return recipes;
}

// The clips being made on threads of their own. Only the start-up and Get, on the game's own
// thread, touch the table; the threads only make samples.
std::map<std::string, std::future<synth::Buffer>, std::less<>>& InTheMaking() {
    // A future from std::async waits for its task when destroyed, so a piece nobody asked for can
    // hold up the program's exit until it is done.
    static std::map<std::string, std::future<synth::Buffer>, std::less<>> making;
    return making;
}

// Null for an unknown name; otherwise a pointer into the static table, which the caller must not
// free.
const Recipe* Find(std::string_view name) {
    for (const Recipe& r : Recipes())
        if (r.name == name) return &r;
    return nullptr;
}

}  // namespace

std::shared_ptr<engine::AudioClip> Sounds::Get(std::string_view name) {
    static std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    const Recipe* recipe = Find(name);
    if (!recipe) {
        engine::log::Error("no sound named {}", name);
        return nullptr;
    }
    synth::Buffer samples;
    if (auto it = InTheMaking().find(name); it != InTheMaking().end()) {
        // Waits here if the thread is still at work.
        samples = it->second.get();
        // A future gives its result only once, so the spent entry has to go.
        InTheMaking().erase(it);
    } else {
        samples = recipe->make();
    }
    auto clip = engine::AudioClip::FromSamples(recipe->name, std::move(samples), synth::kRate,
                                               recipe->channels);
    // The table keeps a reference of its own, so a clip lives on after its last player lets go.
    made.emplace(recipe->name, clip);
    return clip;
}

// An unknown name gives false without a log line, just as a one-shot does.
bool Sounds::IsLoop(std::string_view name) {
    const Recipe* recipe = Find(name);
    return recipe && recipe->loop;
}

const std::vector<std::string>& Sounds::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Recipe& r : Recipes()) all.push_back(r.name);
        return all;
    }();
    return names;
}

// Skips a piece whose task is still unclaimed, but does not look among Get's finished clips.
void Sounds::PrepareInBackground() {
    // The music is the only stereo in the catalogue, and the only clip that takes a moment.
    for (const Recipe& r : Recipes())
        if (r.channels == 2 && !InTheMaking().contains(r.name))
            InTheMaking().emplace(r.name, std::async(std::launch::async, r.make));
}

// Goes through Get, so music already started in the background is waited for, not made twice.
void Sounds::PrepareAll() {
    for (const std::string& name : Names()) Get(name);
}

}  // namespace content

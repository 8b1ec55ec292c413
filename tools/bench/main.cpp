// bench: the game's speed and memory on the heaviest stretch of each world, loaded through the
// menus as the game loads it and driven by the autopilot with the HUD, minimap, traffic, weather
// and shadows on. It times launch to the first picture, a tap on an episode to the level's first
// picture, each frame's step and picture, the menu at rest, and the memory the process holds
// over many level loads. Headless unless --window.

#include <sys/resource.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "autopilot/Autopilot.h"
#include "content/scenes/Traffic.h"
#include "core/Constants.h"
#include "engine/platform/WindowEvents.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "playtest/Runner.h"
#include "playtest/Script.h"

namespace {

using Clock = std::chrono::steady_clock;

/// The heaviest stretch of each world: the winter level with the most along its road (stops,
/// riders, obstacles), the summer one with the most of them where it rains, and the town ride
/// that starts in the lit main street and crosses the side street at the traffic lights.
struct Stretch {
    const char* world;
    int episode;
    int level;
};
constexpr Stretch kStretches[] = {{"winter", 1, 12}, {"summer", 2, 12}, {"town", 3, 8}};

constexpr const char* kRasteriserThreads = "8";
constexpr double kIdleSeconds = 5;    // of the dashboard at rest, paced as the game runs
constexpr double kHiddenSeconds = 1;  // of a hidden window

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}
double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

/// Median, 99th percentile and worst of a run of times, in milliseconds.
std::string Summary(std::vector<double> times) {
    if (times.empty()) return "no frames";
    std::sort(times.begin(), times.end());
    auto at = [&](double share) { return times[size_t(share * double(times.size() - 1))]; };
    char line[120];
    std::snprintf(line, sizeof line, "median %.2f ms, p99 %.2f ms, max %.2f ms", at(0.5), at(0.99),
                  times.back());
    return line;
}

bool Run(playtest::Runner& runner, const std::string& script) {
    auto commands = playtest::ParseScript(script, nullptr);
    return commands && runner.Run(*commands);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

/// What the process holds now, in megabytes.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Runs the game's own paced loop until `done` holds after a picture, or `limit` seconds pass.
/// Returns the seconds it took, or a negative number when `done` never held.
template <class Done>
double Paced(app::Game& game, double limit, Done done) {
    Clock::time_point start = Clock::now();
    while (Seconds(Clock::now() - start) < limit) {
        int before = game.Pictures();
        if (!game.Tick()) return -1;
        if (game.Pictures() > before && done()) return Seconds(Clock::now() - start);
    }
    return -1;
}

/// One stepped frame of a timed drive, kept out of line so that a profiler can count it alone
/// (`valgrind --tool=callgrind --toggle-collect='*TimedStep*'`).
[[gnu::noinline]] void TimedStep(app::Game& game) {
    game.Step();
}

/// The share of a core the game takes, and the pictures it draws, running its own paced loop
/// for kIdleSeconds with nothing touched.
struct Rest {
    double share;
    int pictures;
};
Rest AtRest(app::Game& game) {
    const double cpu = CpuSeconds();
    const int pictures = game.Pictures();
    Paced(game, kIdleSeconds, [] { return false; });
    return {(CpuSeconds() - cpu) / kIdleSeconds, game.Pictures() - pictures};
}

int Fail(const char* what, const playtest::Runner& runner) {
    std::fprintf(stderr, "bench: %s: %s\n", what, runner.Failure().c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The figures are for a software rasteriser on eight cores unless told otherwise.
    setenv("LP_NUM_THREADS", kRasteriserThreads, 0);
    CLI::App parser{"bench: the game's speed and memory on each world's heaviest stretch"};
    app::Options options;
    options.seed = 1;
    std::string size, menus, world = "all";
    bool window = false, draw = true;
    float seconds = 20;
    int vehicle = 1, loads = 50, level = 0;
    app::AddGameOptions(parser, options, size, menus);
    parser.add_flag("--window", window, "Draw into a real window instead of offscreen");
    parser.add_flag("!--no-draw", draw, "Step the drives without drawing them, as for profiling");
    parser.add_option("--world", world, "The world to drive: winter, summer, town or all")
        ->check(CLI::IsMember({"winter", "summer", "town", "all"}));
    parser.add_option("--level", level, "A level of that world instead of its heaviest")
        ->check(CLI::Range(1, 12));
    parser.add_option("--traffic", content::trafficDensity, "Times the usual traffic")
        ->check(CLI::Range(1, 8));
    parser.add_option("--seconds", seconds, "Seconds of driving to time in each world")
        ->check(CLI::PositiveNumber);
    parser.add_option("--loads", loads, "Level loads to watch the memory over")
        ->check(CLI::Range(2, 1000));
    parser.add_option("--vehicle", vehicle, "The vehicle, 1 to 5")->check(CLI::Range(1, 5));
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return parser.exit(e);
    }
    if (auto error = app::FinishGameOptions(options, size, menus)) {
        std::fprintf(stderr, "bench: %s\n", error->c_str());
        return 2;
    }
    if (options.dataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return 2;
        options.dataDir = pattern;
    }
    std::vector<Stretch> stretches;
    for (Stretch s : kStretches)
        if (world == "all" || world == s.world) {
            if (level) s.level = level;
            stretches.push_back(s);
        }

    app::Game game;
    app::Game::Settings settings;
    settings.options = options;
    settings.headless = !window;
    settings.recordLinks = true;
    Clock::time_point launch = Clock::now();
    if (auto error = game.Start(settings)) {
        std::fprintf(stderr, "bench: %s\n", error->c_str());
        return 1;
    }
    engine::World& w = engine::World::Get();
    double firstPicture = Paced(game, 30, [] { return true; });
    if (firstPicture < 0) return 1;
    firstPicture = Seconds(Clock::now() - launch);
    playtest::Runner runner(game, options.seed, false);
    if (!Run(runner, "until scene UIDashboard 30\n")) return Fail("the game did not start", runner);
    double toDashboard = Seconds(Clock::now() - launch);

    // Through the age gate and the consent to the dashboard at rest, then into the episodes
    // and a tap on the first.
    if (!Run(runner,
             "until visible AgeVerification\ntap DayInput\ntype 21\ntap MonthInput\ntype 9\n"
             "tap YearInput\ntype 1988\ntap ConfirmAge\nwait 3\ntap? ConsentAccept\n"))
        return Fail("the age gate and the consent did not pass", runner);
    // The dashboard at rest, paced as the game runs it: it sleeps between frames, but its
    // backdrop glides and its Play button pulses, so it draws.
    const Rest dashboard = AtRest(game);
    // A hidden window draws nothing until it is shown again.
    int pictures = game.Pictures();
    engine::QueueWindowShown(false);
    Paced(game, kHiddenSeconds, [] { return false; });
    int hiddenPictures = game.Pictures() - pictures;
    engine::QueueWindowShown(true);
    if (Paced(game, 1, [] { return true; }) < 0) return 1;

    if (!Run(runner,
             "tap? AdClose\ntap Play\nuntil scene MenusScene\ntap nextBtnFromSelection\n"
             "expect state EPISODEMENU\ntap? AdClose\n"))
        return Fail("the episodes did not open", runner);
    // A menu with nothing moving draws no new pictures.
    const Rest episodes = AtRest(game);
    Clock::time_point tap = Clock::now();
    if (!Run(runner, "tap Episode1\n")) return Fail("no episode to tap", runner);
    double tapToPicture =
        Paced(game, 30, [&] { return w.ActiveScene() == Constants::SCENE_EPISODE1; });
    if (tapToPicture < 0) return Fail("the level did not open", runner);
    tapToPicture = Seconds(Clock::now() - tap);

    std::printf("bench: %dx%d %s, traffic x%d, vehicle %d, LP_NUM_THREADS=%s\n", options.width,
                options.height, window ? "window" : "offscreen", content::trafficDensity, vehicle,
                getenv("LP_NUM_THREADS"));
    std::printf("launch to first picture: %.2f s\n", firstPicture);
    std::printf("launch to dashboard: %.2f s\n", toDashboard);
    std::printf("tap on an episode to first picture: %.2f s\n", tapToPicture);
    std::printf("dashboard at rest: %.0f %% of a core, %d pictures in %.0f s\n",
                dashboard.share * 100, dashboard.pictures, kIdleSeconds);
    std::printf("menu at rest: %.0f %% of a core, %d pictures in %.0f s\n", episodes.share * 100,
                episodes.pictures, kIdleSeconds);
    std::printf("hidden window: %d pictures in %.0f s\n", hiddenPictures, kHiddenSeconds);

    // Each world's heaviest stretch, driven twice from its start: every frame stepped and drawn,
    // as the game does, then stepped only, since the drawing's threads would slow the steps.
    for (const Stretch& s : stretches) {
        const std::string load = "level " + std::to_string(s.episode) + " " +
                                 std::to_string(s.level) + " " + std::to_string(vehicle) + "\n";
        std::vector<double> steps, draws, frames;
        double triangles = 0, shadowTriangles = 0, drawCalls = 0, drawCpu = 0;
        const int count = int(seconds * 60);
        for (bool drawn : {true, false}) {
            if (drawn && !draw) continue;
            if (!Run(runner, load)) return Fail("the level did not load", runner);
            autopilot::Autopilot pilot(game);
            const double cpuBefore = CpuSeconds();
            for (int i = 0; i < count; ++i) {
                if (window && !game.PumpEvents()) break;
                pilot.Act();
                Clock::time_point a = Clock::now();
                TimedStep(game);
                Clock::time_point b = Clock::now();
                if (!drawn) {
                    steps.push_back(Milliseconds(b - a));
                    continue;
                }
                game.Draw();
                Clock::time_point c = Clock::now();
                draws.push_back(Milliseconds(c - b));
                frames.push_back(Milliseconds(c - a));
                triangles += game.DrawStats().triangles;
                shadowTriangles += game.DrawStats().shadowTriangles;
                drawCalls += game.DrawStats().drawCalls;
            }
            if (drawn) drawCpu = CpuSeconds() - cpuBefore;
            pilot.LetGo();
        }
        std::printf("%s: episode %d level %d, %zu frames", s.world, s.episode, s.level,
                    steps.size());
        if (draw) {
            const double n = double(frames.size());
            std::printf(
                ", %.0f triangles and %.0f draw calls a picture, %.0f triangles in the "
                "shadow map, %.1f ms of CPU a frame",
                triangles / n, drawCalls / n, shadowTriangles / n, drawCpu * 1000 / n);
        }
        std::printf("\n");
        if (draw) {
            std::printf("%s frame: %s\n", s.world, Summary(frames).c_str());
            std::printf("%s draw: %s\n", s.world, Summary(draws).c_str());
        }
        std::printf("%s step without drawing: %s\n", s.world, Summary(steps).c_str());
    }
    std::printf("peak memory: %.0f MB\n", PeakMegabytes());

    // Level after level, through every world's stretch in turn: what the process holds after
    // the last load against after the first load of the same stretch, since each world holds
    // its own amount.
    double first[std::size(kStretches)] = {};
    double last = 0;
    size_t lastStretch = 0;
    for (int i = 0; i < loads; ++i) {
        lastStretch = size_t(i) % std::size(kStretches);
        const Stretch& s = kStretches[lastStretch];
        if (!Run(runner,
                 "level " + std::to_string(s.episode) + " " + std::to_string(s.level) + "\n"))
            return Fail("a level did not load", runner);
        last = ResidentMegabytes();
        if (first[lastStretch] == 0) first[lastStretch] = last;
    }
    const double before = first[lastStretch];
    std::printf(
        "memory over %d loads: %.0f MB after the first load of %s, %.0f MB after the last, "
        "%+.1f %%\n",
        loads, before, kStretches[lastStretch].world, last, (last - before) / before * 100);
    if (w.Faults() > 0) {
        std::fprintf(stderr, "bench: engine faults (see the log)\n");
        return 1;
    }
    return 0;
}

// bench: the first level of the winter pass, loaded through the menus as the game loads it and
// driven by the autopilot, with the time of each frame's step and picture, the time to start
// and to load, and the most memory the process held. Headless unless --window.

#include <sys/resource.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "autopilot/Autopilot.h"
#include "engine/scene/World.h"
#include "playtest/Runner.h"
#include "playtest/Script.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

/// Mean, median, 95th percentile and worst of a run of times, in milliseconds.
std::string Summary(std::vector<double> times) {
    if (times.empty()) return "no frames";
    std::sort(times.begin(), times.end());
    auto at = [&](double share) { return times[size_t(share * double(times.size() - 1))]; };
    double mean = std::accumulate(times.begin(), times.end(), 0.0) / double(times.size());
    char line[160];
    std::snprintf(line, sizeof line, "mean %.2f ms, median %.2f ms, p95 %.2f ms, max %.2f ms", mean,
                  at(0.5), at(0.95), times.back());
    return line;
}

/// Runs script lines through the playtest's runner and says how long they took.
bool Timed(playtest::Runner& runner, const std::string& script, double& seconds) {
    auto commands = playtest::ParseScript(script, nullptr);
    Clock::time_point start = Clock::now();
    bool ok = commands && runner.Run(*commands);
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return ok;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser{"bench: times the first level of the winter pass"};
    app::Options options;
    options.seed = 1;
    std::string size, menus;
    bool window = false;
    float seconds = 20;
    int vehicle = 1;
    app::AddGameOptions(parser, options, size, menus);
    parser.add_flag("--window", window, "Draw into a real window instead of offscreen");
    parser.add_option("--seconds", seconds, "Seconds of driving to time")
        ->check(CLI::PositiveNumber);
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
    // Start-up is from launch to the dashboard; the load, from there to the level's first frame.
    playtest::Runner runner(game, options.seed, false);
    double toDashboard = 0, load = 0;
    if (!Timed(runner, "until scene UIDashboard 30\n", toDashboard)) {
        std::fprintf(stderr, "bench: the game did not start: %s\n", runner.Failure().c_str());
        return 1;
    }
    double startUp = std::chrono::duration<double>(Clock::now() - launch).count();
    if (!Timed(runner, "level 1 1 " + std::to_string(vehicle) + "\n", load)) {
        std::fprintf(stderr, "bench: the level did not load: %s\n", runner.Failure().c_str());
        return 1;
    }

    // Every frame is stepped and drawn, as the game does at 60 frames a second.
    autopilot::Autopilot pilot(game);
    std::vector<double> steps, draws, frames;
    const int count = int(seconds * 60);
    for (int i = 0; i < count; ++i) {
        if (window && !game.PumpEvents()) break;
        pilot.Act();
        Clock::time_point a = Clock::now();
        game.Step();
        Clock::time_point b = Clock::now();
        game.Draw();
        Clock::time_point c = Clock::now();
        steps.push_back(Milliseconds(b - a));
        draws.push_back(Milliseconds(c - b));
        frames.push_back(Milliseconds(c - a));
    }
    pilot.LetGo();
    if (engine::World::Get().Faults() > 0) {
        std::fprintf(stderr, "bench: engine faults (see the log)\n");
        return 1;
    }
    std::printf("bench: episode 1 level 1, vehicle %d, %dx%d %s, %zu frames driven\n", vehicle,
                options.width, options.height, window ? "window" : "offscreen", frames.size());
    std::printf("start-up: %.2f s\n", startUp);
    std::printf("load: %.2f s\n", load);
    std::printf("frame (step and draw): %s\n", Summary(frames).c_str());
    std::printf("step: %s\n", Summary(steps).c_str());
    std::printf("draw: %s\n", Summary(draws).c_str());
    std::printf("peak memory: %.0f MB\n", PeakMegabytes());
    return 0;
}

// Velmontra: parses the options, opens the game and runs it at 60 frames a second of real time.

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/scene/World.h"

namespace {

using Clock = std::chrono::steady_clock;

// A slow machine runs several frames per picture; a stall longer than this is not replayed.
constexpr int kMaxFramesPerPicture = 4;
constexpr auto kFrame =
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
constexpr auto kBackgroundNap = std::chrono::milliseconds(50);

int Run(const app::Options& options) {
    app::Game game;
    app::Game::Settings settings;
    settings.options = options;
    if (auto error = game.Start(settings)) {
        std::fprintf(stderr, "velmontra: %s\n", error->c_str());
        return 1;
    }
    engine::World& world = engine::World::Get();
    auto next = Clock::now();
    while (game.PumpEvents() && !world.QuitRequested()) {
        if (game.InBackground()) {  // a minimised window draws nothing and the game waits
            std::this_thread::sleep_for(kBackgroundNap);
            next = Clock::now();
            continue;
        }
        int frames = 0;
        auto now = Clock::now();
        while (next <= now && frames < kMaxFramesPerPicture) {
            game.Step();
            next += kFrame;
            ++frames;
        }
        if (next <= now) next = now + kFrame;  // too far behind: drop the rest
        if (frames > 0) game.Draw();
        std::this_thread::sleep_until(next);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser{"Velmontra: a taxi and bus driving game"};
    parser.set_version_flag("--version", "velmontra " VELMONTRA_VERSION);
    app::Options options;
    std::string size, menus;
    app::AddGameOptions(parser, options, size, menus);
    parser.add_option("url", options.launchUrl, "A launch URL");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return parser.exit(e);
        std::fprintf(stderr, "velmontra: %s (try --help)\n", e.what());
        return 2;
    }
    if (auto error = app::FinishGameOptions(options, size, menus)) {
        std::fprintf(stderr, "velmontra: %s\n", error->c_str());
        return 2;
    }
    return Run(options);
}

// Velmontra: parses the options, opens the game and runs it at 60 frames a second of real time.

#include <CLI/CLI.hpp>

#include <cstdio>

#include "app/CommandLine.h"
#include "app/Game.h"

namespace {

// Exit code 1 means the game could not start and 0 that its loop ended; main returns 2 for bad
// arguments.
int Run(const app::Options& options) {
    app::Game game;
    app::Game::Settings settings;
    settings.options = options;
    if (auto error = game.Start(settings)) {
        std::fprintf(stderr, "velmontra: %s\n", error->c_str());
        return 1;
    }
    while (game.Tick()) {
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
        // CLI11 raises --help and --version as parse errors with exit code 0; parser.exit prints
        // their text, while real errors go on to the line below.
        if (e.get_exit_code() == 0) return parser.exit(e);
        std::fprintf(stderr, "velmontra: %s (try --help)\n", e.what());
        return 2;
    }
    // The raw size and menus text is filled in by the parse, so this check has to follow it.
    if (auto error = app::FinishGameOptions(options, size, menus)) {
        std::fprintf(stderr, "velmontra: %s\n", error->c_str());
        return 2;
    }
    return Run(options);
}

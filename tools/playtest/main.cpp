// playtest: the game played from a script, headless unless --window.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "playtest/Runner.h"
#include "playtest/Script.h"

namespace {

// Makes a new, uniquely named folder under the system's temporary folder. mkdtemp writes the name
// over the six X's in place, hence the writable string; the result is empty if it fails.
std::string FreshDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "playtest-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser{"playtest: plays Velmontra from a script"};
    app::Options options;
    // Set before the options are registered and parsed, as a default for runs that name no seed.
    options.seed = 1;
    std::string size, menus, scriptPath;
    bool window = false;
    app::AddGameOptions(parser, options, size, menus);
    parser.add_flag("--window", window, "Open a window and draw every frame, unpaced");
    parser.add_option("--launch-url", options.launchUrl,
                      "The URL the game is started with (the game's one argument)");
    parser.add_option("script", scriptPath, "The script; - reads standard input")->required();
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Asking for help also arrives here as an exception; exit prints the fitting text and
        // returns the exit code.
        return parser.exit(e);
    }
    if (auto error = app::FinishGameOptions(options, size, menus)) {
        std::fprintf(stderr, "playtest: %s\n", error->c_str());
        return 2;
    }
    std::stringstream source;
    if (scriptPath == "-") {
        source << std::cin.rdbuf();
    } else {
        std::ifstream in(scriptPath);
        if (!in) {
            std::fprintf(stderr, "playtest: cannot read %s\n", scriptPath.c_str());
            return 2;
        }
        source << in.rdbuf();
    }
    std::string parseError;
    auto commands = playtest::ParseScript(source.str(), &parseError);
    // Bad options, an unreadable script and a malformed line all end with 2 before the game
    // starts; a failed start or a failed command gives 1.
    if (!commands) {
        std::fprintf(stderr, "playtest: %s\n", parseError.c_str());
        return 2;
    }
    if (options.dataDir.empty()) options.dataDir = FreshDataFolder();

    app::Game game;
    app::Game::Settings settings;
    settings.options = options;
    settings.headless = !window;
    settings.recordLinks = true;
    if (auto error = game.Start(settings)) {
        std::fprintf(stderr, "playtest: %s\n", error->c_str());
        return 1;
    }
    // The runner keeps a reference to the game, so it is declared after it and destroyed first.
    playtest::Runner runner(game, options.seed, window);
    return runner.Run(*commands) ? 0 : 1;
}

/*
 * Binds the command-line options to the caller's variables, then checks the two that need more
 * than a plain type conversion. AddGameOptions runs before the parser does and FinishGameOptions
 * after it; between them the raw text of --size and --menus waits in two strings that the caller
 * owns.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

namespace app {

void AddGameOptions(CLI::App& parser, Options& options, std::string& size, std::string& menus) {
    parser.add_option("--data-dir", options.dataDir, "Folder for the save file and the log");
    parser.add_option("--size", size, "Window size, WxH (default 1280x720)");
    parser.add_flag("--fullscreen", options.fullscreen, "Full screen");
    parser.add_option("--menus", menus, "\"older\" for the first generation of menus");
    parser.add_option("--seed", options.seed, "Seed of the game's random source");
    parser.add_flag("--verbose", options.verbose, "Show the whole log on the terminal");
}

std::optional<std::string> FinishGameOptions(Options& options, const std::string& size,
                                             const std::string& menus) {
    // Empty text keeps the width and height already in `options`.
    if (!size.empty()) {
        auto parsed = ParseSize(size);
        if (!parsed) return "--size takes WxH, such as 1280x720, not \"" + size + "\"";
        options.width = parsed->first;
        options.height = parsed->second;
    }
    if (!menus.empty()) {
        if (menus != "older") return "--menus takes \"older\", not \"" + menus + "\"";
        options.olderMenus = true;
    }
    return std::nullopt;
}

}  // namespace app

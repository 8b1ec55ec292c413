#pragma once
/// Reads the game's options from the command line: the game's own, and the playtest's on top.

#include <optional>
#include <string>

#include "app/Options.h"

namespace CLI {
class App;
}

namespace app {

/// Adds the game's options to a parser, filling `options`.
void AddGameOptions(CLI::App& parser, Options& options, std::string& size, std::string& menus);

/// Checks what AddGameOptions read. Returns an error line, or nothing when all is well.
std::optional<std::string> FinishGameOptions(Options& options, const std::string& size,
                                             const std::string& menus);

}  // namespace app

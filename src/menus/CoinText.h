#pragma once
/// The coin balance as the menus' coin labels show it: thousands grouped with commas ("12,500"),
/// and at least one digit ("0").

#include <string>

namespace menus {

std::string GroupedCoins(int coins);

}  // namespace menus

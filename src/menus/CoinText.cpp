#include "menus/CoinText.h"

#include <cstdlib>

namespace menus {

std::string GroupedCoins(int coins) {
    // Through a wider type, so that the lowest int has a magnitude too.
    long long magnitude = std::llabs(static_cast<long long>(coins));
    std::string digits = std::to_string(magnitude);
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return coins < 0 ? "-" + text : text;
}

}  // namespace menus

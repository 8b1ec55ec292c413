#pragma once
/// Which popup belongs to each game state, in both generations: the object the newer switcher
/// shows, the name it closes when the state is left, the template the older switcher
/// instantiates and the tag it destroys when the state is left. Empty means nothing.

#include <string_view>
#include <vector>

#include "core/GameManager.h"

struct PopupRow {
    std::string_view shown;        // newer: object shown on entering the state
    std::string_view closed;       // newer: object closed when the state is left
    std::string_view oldTemplate;  // older: template instantiated on entering
    std::string_view oldTag;       // older: tag destroyed when the state is left
};

class PopupTable {
public:
    /// The row of a state; states without popups have an empty row.
    static const PopupRow& Row(GameManager::GameState state);
    /// The names a listed popup answers to: the given one and the other name of every row that
    /// holds it, so that a popup is found whether it carries its shown or its closed name.
    static std::vector<std::string_view> NamesOf(std::string_view name);
};

#pragma once
/// The way the garage's popups leave their state: with the click, and without a trace in
/// GameManager::previousGameState, which keeps the garage's state from before the popup.

#include "core/GameManager.h"

namespace garage {

void SwitchKeepingPrevious(GameManager::GameState state);

}  // namespace garage

/*
 * Changes the game state with a click sound and then puts previousGameState back, so that a later
 * return still leads to where the player was before the popup.
 */
#include "menus/garage/GarageStates.h"

namespace garage {

void SwitchKeepingPrevious(GameManager::GameState state) {
    GameManager& game = GameManager::Instance();
    const GameManager::GameState previous = game.previousGameState;
    game.ChangeState(GameManager::SoundState::BUTTONCLICKSOUND, state);
    game.previousGameState = previous;
}

}  // namespace garage

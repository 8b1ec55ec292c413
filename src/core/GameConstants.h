#pragma once
/// The text of the confirmation popup that a menu is about to open, the base camera height of
/// the camera zones, and the older unlock screen's price rule.

#include <string>

class GameConstants {
public:
    /// Set by a menu just before it switches to a confirmation or out-of-coins state.
    static inline std::string POPUP_MESSAGE;
    static inline float CamDefaultHeight = 6.8f;

    /// Price text of the older unlock screen: 10, 20, 30 for vehicles 0, 1, 2, else 30.
    static int getCoinsToUnlock(int vehicleID) {
        switch (vehicleID) {
            case 0: return 10;
            case 1: return 20;
            default: return 30;
        }
    }
};

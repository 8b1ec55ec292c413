#pragma once
/// The generic vehicle controller's shared parking flag, which the HUD's parking feedback clears
/// when it points the player at the next bay. The controller itself is declared here as it lands.

class WheelControllerGeneric {
public:
    static inline bool isParkComplete = false;  // the current bay has been parked in
    static inline bool CopinPosition = false;   // the policeman has taken his position
};

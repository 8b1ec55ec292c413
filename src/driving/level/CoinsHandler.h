#pragma once
/// The HUD label with the coins earned in this level. Each award pops up its message, then the
/// label counts up to the new total with the coin sound; at every stop the shown value goes to
/// the player's balance. Penalties reach it too, and change nothing.
///
/// Sits on the label; the level's Messages object holds the message popup.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"

class CoinsHandler : public engine::Behaviour {
public:
    int currentCoins = 0;  // shown
    int finalCoins = 0;    // counted towards
    bool addNow = false;
    bool deductNow = false;
    int IncreasingFactor = 2;  // coins a frame
    int a = 0;                 // 1 from an award until its count ends
    engine::Ref<engine::Object> message;

    void AddCoins(int coins, const std::string& msg);
    void DeductCoins(int coins, const std::string& msg);
    /// Credits the shown value to the balance.
    void SaveCollectedCoins();

    /// The level's counter, or null outside a taxi or bus level.
    static CoinsHandler* Find();

private:
    engine::Ref<engine::Label> label;

    void OnStart() override;
    void OnFrame() override;
    /// The message has shown long enough: start counting and hide it.
    void EndMessage();
    void PlayCoinEffect();
};

/// Holds the level's message popup (inactive until an award shows it; it carries a label).
class Messages : public engine::Behaviour {
public:
    engine::Ref<engine::Object> TaficSignalMessage;
};

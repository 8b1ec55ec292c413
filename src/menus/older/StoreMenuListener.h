#pragma once
/// The older store (the template "Menus/StoreMenu", tagged "StoreMenu"): coin packs and unlock
/// products handed to the game's purchase hook, the balance on the label tagged "storeLabel",
/// and the buttons of products already owned hidden. Unlock is the purchase result: it credits
/// nothing, it only records what was bought.

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

class StoreMenuListener : public engine::Behaviour {
public:
    /// The product a purchase button sells, or an empty view for any other name.
    static std::string_view ProductOf(std::string_view button);

    void OnClick(engine::Object& clicked);
    void Unlock(const std::string& package);
    void UnlockAllEpisodes();
    void UnlockAllVechicles();
    void UnlockAll();
    void Removeads();
    void UpdateCoins(int coins);

private:
    void OnStart() override;
};

#pragma once
/// The two store screens, both tagged "StoreMenu". The older store (the template
/// "Menus/StoreMenu"): coin packs and unlock products handed to the game's purchase hook, the
/// balance on the label tagged "storeLabel", and the buttons of products already owned hidden;
/// its Unlock is the purchase result, which credits nothing and only records what was bought.
/// The newer store ("SubMenusNew/StoreMenu"): five coin packs, whose purchase result credits the
/// coins, and the way on to the settings. StoreManager is the long-lived manager of purchases.

#include <string>
#include <string_view>

#include "core/SingeltonBase.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"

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

class StoreMenuListenerNew : public engine::Behaviour {
public:
    /// The coins a newer pack's identifier credits, or 0 for any other identifier.
    static int CoinsOf(std::string_view package);
    /// The product a newer purchase button sells, or an empty view.
    static std::string_view ProductOf(std::string_view button);

    void OnClick(engine::Object& clicked);
    void Unlock(const std::string& package);
    void UpdateCoins(int coins);
    void ShowSettingMenu();
};

class StoreMenuLocalize : public engine::Behaviour {
public:
    engine::Ref<engine::Label> coinslbl;
    void updateCoions();

private:
    void OnStart() override;
};

class StoreManager : public SingeltonBase<StoreManager> {};

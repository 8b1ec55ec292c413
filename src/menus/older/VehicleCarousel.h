#pragma once
/// The older vehicle carousel (tagged "CarouselMenu"): the first three vehicles on three cards
/// that turn by swipes and taps like the older episode carousel, but in a second and with the
/// newer prices. A vehicle in front is chosen when it is open; a locked one asks to be bought in
/// the unlock popup (UnlockVehicleMenuListenerNew and UnlockVehicleMenuLocalize), which reads the
/// card in front from currentFontVehicle. UnlockScript is the garage's plain price question.
///
/// Content sets: vehicle1, vehicle2, vehicle3 (the cards, standing at slots 0, 1, 2),
/// vehicle1LockedSprite, vehicle2LockedSprite, vehicle3LockedSprite; on the popup's localiser
/// its six labels; on UnlockScript, purcahsingText.

#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"
#include "menus/older/OlderEpisodes.h"

class VehicleCarouselEventListenerNew : public CarouselEventListener {
public:
    static constexpr int kVehicles = 3;
    // The cards are the carousel's; these are their names on a vehicle carousel.
    engine::Ref<engine::Object>& vehicle1 = episode1;
    engine::Ref<engine::Object>& vehicle2 = episode2;
    engine::Ref<engine::Object>& vehicle3 = episode3;
    engine::Ref<engine::Object>& vehicle1LockedSprite = episode1LockedSprite;
    engine::Ref<engine::Object>& vehicle2LockedSprite = episode2LockedSprite;
    engine::Ref<engine::Object>& vehicle3LockedSprite = episode3LockedSprite;

    VehicleCarouselEventListenerNew() { front = &UserPrefs::currentFontVehicle; }

    /// The carousel's price of vehicle 1 to 4; 0 for any other.
    static int Price(int vehicle);
    /// The vehicle whose card is in front for a rotation code (0: 1, 1: 3, 2: 2), or 0.
    static int InFront(int code);

    /// Buys vehicle v when the balance covers it, or sends the player to the store.
    void UnlockVehicle(int vehicle);
    void CheckUnlockvehicles();
    /// The purchase itself, for a popup opened without a carousel: true when it was bought.
    static bool Buy(int vehicle);

protected:
    void OnStart() override;
    void Check(int card) override;
};

class UnlockVehicleMenuListenerNew : public engine::Behaviour {
public:
    void OnClick(engine::Object& clicked);
};

class UnlockVehicleMenuLocalize : public engine::Behaviour {
public:
    /// The properties sprites of vehicles 2 and 3, on the object tagged "SpriteProperties".
    static constexpr const char* kProperties2 = "Vehicle02-properties";
    static constexpr const char* kProperties3 = "Vehicle03-properties";

    engine::Ref<engine::Label> lblBtnUnlockText, lblCoinsRequiredText, lblDescription,
        lblRequiredCoins, lblTitle, lblEnoughCoinsText;

private:
    void OnEnable() override;
};

/// "Unlock this Taxi for $ N ?" on a popup tagged "LevelThankyou"; "Nobtn" closes it.
class UnlockScript : public engine::Behaviour {
public:
    engine::Ref<engine::Label> purcahsingText;

    void OnClick(engine::Object& clicked);

private:
    void OnStart() override;
};

/*
 * Sells missiles and nitro while the game's time stands still. Opening the panel shows the offers
 * and stops time; a button then buys and closes, or turns to the not-enough-coins page. Each
 * button is its own instance and uses its own references and prices, so Panel must be set on it
 * for Close to hide anything. Close is the one place here that starts time again, so a new way out
 * has to call it.
 */
#include "hud/OutOfMissile.h"

#include <charconv>
#include <string>

#include "core/UserPrefs.h"
#include "driving/rings/Missiles.h"
#include "driving/vehicles/SteerNew.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Control.h"
#include "hud/PopupLabels.h"

void OutOfMissile::OnEnable() {
    if (Name() != "OutOfMissile") return;
    popup::SetShown(OutOfCoinPanel, false);
    popup::SetShown(missilePanel, true);
    engine::Time::SetTimeScale(0);
}

void OutOfMissile::OnClick() {
    const std::string& name = Name();
    int count = 0;
    if (name == "cancel") {
        Close();
    } else if (name == "Refill") {
        RefillNitro();
    } else if (std::from_chars(name.data(), name.data() + name.size(), count).ec == std::errc() &&
               count > 0) {
        // The button's name is the pack size: "3" gives 3, which costs 30 at the default price.
        // Names that do not begin with a number do nothing, and counts below 1 are refused, since
        // a negative one would add coins.
        BuyMissiles(count);
    }
}

void OutOfMissile::BuyMissiles(int count) {
    const int price = count * priceOfMissile;
    // A balance equal to the price is not enough.
    if (price >= UserPrefs::totalCoins) {
        ShowOutOfCoins();
        return;
    }
    UserPrefs::totalmissile += count;
    UserPrefs::totalCoins -= price;
    UserPrefs::Save();
    if (auto* fire = engine::FindOfType<FireInput>()) fire->setMissile();
    Close();
}

void OutOfMissile::RefillNitro() {
    // Here a balance equal to the price is enough: 30 coins pay for a refill at 30 and leave 0.
    if (UserPrefs::totalCoins < priceOfRefillNitro) {
        ShowOutOfCoins();
        return;
    }
    if (engine::Object* nitro = engine::Find("btnNitro")) {
        if (auto* control = nitro->Get<engine::Control>()) control->interactable = true;
        if (auto* steer = nitro->Get<SteerNew>())
            if (engine::Sprite* bar = steer->boostSprite.Get()) bar->size.y = kFullNitroBar;
    }
    UserPrefs::totalCoins -= priceOfRefillNitro;
    UserPrefs::Save();
    Close();
}

void OutOfMissile::ShowOutOfCoins() {
    popup::SetShown(missilePanel, false);
    popup::SetShown(OutOfCoinPanel, true);
}

void OutOfMissile::Close() {
    engine::Time::SetTimeScale(1);
    popup::SetShown(Panel, false);
}

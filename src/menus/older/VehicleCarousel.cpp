/*
 * Lets the player choose or buy one of three vehicles on a turning carousel, and runs the popup
 * that sells a locked one. A tap on the front card reaches Check, which either selects the vehicle
 * or opens the popup; the popup turns currentFontVehicle into a vehicle number through InFront and
 * buys through Buy. Cards and array indices count from 0 but vehicles count from 1, so conversions
 * add or subtract one. Ownership lives in UserPrefs::vehicleUnlockArray, and the lock sprites have
 * to be refreshed after it changes.
 */
#include "menus/older/VehicleCarousel.h"

#include <algorithm>
#include <string>

#include "core/ConstantsNew.h"
#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "core/MenuManager.h"
#include "core/UserPrefs.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "menus/CoinText.h"
#include "menus/garage/VehicleSelectionMenuListenerNew.h"
#include "menus/garage/VehicleSelectionMenuLocalize.h"
#include "menus/older/OlderRules.h"

namespace {

using GameState = GameManager::GameState;

// The range test comes first, so a vehicle number of 0 or one past the array reads as locked
// instead of indexing outside it. Vehicle 3 reads entry 2.
bool Unlocked(int vehicle) {
    return vehicle >= 1 && vehicle <= UserPrefs::kUnlockableVehicles &&
           UserPrefs::vehicleUnlockArray[size_t(vehicle - 1)];
}

// Null when no carousel is in the scene, which the unlock popup allows for.
VehicleCarouselEventListenerNew* Carousel() {
    engine::Object* o = engine::FindWithTag("CarouselMenu");
    return o ? o->Get<VehicleCarouselEventListenerNew>() : nullptr;
}

}  // namespace

int VehicleCarouselEventListenerNew::Price(int vehicle) {
    return vehicle >= 1 && vehicle <= int(ConstantsNew::vehiclePriceArray.size())
               ? ConstantsNew::vehiclePriceArray[size_t(vehicle - 1)]
               : 0;
}

// Codes 1 and 2 are crossed over, so code + 1 would name the wrong vehicle: code 1 means vehicle 3
// and code 2 means vehicle 2. A code outside 0 to 2 gives 0, which callers treat as no vehicle.
int VehicleCarouselEventListenerNew::InFront(int code) {
    constexpr int kVehicleOf[] = {1, 3, 2};
    return code >= 0 && code < kSlots ? kVehicleOf[code] : 0;
}

void VehicleCarouselEventListenerNew::OnStart() {
    engine::log::Info("called. {}", UserPrefs::vehicleUnlockArray[1]);
    CheckUnlockvehicles();
    RecordSlots();
    // The rotation is reset together with currentFontVehicle, which the constructor made the
    // carousel's front code. Both must say 0, vehicle 1 in front, before ShowInFront turns to the
    // vehicle in use.
    i = 0;
    UserPrefs::currentFontVehicle = 0;
    speed = 1;
    updateOverlay();
    Invoke(0.5f, [this] { SetDepths(); });
    ShowInFront(UserPrefs::currentVehicle);
}

// A tap on a side card only turns the carousel; choosing takes a tap on the card in slot 0. Card 1
// in slot 0 therefore means vehicle 2, which is selected if its flag is set and otherwise leads to
// the unlock popup.
void VehicleCarouselEventListenerNew::Check(int card) {
    switch (SlotOf(card)) {
        case 1: SlideRight(); return;
        case 2: SlideLeft(); return;
        default: break;
    }
    const int vehicle = card + 1;
    // Vehicle 1 can be chosen whatever its unlock flag says.
    if (vehicle == 1 || Unlocked(vehicle)) {
        if (vehicle == 2) engine::log::Info("Setting current vehicle to 2");
        UserPrefs::currentVehicle = vehicle;
        MenuManager::Instance().SwitchNextMenu();
        return;
    }
    older::SwitchWithClick(GameState::VEHICLEUNLOCK);
}

// Returns true only when coins were taken and the flag was set. It is static and does not touch
// the lock sprites, so UnlockVehicle refreshes them after a successful purchase.
bool VehicleCarouselEventListenerNew::Buy(int vehicle) {
    GameManager& game = GameManager::Instance();
    const int price = Price(vehicle);
    // An owned vehicle is not sold again.
    if (vehicle < 1 || vehicle > UserPrefs::kUnlockableVehicles || Unlocked(vehicle)) return false;
    if (UserPrefs::totalCoins < price) {
        // To the store, which returns to wherever the popup was opened from.
        const GameState before = game.previousGameState;
        // The switch to the store replaces previousGameState, so the value saved above is put back
        // afterwards.
        older::SwitchWithClick(GameState::STORE);
        game.previousGameState = before;
        return false;
    }
    engine::log::Info("vehicle unlocked. ");
    older::SwitchWithClick(game.previousGameState);
    game.SubtractCoins(price);
    UserPrefs::vehicleUnlockArray[size_t(vehicle - 1)] = true;
    if (engine::Object* garage = engine::FindWithTag("VehicleSelectionMenu"))
        if (auto* labels = garage->Get<VehicleSelectionMenuLocalize>()) labels->updateCoions();
    // The flag for owning everything is set only once every entry of the array is true, not just
    // those of the three cards. The offer to unlock all vehicles is then hidden, having nothing
    // left to sell.
    if (std::ranges::all_of(UserPrefs::vehicleUnlockArray, [](bool open) { return open; })) {
        UserPrefs::isAllVehiclesUnlock = true;
        older::HideTagged("UnlockAllVehicles");
    }
    UserPrefs::Save();
    return true;
}

void VehicleCarouselEventListenerNew::UnlockVehicle(int vehicle) {
    if (Buy(vehicle)) CheckUnlockvehicles();
}

// Locks are only ever hidden here, never shown again, so repeated calls do no harm. A card without
// a lock sprite is skipped.
void VehicleCarouselEventListenerNew::CheckUnlockvehicles() {
    const engine::Ref<engine::Object>* locks[] = {&vehicle1LockedSprite, &vehicle2LockedSprite,
                                                  &vehicle3LockedSprite};
    for (int card = 0; card < kVehicles; ++card)
        if (engine::Object* lock = locks[card]->Get(); lock && Unlocked(card + 1))
            lock->SetActive(false);
}

// The unlock popup.

void UnlockVehicleMenuListenerNew::OnClick(engine::Object& clicked) {
    GameManager& game = GameManager::Instance();
    if (clicked.Name() == "btnClose") {
        older::SwitchWithClick(game.previousGameState);
    } else if (clicked.Name() == "btnUnlock") {
        const int code = UserPrefs::currentFontVehicle;
        engine::log::Info("UnlockVehicleMenuListenerNew btnUnlock Pressed{}", code);
        // Code 0 gives vehicle 1 and a bad code gives 0; neither is for sale here, so both are
        // passed over.
        if (const int vehicle = VehicleCarouselEventListenerNew::InFront(code); vehicle > 1) {
            // With a carousel present the purchase goes through it, so that the lock disappears at
            // once. Without one, only the purchase itself is made.
            if (auto* carousel = Carousel())
                carousel->UnlockVehicle(vehicle);
            else
                VehicleCarouselEventListenerNew::Buy(vehicle);
            UserPrefs::Save();
        }
        // The garage's coin panel is refreshed after btnUnlock whether or not the purchase went
        // through.
        if (engine::Object* garage = engine::Find("Vehicle1"))
            if (auto* listener = garage->Get<VehicleSelectionMenuListenerNew>())
                listener->setVehicleCoinsPanel();
    }
}

// Fills the popup each time it is shown, because the vehicle in front and the balance may have
// changed since. Labels that are not set are skipped.
void UnlockVehicleMenuLocalize::OnEnable() {
    using engine::Text;
    auto set = [](engine::Ref<engine::Label>& label, const std::string& text) {
        if (label) label->text = text;
    };
    set(lblBtnUnlockText, Text("LblBtnUnlockTextUnlockVehicleMenuLocalize"));
    set(lblCoinsRequiredText, Text("LblCoinsRequiredTextUnlockVehicleMenuLocalize"));
    const int vehicle = VehicleCarouselEventListenerNew::InFront(UserPrefs::currentFontVehicle);
    // With no vehicle in front, the labels that depend on one keep their earlier text.
    if (vehicle == 0) return;
    const std::string number = std::to_string(vehicle);
    set(lblDescription, Text("LblDescriptionUnlockVehicle" + number + "MenuLocalize"));
    set(lblTitle, Text("LblVehicleTitleUnlockVehicle" + number + "MenuLocalize"));
    // Vehicle 1 has a fixed text in place of a price, so the sprite and the label about missing
    // coins are left alone.
    if (vehicle == 1) {
        set(lblRequiredCoins, Text("LblRequiredCoinsUnlockVehicle1MenuLocalize"));
        return;
    }
    if (engine::Object* o = engine::FindWithTag("SpriteProperties"))
        if (auto* sprite = o->Get<engine::Sprite>())
            sprite->sprite = vehicle == 2 ? kProperties2 : kProperties3;
    const int price = VehicleCarouselEventListenerNew::Price(vehicle);
    set(lblRequiredCoins, menus::GroupedCoins(price) + " " + Text("Coins"));
    // The shortfall is the price less the balance: at a price of 3000 with 2500 coins, the label
    // asks for 500 more. A balance equal to the price counts as enough.
    if (UserPrefs::totalCoins < price)
        set(lblEnoughCoinsText, Text("LblEnoughCoinsTextSkipLevel") + " " +
                                    menus::GroupedCoins(price - UserPrefs::totalCoins) + " " +
                                    Text("LblMoreCoinsRequiredSkipLevel"));
    else
        set(lblEnoughCoinsText, Text("LblEnoughCoinsTextUnlockLevelMenuLocalize"));
}

// The price question.

void UnlockScript::OnStart() {
    if (!purcahsingText) return;
    std::string text = engine::Text("UnlockTaxiQuestion");
    const std::string coins = std::to_string(
        GameConstants::getCoinsToUnlock(VehicleSelectionMenuListenerNew::selectedVehicleIndex));
    // The 7 is the length of "{coins}". Only the first placeholder is replaced, and a translation
    // without one is shown unchanged.
    if (auto at = text.find("{coins}"); at != std::string::npos) text.replace(at, 7, coins);
    purcahsingText->text = text;
}

// The click sound plays for any button, but only "Nobtn" closes the question.
void UnlockScript::OnClick(engine::Object& clicked) {
    GameManager::Instance().ChangeState(GameManager::SoundState::BUTTONCLICKSOUND);
    if (clicked.Name() == "Nobtn") older::DestroyScreen("LevelThankyou");
}

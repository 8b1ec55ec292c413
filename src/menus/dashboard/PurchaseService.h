#pragma once
/// The dashboard's stand-in for a store's purchase service: the coin packs it sells (from
/// assets/shop.json), a button per pack, and the sheet that asks to confirm a purchase. Nothing
/// is bought or charged: the sheet says so, and a confirmed purchase only tells the pack's
/// button, whose completion the scene binds to the shop's credit.
///
/// Fields content sets: PurchaseButton::pack and sheet; PurchaseSheet::message.

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Event.h"
#include "engine/ui/Label.h"

struct CoinPack {
    int coins = 0;
    std::string price;  // as the store shows it, currency included
};

/// The packs of assets/shop.json, read once; a broken entry is logged with its key and left out.
const std::vector<CoinPack>& CoinPacks();

class PurchaseSheet;

/// A pack's purchase button: a tap offers the pack on the sheet.
class PurchaseButton : public engine::Behaviour {
public:
    CoinPack pack;
    engine::Ref<PurchaseSheet> sheet;

    /// Raised once a purchase of the pack is complete, with its coins.
    engine::Event<int> onPurchaseComplete;

    void OnClick();
};

/// The confirmation sheet; hidden until a pack is offered.
class PurchaseSheet : public engine::Behaviour {
public:
    engine::Ref<engine::Label> message;

    void Offer(PurchaseButton& button);
    /// Completes the offered purchase, once.
    void Confirm();
    void Cancel();

private:
    engine::Ref<PurchaseButton> offered;
};

/*
 * Reads the coin packs from JSON and carries a purchase from button to sheet and back. A tap makes
 * the sheet remember the button and show its coins and price; confirming hides the sheet and fires
 * that button's event with the coins, while cancelling just forgets it.
 */
#include "menus/dashboard/PurchaseService.h"

#include "core/AssetFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/Log.h"
#include "engine/ui/Localization.h"
#include "menus/CoinText.h"

namespace {

constexpr const char* kFile = "shop.json";

std::vector<CoinPack> Load() {
    std::vector<CoinPack> packs;
    auto text = engine::ReadFile(AssetFolder::File(kFile));
    if (!text) {
        engine::log::Error("{}: cannot be read; the shop has no packs", kFile);
        return packs;
    }
    try {
        engine::Json list = engine::Json::Parse(*text, kFile)["packs"];
        for (size_t i = 0; i < list.Size(); ++i) {
            // Caught per entry, so one bad pack does not cost the others; the outer catch handles
            // text or a list that cannot be read at all.
            try {
                CoinPack pack{list[i]["coins"].AsInt(), list[i]["price"].AsString()};
                if (pack.coins <= 0)
                    throw engine::JsonError(list[i]["coins"].Where() + ": must be above 0");
                packs.push_back(std::move(pack));
            } catch (const engine::JsonError& e) {
                engine::log::Error("{}", e.what());
            }
        }
    } catch (const engine::JsonError& e) {
        engine::log::Error("{}", e.what());
    }
    return packs;
}

std::string Replace(std::string text, std::string_view key, const std::string& value) {
    // Replaces the first occurrence only; a text without the key comes back unchanged.
    if (auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), value);
    return text;
}

}  // namespace

const std::vector<CoinPack>& CoinPacks() {
    static const std::vector<CoinPack> packs = Load();
    return packs;
}

void PurchaseButton::OnClick() {
    if (PurchaseSheet* s = sheet.Get()) s->Offer(*this);
}

void PurchaseSheet::Offer(PurchaseButton& button) {
    offered = &button;
    if (engine::Label* m = message.Get())
        m->text = Replace(Replace(engine::Text("PurchaseSheetBody"), "{coins}",
                                  menus::GroupedCoins(button.pack.coins)),
                          "{price}", button.pack.price);
    GetObject().SetActive(true);
}

void PurchaseSheet::Confirm() {
    PurchaseButton* button = offered.Get();
    // Cleared before the event fires, so a second Confirm finds no button, and a handler that
    // offers another pack does not have its offer wiped.
    offered = {};
    GetObject().SetActive(false);
    if (button) button->onPurchaseComplete.Fire(*button, "onPurchaseComplete", button->pack.coins);
}

void PurchaseSheet::Cancel() {
    offered = {};
    GetObject().SetActive(false);
}

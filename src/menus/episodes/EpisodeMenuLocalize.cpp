/*
 * Fills the episode menu's labels from the saved progress, the episode prices and the localized
 * texts. Names, progress, prices and the hint are written once, when the menu starts; after that
 * each frame only checks whether the hint has to go. The balance and the enough-coins message have
 * public methods of their own, so other code can refresh them once coins or unlocks change. A
 * label that is not set is skipped.
 */
#include "menus/episodes/EpisodeMenuLocalize.h"

#include <string>

#include "core/UserPrefs.h"
#include "engine/ui/Localization.h"
#include "menus/CoinText.h"
#include "menus/episodes/EpisodeRules.h"

namespace {

void SetText(const engine::Ref<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.Get()) l->text = std::move(text);
}

void Show(const engine::Ref<engine::Label>& label, bool shown) {
    if (engine::Label* l = label.Get()) l->GetObject().SetActive(shown);
}

// The text with "{0}" replaced by the number.
std::string WithNumber(std::string text, int number) {
    // Only the first "{0}" is replaced, 3 being its length; a text without it comes back
    // unchanged.
    if (auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(number));
    return text;
}

std::string Progress(int episode) {
    return std::to_string(episodes::HighestLevel(episode)) + "/" +
           std::to_string(episodes::kLevelsPerEpisode);
}

// Nothing is put between number and word, so any space has to come from the localized text.
std::string PriceText(int episode) {
    return std::to_string(episodes::Price(episode)) + engine::Text("EpisodePriceCoins");
}

}  // namespace

void EpisodeMenuLocalize::OnStart() {
    updateCoions();
    SetText(firstepisodeNamelbl, engine::TitleText("Episode_1_Name"));
    SetText(secondepisodeNamelbl, engine::TitleText("Episode_2_Name"));
    SetText(thirdepisodeNamelbl, engine::TitleText("Episode_3_Name"));
    for (auto* spot :
         {&firstepisodeSpotWordlbl, &secondepisodeSpotWordlbl, &thirdepisodeSpotWordlbl})
        SetText(*spot, engine::Text("Episode_SPOTWORD"));
    SetText(firstEpisodeCompletedlbl, Progress(1));
    SetText(secondEpisodeCompletedlbl, Progress(2));
    SetText(thirdEpisodeCompletedlbl, Progress(3));
    SetText(secondepisodeunlockCoinslbl, PriceText(2));
    SetText(thirdepisodeunlockCoinslbl, PriceText(3));
    if (episodes::IsUnlocked(2)) {
        Show(playToUnlock, false);
        return;
    }
    const int reached = episodes::HighestLevel(1);
    // Reaching level 11 means level 10 is done: a player at level 8 has 10 + 1 - 8 = 3 levels
    // left, one at level 10 has 1. Level 1 and a single level left each have a wording of their
    // own.
    const int left = kSecondEpisodeOpensAfter + 1 - reached;
    const char* key = reached == 1 ? "PlayToUnlockLevels"
                      : left == 1  ? "PlayToUnlockOneMoreLevel"
                                   : "PlayToUnlockMoreLevels";
    // One line that the label wraps to the card.
    SetText(playToUnlock,
            engine::Text("PlayToUnlockOr") + " " + WithNumber(engine::Text(key), left) + " " +
                engine::Text("PlayToUnlockIn") + " " + engine::Text("Episode_1_Name") + " " +
                engine::Text("PlayToUnlockEnd"));
}

void EpisodeMenuLocalize::OnFrame() {
    // Asked each frame, so the hint goes without a call from whatever unlocked the episode.
    if (episodes::IsUnlocked(2)) Show(playToUnlock, false);
}

void EpisodeMenuLocalize::updateCoions() {
    SetText(coinslbl, menus::GroupedCoins(UserPrefs::totalCoins));
}

void EpisodeMenuLocalize::checkEnoughCoinMsg() {
    // Enough for the cheapest episode still locked; with the second open, that is the third.
    bool shown;
    // A balance equal to the price is enough. While the second episode is locked, only its price
    // counts.
    if (episodes::IsUnlocked(2) && episodes::IsUnlocked(3))
        shown = false;
    else if (episodes::IsUnlocked(2))
        shown = UserPrefs::totalCoins >= episodes::Price(3);
    else
        shown = UserPrefs::totalCoins >= episodes::Price(2);
    Show(enoughCoinsMsg, shown);
}

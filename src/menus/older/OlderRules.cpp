/*
 * Gives the older menus common access to level progress and prices, and to screen objects found by
 * tag. Levels are clamped when read and when written, and episode numbers before they become an
 * index, so a bad stored value cannot reach past an array. A tag that matches nothing is passed
 * over.
 */
#include "menus/older/OlderRules.h"

#include <algorithm>
#include <string>

#include "core/Constants.h"
#include "core/UserPrefs.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "hud/SubMenusNew.h"
#include "menus/CoinText.h"

namespace older {

namespace {

size_t EpisodeIndex() {
    // Episodes count from 1 and the array from 0: episode 3 gives 2, and a stored 0 is treated as
    // episode 1.
    return size_t(std::clamp(UserPrefs::currentEpisode, 1, UserPrefs::kEpisodes) - 1);
}

}  // namespace

void SwitchWithClick(GameManager::GameState state) {
    GameManager::Instance().ChangeState(GameManager::SoundState::BUTTONCLICKSOUND, state);
}

int HighestLevel() {
    // A stored 0 reads as 1, so level 1 is open in every episode.
    return std::clamp(UserPrefs::unlockLevelsArrays[EpisodeIndex()], 1, kLastLevel);
}

void SetHighestLevel(int level) {
    UserPrefs::unlockLevelsArrays[EpisodeIndex()] = std::clamp(level, 1, kLastLevel);
}

int EpisodePrice(int episode) {
    if (episode < 1 || episode > UserPrefs::kEpisodes) return 0;
    return Constants::episodePriceArray[size_t(episode - 1)];
}

void RefreshStoreLabel() {
    if (engine::Object* o = engine::FindWithTag("storeLabel"))
        if (auto* label = o->Get<engine::Label>())
            label->text = menus::GroupedCoins(UserPrefs::totalCoins);
}

bool CloseTagged(std::string_view tag) {
    return SubMenusNew::ClosePopupTagged(tag);
}

void HideTagged(std::string_view tag) {
    if (engine::Object* o = engine::FindWithTag(tag)) o->SetActive(false);
}

void DestroyScreen(std::string_view tag) {
    if (engine::Object* o = engine::FindWithTag(tag)) engine::Destroy(*o);
    engine::World::Get().UnloadUnusedAssets();
}

}  // namespace older

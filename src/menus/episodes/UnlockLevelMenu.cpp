/*
 * Runs the episode-unlock popup for whichever episode the carousel has in front. Both the price
 * shown and the episode bought come from EpisodeInFront, so the two agree as long as the carousel
 * stays put. The purchase itself is left to the carousel's listener; the episode menu's panels and
 * message are refreshed after it.
 */
#include "menus/episodes/UnlockLevelMenu.h"

#include <string>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Localization.h"
#include "menus/episodes/CarouselEventListenerNew.h"
#include "menus/episodes/EpisodeMenuListenerNew.h"
#include "menus/episodes/EpisodeMenuLocalize.h"
#include "menus/episodes/EpisodeRules.h"

namespace {

// currentFontEpisode of the second and third episodes in front of the carousel.
constexpr int kSecondInFront = 2;
// The carousel's numbers are not episode numbers: 1 in front means the third episode and 2 the
// second.
constexpr int kThirdInFront = 1;

int EpisodeInFront() {
    switch (UserPrefs::currentFontEpisode) {
        case kSecondInFront: return 2;
        case kThirdInFront: return 3;
        // 0 stands for no episode that can be bought here; callers then skip the purchase or leave
        // the price label as it was.
        default: return 0;
    }
}

template <class T>
T* On(engine::Object* object) {
    // Passes a null object on as null, so a failed lookup by name or tag can be handed straight
    // in.
    return object ? object->Get<T>() : nullptr;
}

}  // namespace

void UnlockLevelMenuListenerNew::OnClick(engine::Object& clicked) {
    GameManager& game = GameManager::Instance();
    if (clicked.Name() == "btnClose") {
        engine::log::Info("GameManager.Instance.GetPreviousGameState(){}",
                          GameManager::StateName(game.previousGameState));
        game.ChangeState(GameManager::SoundState::BUTTONCLICKSOUND, game.previousGameState);
    } else if (clicked.Name() == "btnUnlock") {
        if (int episode = EpisodeInFront(); episode != 0)
            if (auto* carousel =
                    On<CarouselEventListenerNew>(engine::FindWithTag("CarouselMenu"))) {
                carousel->UnlockEpisdoe(episode);
                carousel->updateOverlay();
            }
        // These refreshes come after the unlock, since they read which episodes are open and how
        // many coins are left.
        if (auto* first = On<EpisodeMenuListenerNew>(engine::Find("Episode1")))
            first->setepiosdeCoinsPanel();
        if (auto* labels = On<EpisodeMenuLocalize>(engine::FindWithTag("EpisodeMenu")))
            labels->checkEnoughCoinMsg();
    }
}

void UnlockLevelMenuLocalize::OnEnable() {
    if (engine::Label* unlock = lblBtnUnlockText.Get())
        unlock->text = engine::Text("LblBtnUnlockTextUnlockLevelMenuLocalize");
    if (int episode = EpisodeInFront(); episode != 0)
        if (engine::Label* required = lblRequiredCoins.Get())
            required->text =
                std::to_string(episodes::Price(episode)) + engine::Text("CoinsWillBeDeducted");
}

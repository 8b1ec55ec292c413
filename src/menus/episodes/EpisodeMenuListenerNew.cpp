/*
 * Serves the buttons of the episode menu and the ad that may come before a level. The same
 * behaviour can sit on several objects: OnStart acts on its own object's name, and OnClick on the
 * name of the object clicked. Episode clicks go to the carousel or straight to the selection
 * rules. The ad path records that the player wants to play, and the ad service's events then carry
 * it on to the level.
 */
#include "menus/episodes/EpisodeMenuListenerNew.h"

#include <string>

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/MenuManager.h"
#include "core/SoundManager.h"
#include "core/UserPrefs.h"
#include "engine/scene/World.h"
#include "menus/episodes/CarouselEventListenerNew.h"
#include "menus/episodes/EpisodeMenuLocalize.h"
#include "menus/episodes/EpisodeRules.h"
#include "services/bridge/OpalineManager.h"

namespace {

using GameState = GameManager::GameState;
using SoundState = GameManager::SoundState;

// The number the log names when the second episode's button is refused for want of coins.
constexpr int kLoggedPurchase = 8;

// Looked up by tag at each use, so a missing carousel gives null and the click does nothing with
// it.
CarouselEventListenerNew* Carousel() {
    engine::Object* carousel = engine::FindWithTag("CarouselMenu");
    return carousel ? carousel->Get<CarouselEventListenerNew>() : nullptr;
}

EpisodeMenuLocalize* Labels() {
    engine::Object* menu = engine::FindWithTag("EpisodeMenu");
    return menu ? menu->Get<EpisodeMenuLocalize>() : nullptr;
}

// Switches by alpha and not by activity, so both panels stay active. Either may be null.
void ShowOneOf(engine::Widget* shown, engine::Widget* hidden) {
    if (shown) shown->alpha = 1;
    if (hidden) hidden->alpha = 0;
}

}  // namespace

void EpisodeMenuListenerNew::OnStart() {
    OpalineManager& services = OpalineManager::Instance();
    // The handlers are added before the ad is asked for below, so its events are not missed. Their
    // ids are kept for removal in OnDestroy.
    loadedId = services.OnInterstitialAdLoadedEvent.Add([this] { OnInterstitialLoaded(); });
    closedId = services.OnInterstitialAdClosedEvent.Add([this] { OnInterstitialClosed(); });
    failedId = services.OnInterstitialAdFailedEvent.Add([this] { OnInterstitialFailed(); });
    shownId = services.OnInterstitialAdShownEvent.Add([this] { OnInterstitialShown(); });
    services.ShowInterstitial();
    if (EpisodeMenuLocalize* labels = Labels()) labels->updateCoions();
    if (Name() == "btnBack" && UserPrefs::isAllEpisdoesUnlock)
        if (engine::Object* offer = engine::FindWithTag("UnlockAllEpisodes"))
            offer->SetActive(false);
    // Limited to one named object, so the other buttons with this behaviour leave the panels
    // alone.
    if (Name() == "Episode1") setepiosdeCoinsPanel();
}

void EpisodeMenuListenerNew::OnDestroy() {
    // The service may be gone before this menu, and then there is nothing left to unsubscribe
    // from.
    if (!OpalineManager::Exists()) return;
    OpalineManager& services = OpalineManager::Instance();
    services.OnInterstitialAdLoadedEvent.Remove(loadedId);
    services.OnInterstitialAdClosedEvent.Remove(closedId);
    services.OnInterstitialAdFailedEvent.Remove(failedId);
    services.OnInterstitialAdShownEvent.Remove(shownId);
}

// An unlocked episode shows its spots panel, a locked one its coins panel. Episode 1 has no such
// pair here.
void EpisodeMenuListenerNew::setepiosdeCoinsPanel() {
    if (episodes::IsUnlocked(2))
        ShowOneOf(secondEpisodeSpotsPanel.Get(), secondEpisodeCoinsPanel.Get());
    else
        ShowOneOf(secondEpisodeCoinsPanel.Get(), secondEpisodeSpotsPanel.Get());
    if (episodes::IsUnlocked(3))
        ShowOneOf(thirdEpisodeSpotsPanel.Get(), thirdEpisodeCoinsPanel.Get());
    else
        ShowOneOf(thirdEpisodeCoinsPanel.Get(), thirdEpisodeSpotsPanel.Get());
}

void EpisodeMenuListenerNew::ShowSettingMenu() {
    GameManager::Instance().ChangeState(SoundState::BUTTONCLICKSOUND, GameState::LEVELSETTINGS);
}

void EpisodeMenuListenerNew::GoToLevel() {
    MenuManager::Instance().SwitchNextMenu();
    OpalineManager::Instance().CloseBanner();
}

void EpisodeMenuListenerNew::OnClick(engine::Object& clicked) {
    const std::string& name = clicked.Name();
    if (name == "settingsBtn") {
        ShowSettingMenu();
    } else if (name == "getCoins" || name == "btnCoinsUpLeft") {
        if (engine::Object* garage = engine::FindWithTag("VehicleSelectionMenu"))
            engine::Destroy(*garage);
        engine::World::Get().UnloadUnusedAssets();
        GameManager::Instance().ChangeState(SoundState::BUTTONCLICKSOUND, GameState::STORE);
    } else if (name == "nextBtn") {
        if (CarouselEventListenerNew* carousel = Carousel()) {
            // The value is the carousel's rotation, not an episode number, which is why 1 and 2
            // look swapped. At 1, card 2 stands at (1 + 2) mod 3 = 0, so the third card is in
            // front; at 2, it is card 1, the second.
            switch (UserPrefs::currentFontEpisode) {
                case 0: carousel->ChecktThePositionSprite1(); break;
                case 1: carousel->ChecktThePositionSprite3(); break;
                case 2: carousel->ChecktThePositionSprite2(); break;
                default: break;
            }
        }
    } else if (name == "Episode1") {
        episodes::Choose(1);
        GoToLevel();
    } else if (name == "Episode2") {
        // Rotation 2 is the one with the second episode's card in front; here it matches the
        // episode number by chance.
        UserPrefs::currentFontEpisode = 2;
        episodes::Select(2, kLoggedPurchase, GoToLevel);
    } else if (name == "Episode3") {
        // Unlike the other two episodes this goes through the carousel, so a click may only slide
        // the card forward.
        if (CarouselEventListenerNew* carousel = Carousel()) carousel->ChecktThePositionSprite3();
    } else if (name == "vehicleBtn") {
        MenuManager::Instance().SwitchPreviousMenu();
    }
    // Reached for every click, including names that match no branch.
    SoundManager::PlayClick();
    UserPrefs::Save();
}

void EpisodeMenuListenerNew::PurchaseEpisode() {
    const int episode = UserPrefs::currentEpisode;
    // The check comes before the price lookup, which uses the episode less one as its index.
    if (episode < 1 || episode > UserPrefs::kEpisodes) return;
    if (!GameManager::Instance().BuyEpisode(episode,
                                            Constants::episodePriceArray[size_t(episode - 1)]))
        return;
    if (EpisodeMenuLocalize* labels = Labels()) labels->updateCoions();
}

void EpisodeMenuListenerNew::ShowPreLevelAd() {
    // Set before the ad is shown or loaded, because the event handlers ignore events until it is
    // true.
    m_wantsToPlay = true;
    GameManager::Instance().ChangeState(GameState::LOADAD);
    if (OpalineManager::isInterstitialLoaded)
        OpalineManager::Instance().ShowInterstitial();
    else
        OpalineManager::Instance().LoadInterstitial();
}

void EpisodeMenuListenerNew::OnInterstitialLoaded() {
    if (m_wantsToPlay && !m_hasShownInterstitial) OpalineManager::Instance().ShowInterstitial();
}

// Closing an ad that came up without a request to play, such as one from OnStart, must not start a
// level. The second flag lets one closed ad start the level and ignores later ones.
void EpisodeMenuListenerNew::OnInterstitialClosed() {
    if (!m_wantsToPlay || m_hasShownInterstitial) return;
    m_hasShownInterstitial = true;
    StartAfterAd();
}

// A failed ad starts the level as well, so the player is not left waiting in the LOADAD state.
void EpisodeMenuListenerNew::OnInterstitialFailed() {
    if (m_wantsToPlay) StartAfterAd();
}

void EpisodeMenuListenerNew::OnInterstitialShown() {
    OpalineManager::Instance().CloseBanner();
}

void EpisodeMenuListenerNew::StartAfterAd() {
    // Leaves LOADAD first, so the switch to the next menu is made from the episode menu's state.
    GameManager::Instance().ChangeState(GameState::EPISODEMENU);
    MenuManager::Instance().SwitchNextMenu();
}

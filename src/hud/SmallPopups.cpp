#include "hud/SmallPopups.h"

#include <string>

#include "core/Constants.h"
#include "core/UserPrefs.h"
#include "engine/platform/Links.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "hud/DimBackground.h"
#include "hud/PopupLabels.h"
#include "hud/SkipOffer.h"
#include "hud/SubMenusNew.h"

namespace {

using GameState = GameManager::GameState;

constexpr const char* kStarPrefix = "Star0";
constexpr const char* kTutorialTemplate = "SubMenusNew/Tutorial01";

}  // namespace

void RateUsLocalize::OnEnable() {
    popup::RemoveTraffic();
    popup::SetKey(lbltitle, "RateUsTitle");
    popup::SetKey(lblDescription, "RateUsDescription");
    popup::SetKey(lblRateUs, "RateUs");
    // Each time it opens it asks the question first.
    popup::SetShown(p1, false);
    popup::SetShown(p2, true);
}

void RateUsLocalize::ShowStars() {
    popup::SetShown(p1, true);
    popup::SetShown(p2, false);
}

void LevelRateUsListener::OnEnable() {
    DimBackground::Set(true);
    FillStars(0);
}

void LevelRateUsListener::FillStars(size_t count) {
    for (size_t i = 0; i < stars.size(); ++i)
        if (engine::Sprite* star = stars[i].Get()) star->sprite = i < count ? starFill : starEmpty;
}

void LevelRateUsListener::OnClick(engine::Object& clicked) {
    const std::string& name = clicked.Name();
    if (name == "Yes") {
        if (auto* page = GetObject().Get<RateUsLocalize>()) page->ShowStars();
    } else if (name.rfind(kStarPrefix, 0) == 0 && name.size() == 6) {
        const size_t count = static_cast<size_t>(name.back() - '0');
        if (count < 1 || count > stars.size()) return;
        FillStars(count);
        Invoke(
            kRateDelay, [this] { Rate(); }, true);
    } else if (name == "btnRateUs") {
        Rate();
    } else if (name == "btnSkip") {
        SubMenusNew::ClosePopupTagged("RateUs");
        popup::ClickBack();
    } else if (name == "btnNever" || name == "No") {
        UserPrefs::isRatesUS = true;
        SubMenusNew::ClosePopupTagged("RateUs");
        popup::ClickBack();
    }
}

void LevelRateUsListener::Rate() {
    // A second star tapped before the first one rated would rate twice.
    if (!GetObject().ActiveInHierarchy()) return;
    engine::log::Info("makert called.2 ");
    engine::Links::Open(UserPrefs::isAmazonBuild ? Constants::AMAZON_RATEUS_LINK()
                                                 : Constants::ANDROID_RATEUS_LINK());
    UserPrefs::isRatesUS = true;
    GameManager::Instance().SubmitAchievement();
    SubMenusNew::ClosePopupTagged("RateUs");
    popup::Click(GameState::LEVELCOMPLETE);
}

void LevelInstructionMenuLocalize::OnEnable() {
    popup::SetKey(lblInstructionTitle, "LevelInstructionsTitle");
    const GameState state = GameManager::Instance().currentGameState;
    std::string key;
    if (state == GameState::PICKPASSENGERINSTRUCTIONS) {
        key = "EPISODE1LEVEL1INSTRUCTIONS";
    } else if (state == GameState::DROPPASSENGERINSTRUCTIONS) {
        key = "EPISODE1LEVEL11INSTRUCTIONS";
    } else if (state == GameState::DROPPASSENGERINSTRUCTIONS2) {
        key = "EPISODE1LEVEL12INSTRUCTIONS";
    } else if (state == GameState::WAIT && UserPrefs::currentEpisode == 3 &&
               UserPrefs::currentLevel >= 1 && UserPrefs::currentLevel <= 4) {
        key = "EPISODE3LEVEL" + std::to_string(UserPrefs::currentLevel) + "1INSTRUCTIONS";
    }
    if (!key.empty()) popup::SetKey(lblInstructionsDesc, key);
}

void LevelInstructionsListenerNew::OnClick(engine::Object& clicked) {
    if (clicked.Name() != "btnContinue") return;
    engine::log::Info("btnContinue Pressed");
    SubMenusNew::ClosePopupTagged("levelInstructions");
    if (UserPrefs::currentEpisode == 1 && UserPrefs::currentLevel == 1 &&
        !UserPrefs::isTutorialSeen) {
        GameManager::Instance().ChangeState(GameState::TUTORIAL);
        engine::World::Get().Instantiate(kTutorialTemplate);
        UserPrefs::isTutorialSeen = true;
        UserPrefs::Save();
        return;
    }
    popup::Click(GameState::GAMEPLAY);
}

void ThiefEscapedLocalize::OnEnable() {
    engine::Object* thief = engine::FindWithTag("Thief");
    engine::Object* player = engine::FindWithTag("Player");
    if (!thief || !player) return;
    const float apart =
        glm::distance(thief->GetTransform().Position(), player->GetTransform().Position());
    popup::SetKey(lblDescription, apart < kCloseDistance ? "LblEscapedCloseDescription"
                                                         : "LblEscapedFarDescription");
}

void ThiefEscapedListener::OnClick(engine::Object& clicked) {
    // The switcher leaves this popup open when its state ends; it closes itself.
    SubMenusNew::ClosePopup(GetObject());
    if (clicked.Name() == "btnRetry") {
        popup::ShowAd();
        SkipOffer::Retry("", GameState::LOADING);
    } else if (clicked.Name() == "btnHome") {
        popup::Click(GameState::MAINMENU);
        SkipOffer::LoadMenus();
    }
}

void EpisodeUnlockedListener::OnEnable() {
    DimBackground::Set(true);
}

void EpisodeUnlockedListener::OnClick(engine::Object& clicked) {
    if (clicked.Name() != "btnEpisodes") return;
    SubMenusNew::ClosePopup(GetObject());
    popup::Click(GameState::EPISODEMENU);
    SkipOffer::LoadMenus();
}

/*
 * Carries a player from picking an episode to picking a level, and sells whatever is locked on the
 * way. A tap on the front card chooses its episode and opens the next menu, or tries to buy it; a
 * tap on a locked level leads to a popup state, and that popup's OK raises the highest level,
 * takes the coins and rebuilds the grid. The listeners meet through tagged objects, UserPrefs and
 * the game state. Balances are compared before a level popup's state is entered, so the popup
 * handlers themselves only deduct.
 */
#include "menus/older/OlderEpisodes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/GameManager.h"
#include "core/MenuManager.h"
#include "core/UserPrefs.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Control.h"
#include "hud/SubMenusNew.h"
#include "hud/SubMenusOld.h"
#include "menus/episodes/EpisodeRules.h"
#include "menus/older/OlderRules.h"

namespace {

using GameState = GameManager::GameState;
constexpr const char* kLevelGrid = "LevelSelectionMenu";

GameManager& Game() {
    return GameManager::Instance();
}

/// The level a button stands for, by its name "1" to "12"; 0 for any other name.
int LevelOf(const std::string& name) {
    int level = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), level);
    // The end check rejects trailing characters: "12a" parses as 12 but stops before the "a", so
    // it gives 0.
    if (error != std::errc() || end != name.data() + name.size()) return 0;
    return level >= 1 && level <= older::kLastLevel ? level : 0;
}

}  // namespace

// The episode menu.

void EpisodeMenuListener::OnStart() {
    older::RefreshStoreLabel();
    engine::log::Info("-------------------- {}", UserPrefs::isAllEpisdoesUnlock);
    if (GetObject().Name() == "btnBack" && UserPrefs::isAllEpisdoesUnlock) {
        engine::log::Info("-------------------- ");
        older::HideTagged("UnlockAllEpisodes");
    }
}

void EpisodeMenuListener::OnClick(engine::Object& clicked) {
    const std::string& name = clicked.Name();
    engine::log::Info("EpisodeMenuListener {}", name);
    // Looked up on each click, since the carousel sits on another object; when it is absent, taps
    // on the cards do nothing.
    auto* carousel = [] {
        engine::Object* o = engine::FindWithTag("CarouselMenu");
        return o ? o->Get<CarouselEventListener>() : nullptr;
    }();
    if (name == "PurchaseEpisode") {
        PurchaseEpisode();
    } else if (name == "btnBack") {
        MenuManager::Instance().SwitchPreviousMenu();
    } else if (name == "btnStore") {
        older::DestroyScreen("EpisodeMenu");
        older::SwitchWithClick(GameState::STORE);
    } else if (name.starts_with("Episode") && CarouselEventListener::Swiped()) {
        // A swipe that ends on a card turns the carousel; it does not choose the card.
    } else if (carousel && name == "Episode1") {
        carousel->ChecktThePositionSprite1();
    } else if (carousel && name == "Episode2") {
        carousel->ChecktThePositionSprite2();
    } else if (carousel && name == "Episode3") {
        carousel->ChecktThePositionSprite3();
    }
    // Runs after whichever branch was taken, so anything a click changed in the preferences is
    // written out.
    UserPrefs::Save();
}

void EpisodeMenuListener::PurchaseEpisode() {
    // Keeps a stored episode outside the valid range from reaching the price lookup and the
    // purchase.
    const int episode = std::clamp(UserPrefs::currentEpisode, 1, UserPrefs::kEpisodes);
    if (Game().BuyEpisode(episode, older::EpisodePrice(episode))) older::RefreshStoreLabel();
}

// The carousel.

void CarouselEventListener::OnStart() {
    front = nullptr;
    engine::log::Info("called. {}", UserPrefs::episodeUnlockArray[1]);
    CheckUnlockEpisodes();
    RecordSlots();
    speed = 3;
    i = 0;
    updateOverlay();
    Invoke(0.5f, [this] { SetDepths(); });
    if (UserPrefs::currentEpisode == 2) engine::log::Info("case 2 opened. ");
    // Has to follow the i = 0 above, which would otherwise undo the rotation chosen here. An
    // episode without a card leaves the carousel at rotation 0.
    ShowInFront(UserPrefs::currentEpisode);
}

void CarouselEventListener::ShowInFront(int number) {
    // The rotation that brings each card to the front.
    constexpr int kFront[] = {0, 2, 1};
    // Returning here also keeps number - 1 inside kFront.
    if (number < 1 || number > kSlots) return;
    // Episode 2 needs rotation 2 and episode 3 needs rotation 1, so the number cannot be used as
    // the rotation directly.
    i = kFront[number - 1];
    if (front) *front = i;
    for (int card = 0; card < kSlots; ++card)
        if (engine::Object* o = Card(card))
            o->GetTransform().SetLocalPosition(array[size_t(SlotOf(card))]);
}

namespace {

/// How far along x the finger let go this frame travelled from where it went down; 0 if none did.
float SwipeTravel() {
    if (!engine::Input::Exists()) return 0;
    const engine::Input& input = engine::Input::Instance();
    if (!input.ReleasedThisFrame()) return 0;
    // Signed: pressed at x 400 and released at 250 gives -150, a swipe to the left.
    return input.ReleasePosition().x - input.PressPosition().x;
}

}  // namespace

// Works from the input of this frame and not from a stored flag, so a click handler gets the same
// answer whether or not OnFrame has already run. A travel of exactly 100 pixels still counts as a
// tap.
bool CarouselEventListener::Swiped() {
    return std::abs(SwipeTravel()) > kSwipe;
}

void CarouselEventListener::OnFrame() {
    if (!engine::Input::Exists() || !engine::Input::Instance().ReleasedThisFrame()) return;
    startPos = engine::Input::Instance().PressPosition().x;
    const float dx = SwipeTravel();
    if (dx > kSwipe)
        SlideLeft();
    else if (dx < -kSwipe)
        SlideRight();
}

void CarouselEventListener::Check(int card) {
    // Slots 1 and 2 are the side positions: tapping a card there only turns the carousel. Any
    // other slot goes on to choose or buy the episode.
    switch (SlotOf(card)) {
        case 1: SlideRight(); return;
        case 2: SlideLeft(); return;
        default: break;
    }
    const int episode = card + 1;
    // Episode 1 passes without consulting its lock, so there is always one episode to play.
    if (episode == 1 || episodes::IsUnlocked(episode)) {
        episodes::Choose(episode);
        // Caps a stored level above the grid's last one before the next menu opens.
        UserPrefs::currentLevel = std::min(UserPrefs::currentLevel, older::kLastLevel);
        if (episode == 2) engine::log::Warning(" elvel {}", UserPrefs::currentLevel);
        MenuManager::Instance().SwitchNextMenu();
        return;
    }
    UnlockEpisdoe(episode);
    UserPrefs::Save();
}

void CarouselEventListener::UnlockEpisdoe(int episode) {
    const int price = older::EpisodePrice(episode);
    // Nothing has changed yet when this returns, so a failed attempt costs nothing. A balance
    // equal to the price is enough.
    if (UserPrefs::totalCoins < price) {
        older::SwitchWithClick(GameState::OUTOFCOINS);
        return;
    }
    engine::log::Info("episode unlocked. ");
    older::SwitchWithClick(GameState::EPISODEUNLOCK);
    Game().SubtractCoins(price);
    // Set before CheckUnlockEpisodes, so that it runs with the new lock state. Episode 3 is entry
    // 2.
    UserPrefs::episodeUnlockArray[size_t(episode - 1)] = true;
    older::RefreshStoreLabel();
    CheckUnlockEpisodes();
    // Buying the episodes one by one ends in the same flag as owning them all, and
    // EpisodeMenuListener::OnStart reads it to hide the offer.
    if (std::ranges::all_of(UserPrefs::episodeUnlockArray, [](bool open) { return open; })) {
        UserPrefs::isAllEpisdoesUnlock = true;
        HideUnlockAll();
    }
    UserPrefs::Save();
}

// The level grid.

void LevelSelectionMenuListener::OnStart() {
    const std::string& name = GetObject().Name();
    const int highest = older::HighestLevel();
    if (name == "btnStore") {
        older::RefreshStoreLabel();
    } else if (name == "btnUnlockAllLevels") {
        // True only at level 12, when no level is left for the offer to sell.
        if (highest > older::kLastLevel - 1) GetObject().SetActive(false);
    } else if (const int level = LevelOf(name)) {
        auto* control = GetObject().Get<engine::Control>();
        // With 5 as the highest level, buttons 1 to 5 become tappable and lose their lock, 6
        // becomes tappable but keeps it, and 7 to 12 stay as the template made them.
        if (level <= highest) {
            if (control) control->interactable = true;
            if (lockedSprite) lockedSprite->SetActive(false);
        } else if (level == highest + 1 && control) {
            control->interactable = true;  // the next level stays tappable behind its lock
        }
    }
}

void LevelSelectionMenuListener::OnClick(engine::Object& clicked) {
    const std::string& name = clicked.Name();
    if (name == "btnBack") {
        MenuManager::Instance().SwitchPreviousMenu();
    } else if (name == "btnStore") {
        older::DestroyScreen(kLevelGrid);
        older::SwitchWithClick(GameState::STORE);
    } else if (name == "btnUnlockAllLevels") {
        // Only picks the popup to show; UnlockAllLevelsListener takes the coins after OK. A
        // balance of exactly 499 is enough.
        older::SwitchWithClick(UserPrefs::totalCoins < older::kAllLevelsPrice
                                   ? GameState::OUTOFCOINS
                                   : GameState::UNLOCKALLLEVELS);
    } else if (const int level = LevelOf(name)) {
        UserPrefs::currentLevel = level;
        // The one locked button OnStart makes tappable is the highest level plus one, which is
        // also the level LockedLevelSkip sells.
        if (level > older::HighestLevel())
            older::SwitchWithClick(UserPrefs::totalCoins < older::kNextLevelPrice
                                       ? GameState::OUTOFCOINS
                                       : GameState::LOCKEDLEVELUNLOCK);
        else
            MenuManager::Instance().SwitchNextMenu();
    }
}

void older::RebuildLevelGrid() {
    MenuManager& menus = MenuManager::Instance();
    // The buttons set their locks in OnStart alone, so an existing grid would not show a newly
    // bought level.
    if (engine::Object* grid = engine::FindWithTag(kLevelGrid)) engine::Destroy(*grid);
    engine::World::Get().UnloadUnusedAssets();
    const auto& list = menus.MenusArray;
    // The list holds template paths, so entries are compared by template name; without a match no
    // grid is built.
    auto at = std::ranges::find_if(list, [](const std::string& path) {
        return MenuManager::TemplateName(path) == kLevelGrid;
    });
    if (at != list.end()) engine::Instantiate(*at);
}

// The two popups.

void LockedLevelSkip::OnStart() {
    // Testing for one button's name keeps the popup's other button from repeating this call.
    if (GetObject().Name() == "btnCancel") SubMenusOld::Instance().EnableBackground();
}

void LockedLevelSkip::OnClick(engine::Object& clicked) {
    if (clicked.Name() == "btnOk") {
        // The last level is as far as an episode goes: nothing above it is bought.
        if (older::HighestLevel() < older::kLastLevel) {
            // Raised before the grid is rebuilt, because the new buttons read the highest level as
            // they start. From 5 it goes to 6, for 50 coins.
            older::SetHighestLevel(older::HighestLevel() + 1);
            Game().SubtractCoins(older::kNextLevelPrice);
        }
        older::SwitchWithClick(GameState::LEVELSELECTIONMENU);
        older::RebuildLevelGrid();
    } else if (clicked.Name() == "btnCancel") {
        older::SwitchWithClick(GameState::LEVELSELECTIONMENU);
    }
}

void UnlockAllLevelsListener::OnStart() {
    if (GetObject().Name() == "btnCancel") SubMenusOld::Instance().EnableBackground();
}

void UnlockAllLevelsListener::OnClick(engine::Object& clicked) {
    if (clicked.Name() == "btnOk") {
        // At level 12 nothing is charged. Below it the price is the same 499, whether 11 levels
        // remain or one.
        if (older::HighestLevel() < older::kLastLevel) {
            older::SetHighestLevel(older::kLastLevel);
            Game().SubtractCoins(older::kAllLevelsPrice);
        }
        older::SwitchWithClick(GameState::LEVELSELECTIONMENU);
        older::RebuildLevelGrid();
    } else if (clicked.Name() == "btnCancel") {
        older::SwitchWithClick(GameState::LEVELSELECTIONMENU);
    }
}

void LevelUnlockEpisodeListener::OnStart() {
    if (GetObject().Name() == "btnOK") SubMenusOld::Instance().EnableBackground();
}

void LevelUnlockEpisodeListener::OnClick(engine::Object& clicked) {
    if (clicked.Name() != "btnOK") return;
    engine::log::Info("{} cccee ", clicked.Name());
    SubMenusNew::ClosePopupTagged("LevelUnlockEpisode");
    older::SwitchWithClick(Game().previousGameState);
}

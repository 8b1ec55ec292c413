/*
 * Turns the carousel by changing the single number i and working out each card's slot from it. A
 * slide updates i, starts the moves to the recorded slot positions and resets the draw depths;
 * when the moves end, the preferences are saved. Tapping a card either slides it forward or
 * selects its episode. Unlocking takes coins, marks the episode in the preferences and hides its
 * lock.
 */
#include "menus/episodes/CarouselEventListenerNew.h"

#include <algorithm>
#include <vector>

#include "core/GameManager.h"
#include "core/MenuManager.h"
#include "core/UserPrefs.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widget.h"
#include "menus/episodes/EpisodeMenuLocalize.h"
#include "menus/episodes/EpisodeRules.h"
#include "menus/settings/ControlModePopups.h"

namespace {

constexpr const char* kControlPopup = "SubMenusNew/LevelSettingsPopup";
// The number each episode's refused purchase names in the log.
constexpr int kLoggedPurchase[] = {0, 7, 8};

}  // namespace

void CarouselEventListenerNew::OnStart() {
    CheckUnlockEpisodes();
    // The slots are taken from where the cards stand now, so this must run before the first slide
    // moves them.
    RecordSlots();
    i = 0;
    UserPrefs::currentFontEpisode = 0;
    speed = 1;
}

void CarouselEventListenerNew::RecordSlots() {
    for (int card = 0; card < kSlots; ++card)
        if (engine::Object* o = Card(card)) array[size_t(card)] = o->GetTransform().LocalPosition();
}

engine::Object* CarouselEventListenerNew::Card(int card) const {
    const engine::Ref<engine::Object>* cards[] = {&episode1, &episode2, &episode3};
    return cards[card]->Get();
}

// Each card goes one slot on, so the one at slot 2 comes to the front: with i from 0 to 1, card 2
// stands at (1 + 2) mod 3 = 0.
void CarouselEventListenerNew::SlideLeft() {
    i = (i + 1) % kSlots;
    if (front) *front = i;
    Move();
    SetDepths();
    engine::log::Info("carousel at {}", i);
}

void CarouselEventListenerNew::SlideRight() {
    // Adding 2 is a step back by one modulo 3 that never goes negative: from 0, i becomes 2 and
    // card 1 stands at (2 + 1) mod 3 = 0.
    i = (i + 2) % kSlots;
    if (front) *front = i;
    Move();
    SetDepths();
}

void CarouselEventListenerNew::Move() {
    for (int card = 0; card < kSlots; ++card) {
        engine::Object* o = Card(card);
        if (!o) continue;
        engine::TweenOptions move{
            .position = array[size_t(SlotOf(card))], .time = speed, .local = true};
        // One card carries the completion, so a slide saves once and not once per card. Without
        // card 1 there is no save at the end.
        if (card == 1)
            move.onComplete = [self = engine::Ref<CarouselEventListenerNew>(this)] { self->Zee(); };
        engine::Tween::MoveTo(*o, std::move(move));
    }
}

// Depths change at once, while the cards are still on their way. All widgets of a card get the
// same depth, so the card at slot 2 is drawn at its own level as a whole.
void CarouselEventListenerNew::SetDepths() {
    for (int card = 0; card < kSlots; ++card) {
        engine::Object* o = Card(card);
        if (!o) continue;
        int depth = SlotOf(card) == 2 ? kBackDepth : kFrontDepth;
        std::vector<engine::Widget*> widgets;
        o->GetAllInChildren(widgets, true);
        for (engine::Widget* w : widgets) w->depth = depth;
    }
}

void CarouselEventListenerNew::ChecktThePositionSprite1() {
    Check(0);
}
void CarouselEventListenerNew::ChecktThePositionSprite2() {
    Check(1);
}
void CarouselEventListenerNew::ChecktThePositionSprite3() {
    Check(2);
}

// Slot 1 is one step back from the front and slot 2 one step on, so a single slide is enough for
// either. At slot 0 the episode is selected, and EnterLevel is handed over as the step to follow.
void CarouselEventListenerNew::Check(int card) {
    switch (SlotOf(card)) {
        case 1: SlideRight(); return;
        case 2: SlideLeft(); return;
        default: break;
    }
    const int episode = card + 1;
    episodes::Select(episode, kLoggedPurchase[card], [this] { EnterLevel(); });
}

void CarouselEventListenerNew::EnterLevel() {
    if (ControlModeChoice::ChoiceRemembered())
        MenuManager::Instance().SwitchNextMenu();
    else
        engine::Instantiate(kControlPopup);
}

// The episode must be 1, 2 or 3, since it indexes the array less one. A balance equal to the price
// is enough: only fewer coins lead to the shop.
void CarouselEventListenerNew::UnlockEpisdoe(int episode) {
    GameManager& game = GameManager::Instance();
    const int price = episodes::Price(episode);
    if (UserPrefs::totalCoins < price) {
        // To the shop, which returns to wherever the unlock popup was opened from.
        GameManager::GameState before = game.previousGameState;
        game.ChangeState(GameManager::SoundState::BUTTONCLICKSOUND, GameManager::GameState::STORE);
        game.previousGameState = before;
        return;
    }
    engine::log::Info("episode unlocked. ");
    game.ChangeState(GameManager::SoundState::BUTTONCLICKSOUND, game.previousGameState);
    game.SubtractCoins(price);
    UserPrefs::episodeUnlockArray[size_t(episode - 1)] = true;
    // The labels are refreshed after the coins are taken, so they do not show the old balance.
    if (engine::Object* menu = engine::FindWithTag("EpisodeMenu"))
        if (auto* labels = menu->Get<EpisodeMenuLocalize>()) labels->updateCoions();
    CheckUnlockEpisodes();
    if (std::ranges::all_of(UserPrefs::episodeUnlockArray, [](bool open) { return open; })) {
        UserPrefs::isAllEpisdoesUnlock = true;
        HideUnlockAll();
    }
    // Saved last, so the episode and the flag for all episodes are written together.
    UserPrefs::Save();
}

// This only hides locks and never shows one again, so it can be called after any unlock.
void CarouselEventListenerNew::CheckUnlockEpisodes() {
    const engine::Ref<engine::Object>* locks[] = {&episode1LockedSprite, &episode2LockedSprite,
                                                  &episode3LockedSprite};
    for (int card = 0; card < kSlots; ++card)
        if (engine::Object* lock = locks[card]->Get(); lock && episodes::IsUnlocked(card + 1))
            lock->SetActive(false);
}

void CarouselEventListenerNew::UnLockAllEpisodes() {
    UserPrefs::episodeUnlockArray.fill(true);
    CheckUnlockEpisodes();
    UserPrefs::Save();
    HideUnlockAll();
    UserPrefs::isAllEpisdoesUnlock = true;
}

void CarouselEventListenerNew::HideUnlockAll() {
    if (engine::Object* offer = engine::FindWithTag("UnlockAllEpisodes")) offer->SetActive(false);
}

void CarouselEventListenerNew::updateOverlay() {
    UserPrefs::Save();
}

void CarouselEventListenerNew::Zee() {
    updateOverlay();
}

#pragma once
/// The older episode menu (tagged "EpisodeMenu") with its swipeable carousel, the grid of twelve
/// levels (tagged "LevelSelectionMenu") and the two popups that buy the next level or all of
/// them. Each listener sits on its own button and dispatches on the button's name.
///
/// The carousel is the newer one's, turning over three seconds, with the current episode in
/// front at start, swipes read anywhere, and the older prices and popups.

#include "engine/scene/Behaviour.h"
#include "menus/episodes/CarouselEventListenerNew.h"

class EpisodeMenuListener : public engine::Behaviour {
public:
    void OnClick(engine::Object& clicked);
    void PurchaseEpisode();
    void UnlockAllEpisodes() {}

private:
    void OnStart() override;
};

class CarouselEventListener : public CarouselEventListenerNew {
public:
    static constexpr float kSwipe = 100;  // pixels a swipe must travel
    float startPos = 0;

    void UnlockEpisdoe(int episode);
    /// Whether the finger let go this frame after a swipe: its release on a card is no tap.
    static bool Swiped();

protected:
    void OnStart() override;
    /// A swipe of more than kSwipe pixels anywhere turns the cards.
    void OnFrame() override;
    void Check(int card) override;
    /// Puts the card of number 1 to 3 in front at once, without a move; other numbers do nothing.
    void ShowInFront(int number);
};

class LevelSelectionMenuListener : public engine::Behaviour {
public:
    engine::Ref<engine::Object> lockedSprite;  // the lock over a level button

    void OnClick(engine::Object& clicked);

private:
    void OnStart() override;
};

/// Buys the next locked level.
class LockedLevelSkip : public engine::Behaviour {
public:
    void OnClick(engine::Object& clicked);

private:
    void OnStart() override;
};

/// Buys every level of the episode.
class UnlockAllLevelsListener : public engine::Behaviour {
public:
    void OnClick(engine::Object& clicked);

private:
    void OnStart() override;
};

namespace older {
/// Destroys the level grid and builds it again from its template, with the new locks.
void RebuildLevelGrid();
}  // namespace older

/// The "episode unlocked" popup's OK ("btnOK"): closes the popup and goes back to the screen it
/// was opened over.
class LevelUnlockEpisodeListener : public engine::Behaviour {
public:
    void OnClick(engine::Object& clicked);

private:
    void OnStart() override;
};

#pragma once
/// The episode menu's carousel (tagged "CarouselMenu"): three episode cards that turn through
/// three slots, their lock overlays, the check of a tapped card (bring it to the front, or select
/// it once it is there) and the payment that unlocks an episode. Card k (0, 1, 2 for episodes 1,
/// 2, 3) stands at slot (i + k) mod 3; slot 0 is the front. currentFontEpisode mirrors i.
///
/// Content sets: episode1, episode2, episode3 (the cards, standing at slots 0, 1, 2),
/// episode1LockedSprite, episode2LockedSprite, episode3LockedSprite.
/// State: i, speed, array (the slots' local positions, taken at start).

#include <array>

#include "core/UserPrefs.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

class CarouselEventListenerNew : public engine::Behaviour {
public:
    static constexpr int kSlots = 3;
    /// The draw depth of the card at the back slot, and of the two others.
    static constexpr int kBackDepth = 2;
    static constexpr int kFrontDepth = 3;

    engine::Ref<engine::Object> episode1, episode2, episode3;
    engine::Ref<engine::Object> episode1LockedSprite, episode2LockedSprite, episode3LockedSprite;

    int i = 0;
    float speed = 1;  // seconds a card takes to move
    std::array<engine::Vec3, kSlots> array{};

    void SlideLeft();
    void SlideRight();
    void ChecktThePositionSprite1();
    void ChecktThePositionSprite2();
    void ChecktThePositionSprite3();
    void UnlockEpisdoe(int episode);
    void CheckUnlockEpisodes();
    void UnLockAllEpisodes();
    void updateOverlay();
    /// The end of a card move.
    void Zee();

protected:
    void OnStart() override;
    /// Records the cards' places as the three slots.
    void RecordSlots();
    /// The cards to their slots for the current i, over `speed` seconds.
    void Move();
    void SetDepths();
    /// Card k's check: slides it to the front, or selects it there.
    virtual void Check(int card);
    /// The slot card k stands at: 0 is the front.
    int SlotOf(int card) const { return (i + card) % kSlots; }
    engine::Object* Card(int card) const;
    static void HideUnlockAll();
    /// The rotation code the slides keep in step with i (none for a carousel that keeps none).
    int* front = &UserPrefs::currentFontEpisode;

private:
    /// Starts the chosen level, through the first-time control popup until a mode is chosen.
    void EnterLevel();
};

#pragma once
/// The level's smaller popups, each closing itself and leaving its state:
/// - rate us ("LevelRateUs", tagged "RateUs"): a question page, then five stars that rate;
/// - the instructions ("LevelInstructions", tagged "levelInstructions"), by the state it opens in;
/// - the thief escaped ("ThiefEscapedMenu"), how far off he got, with Retry and Menu;
/// - the next episode unlocked ("UnlockLevelMenuNew", tagged "unlockLevelMenu"), after a skip
///   bought on an episode's last level, with a way to the episode menu.

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

/// On the rate-us root. Content sets: lbltitle, lblDescription, lblRateUs; p1 (the stars page),
/// p2 (the question page).
class RateUsLocalize : public engine::Behaviour {
public:
    engine::Ref<engine::Label> lbltitle, lblDescription, lblRateUs;
    engine::Ref<engine::Object> p1, p2;

    /// Turns to the stars page.
    void ShowStars();

private:
    void OnEnable() override;
};

/// On the rate-us root; takes the taps of "btnRateUs", "btnSkip", "btnNever", "Yes", "No" and
/// "Star01" to "Star05". Content sets: stars (the icons of the five stars, in order) and the
/// sprites of a filled and an empty star.
class LevelRateUsListener : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Sprite>> stars;
    std::string starFill = "star-fill", starEmpty = "star-empty";

    static constexpr float kRateDelay = 0.5f;  // seconds the chosen stars show before rating

    void OnClick(engine::Object& clicked);

private:
    void OnEnable() override;
    void FillStars(size_t count);
    void Rate();
};

/// On the instructions root. Content sets: lblInstructionTitle, lblInstructionsDesc.
class LevelInstructionMenuLocalize : public engine::Behaviour {
public:
    engine::Ref<engine::Label> lblInstructionTitle, lblInstructionsDesc;

private:
    void OnEnable() override;
};

/// On the instructions root; takes the tap of "btnContinue".
class LevelInstructionsListenerNew : public engine::Behaviour {
public:
    void OnClick(engine::Object& clicked);
};

/// On the thief-escaped root. Content sets: lblDescription.
class ThiefEscapedLocalize : public engine::Behaviour {
public:
    engine::Ref<engine::Label> lblDescription;

    static constexpr float kCloseDistance = 15;  // units: nearer than this he got away narrowly

private:
    void OnEnable() override;
};

/// On the thief-escaped root; takes the taps of "btnRetry" and "btnHome".
class ThiefEscapedListener : public engine::Behaviour {
public:
    void OnClick(engine::Object& clicked);
};

/// On the episode-unlocked root; takes the tap of "btnEpisodes".
class EpisodeUnlockedListener : public engine::Behaviour {
public:
    void OnClick(engine::Object& clicked);

private:
    void OnEnable() override;
};

#pragma once
/// Developer screens drawn with the immediate-mode GUI while their object is active.
/// TestGamePlayScript forces the level's end states and popups with seven buttons in two
/// columns, at the left and right edges; DemoScript shows a text area. Positions are in screen
/// pixels from the top left.

#include <string>
#include <string_view>

#include "core/GameManager.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

class TestGamePlayScript : public engine::Behaviour {
public:
    static constexpr engine::Vec2 kButtonSize{150, 50};  // pixels
    static constexpr float kRowPitch = 60;               // pixels from one button to the next

    struct Forced {
        std::string_view label;
        float column;  // 0 the left edge, 1 the right edge
        float y;       // pixels from the top
        GameManager::SoundState sound;
        GameManager::GameState state;
        std::string_view log;
    };
    /// The seven buttons and what each forces.
    static const Forced kButtons[7];

    /// What a tap on one of the buttons does.
    static void Force(const Forced& button);

private:
    void OnLateFrame() override;
};

class DemoScript : public engine::Behaviour {
public:
    static constexpr const char* kText = "Click Here";

    static constexpr engine::Vec2 kAreaSize{200, 30};  // pixels
    static constexpr float kAreaTop = 50;

private:
    void OnLateFrame() override;
};

#pragma once
/// Small behaviours that animate widgets of the HUD, the popups and the menus. Each acts on its
/// own object when it is created, enabled or each frame, configured by the fields that content
/// sets (defaults below).

#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

/// Fills a sprite from empty to full in steps of kStep, one step a frame, each time it is
/// enabled: a tick or a ring that draws itself. Content sets: mSprite.
class TickAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::Sprite> mSprite;

    static constexpr float kStep = 0.05f;

private:
    void OnEnable() override;
    engine::Routine Fill();
};

/// Types its label's text a character at a time each time it is enabled, pausing four times as
/// long after a stop or a comma. Content sets: charsPerSecond, typeSound.
class TypeWriterScript : public engine::Behaviour {
public:
    int charsPerSecond = 40;
    std::shared_ptr<engine::AudioClip> typeSound;

    // State.
    engine::Ref<engine::Label> mLabel;  // the label being typed; empty until the next frame
    std::string mText;                  // the whole text, broken into its lines
    int mOffset = 0;                    // characters shown
    float mNextChar = 0;                // when the next character shows, in scaled seconds

    static constexpr int kPauseFactor = 4;     // after "!", ",", "." and "?"
    static constexpr int kMaxCodeLength = 20;  // characters of a "[...]" shown at once

    /// Types this text from its start.
    void displayInstruction(const std::string& text);
    /// Shows the whole text at once.
    void FinishTypewriter();

private:
    void OnEnable() override;
    void OnFrame() override;
    void TakeLabel();
    void TypeNext();
};

/// Breathes between two scales for as long as it is enabled: a button that asks to be tapped.
/// Content sets: orignalScale, finalScale, time, isLocal.
class ScaleAnimation : public engine::Behaviour {
public:
    engine::Vec3 orignalScale{1}, finalScale{1.1f};
    float time = 0.8f;  // seconds each way
    bool isLocal = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void TweenTo(engine::Vec3 to, engine::Vec3 after);
};

/// Widens its object by how much wider than 4:3 the screen is, before anything else wakes.
/// Content sets: defaultRatio.
class ScreenResolutionHandler : public engine::Behaviour {
public:
    float defaultRatio = 4.0f / 3.0f;

private:
    void OnCreate() override;
};

/// Counts 3, 2, 1 on its label, a second each, and hides its object when done; again each time
/// it is enabled. Content sets: _mLabel (taken from the object when unset).
class CounterLabel : public engine::Behaviour {
public:
    static constexpr int kStart = 3;

    int counterValue = kStart;
    engine::Ref<engine::Label> _mLabel;
    double startTime = 0;  // when the value on show appeared, in scaled seconds

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void Show();
};

/// Swings its object between two positions and back, for ever: an arrow pointing at something.
/// Content sets: from, to, time, isLocal, ignoreTimeScale.
class ArrowAnimation : public engine::Behaviour {
public:
    engine::Vec3 from{0}, to{0};
    float time = 0.5f;  // seconds each way
    bool isLocal = true;
    bool ignoreTimeScale = true;

private:
    void OnCreate() override;
    void Swing(engine::Vec3 start, engine::Vec3 end);
};

/// Blinks an object on and off every kPeriod while its own label is enabled. On the object
/// named "EnoughCoinsLbl" a disabled label means there is nothing to point at: the object stays
/// hidden. Content sets: text.
class Blink : public engine::Behaviour {
public:
    engine::Ref<engine::Object> text;

    static constexpr float kPeriod = 0.3f;  // seconds shown, then hidden

private:
    void OnEnable() override;
    engine::Routine Blinking();
};

/// On wide screens (kWideScreen pixels or more) moves two buttons apart, towards the edges.
/// Content sets: leftButton, rightButton (may be empty).
class ButtonPosition : public engine::Behaviour {
public:
    engine::Ref<engine::Object> leftButton, rightButton;

    static constexpr float kWideScreen = 1136;
    static constexpr float kLeftShift = 170;  // units
    static constexpr float kRightShift = 160;

private:
    void OnCreate() override;
};

/// Each frame moves its object to the main camera's viewport point of where it stands.
class UIToWorldSpace : public engine::Behaviour {
private:
    void OnFrame() override;
};

/// Kept for the scenes that carry it; it does nothing.
class RepairCar : public engine::Behaviour {};

namespace ui_animations {
/// The screen in pixels, as the widget system lays it out.
engine::Vec2 ScreenPixels();
}  // namespace ui_animations

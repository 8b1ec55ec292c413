/*
 * Runs the small widget animations, each driven in one of three ways. Routines step the tick fill
 * and the blinking, tweens that restart themselves from their completion callbacks move and scale
 * objects, and per-frame updates type text and count down. The screen-fitting behaviours do their
 * work once, on creation. References are fetched again after each wait, because the widget may be
 * gone by the time the code resumes.
 */
#include "hud/UiAnimations.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSystem.h"

namespace ui_animations {

// Gives zero when there is no widget system, so callers must be ready for a zero size before
// dividing by it.
engine::Vec2 ScreenPixels() {
    return engine::UiSystem::Exists() ? engine::UiSystem::Instance().ScreenSize() : engine::Vec2(0);
}

}  // namespace ui_animations

// --- TickAnimation

void TickAnimation::OnEnable() {
    if (engine::Sprite* sprite = mSprite.Get()) sprite->fillAmount = 0;
    StartRoutine(Fill());
}

// At 0.05 a step a fill takes about twenty frames, so its length in seconds follows the frame
// rate. The loop ends when the sprite is full or gone.
engine::Routine TickAnimation::Fill() {
    while (engine::Sprite* sprite = mSprite.Get()) {
        if (sprite->fillAmount >= 1) break;
        // A step a frame: the wait the fill was tuned with is shorter than a frame.
        co_await engine::NextFrame{};
        // The sprite is looked up again because it may have been destroyed during the wait; the
        // cap keeps rounding from pushing the fill past 1.
        if (engine::Sprite* s = mSprite.Get())
            s->fillAmount = std::min(1.0f, s->fillAmount + kStep);
    }
}

// --- TypeWriterScript

void TypeWriterScript::OnEnable() {
    // The label stays hidden until TakeLabel has copied its text and cleared it, so the full text
    // doesn't flash up first. Emptying mLabel is what makes the next OnFrame call TakeLabel.
    if (auto* label = GetObject().Get<engine::Label>()) label->SetEnabled(false);
    mLabel = {};
}

void TypeWriterScript::TakeLabel() {
    engine::Label* label = GetObject().Get<engine::Label>();
    if (!label) return;
    mLabel = label;
    label->SetEnabled(true);
    // Broken into its lines as the whole text falls, so that a word being typed never jumps to
    // the next line.
    mText.clear();
    for (const std::string& line : label->Lines()) {
        if (!mText.empty()) mText += '\n';
        mText += line;
    }
    mOffset = 0;
    // Zero makes the first character due at once.
    mNextChar = 0;
    label->text.clear();
}

void TypeWriterScript::OnFrame() {
    if (!mLabel.Get()) TakeLabel();
    if (mLabel.Get()) TypeNext();
}

// Shows at most one step a frame, so a low frame rate slows the typing below charsPerSecond. A
// step is one character, an escaped pair or a whole bracketed code.
void TypeWriterScript::TypeNext() {
    const float now = static_cast<float>(engine::Time::Now());
    if (mOffset >= static_cast<int>(mText.size()) || now < mNextChar) return;
    // Keeps the division below from dividing by zero. At 40 characters a second the delay is 0.025
    // s, or 0.1 s after a comma.
    charsPerSecond = std::max(1, charsPerSecond);
    const char c = mText[static_cast<size_t>(mOffset)];
    float delay = 1.0f / static_cast<float>(charsPerSecond);
    if (c == '!' || c == ',' || c == '.' || c == '?') delay *= kPauseFactor;
    ++mOffset;
    const int length = static_cast<int>(mText.size());
    // A backslash brings the character after it along, so the pair is never shown half typed.
    if (c == '\\' && mOffset < length) {
        ++mOffset;
    } else if (c == '[') {
        // Swallows a code up to its closing bracket in one step. For "[ff0000]Hi" the offset goes
        // from 0 to 8, so the label receives the complete code and never a broken piece of it.
        // Without a closing bracket the loop gives up after kMaxCodeLength characters.
        for (int added = 0; added < kMaxCodeLength && mOffset < length; ++added)
            if (mText[static_cast<size_t>(mOffset++)] == ']') break;
    }
    mLabel->text = mText.substr(0, static_cast<size_t>(mOffset));
    if (typeSound)
        if (auto* source = GetObject().Get<engine::AudioSource>()) source->PlayOneShot(typeSound);
    mNextChar = now + delay;
}

// Needs a label that has already been taken: while mLabel is empty, the next frame's TakeLabel
// replaces this text with the label's own.
void TypeWriterScript::displayInstruction(const std::string& text) {
    engine::log::Info("displaying instruction########");
    mText = text;
    mOffset = 0;
    mNextChar = 0;
}

void TypeWriterScript::FinishTypewriter() {
    // An offset at the end of the text makes TypeNext return early from then on.
    mOffset = static_cast<int>(mText.size());
    if (engine::Label* label = mLabel.Get()) label->text = mText;
}

// --- ScaleAnimation

void ScaleAnimation::OnEnable() {
    GetTransform().SetLocalScale(orignalScale);
    TweenTo(finalScale, orignalScale);
}

void ScaleAnimation::OnDisable() {
    // Each finished tween starts the next, so the chain would go on without this stop.
    engine::Tween::Stop(GetObject());
}

// Scales to one end and, on completion, calls itself with the two ends swapped. Running on
// unscaled time keeps it moving while the time scale is 0, as under the pause menu.
void ScaleAnimation::TweenTo(engine::Vec3 to, engine::Vec3 after) {
    engine::Tween::ScaleTo(GetObject(), {.scale = to,
                                         .time = time,
                                         .ease = engine::Ease::InOutSine,
                                         .local = isLocal,
                                         .unscaled = true,
                                         .onComplete = [this, to, after] { TweenTo(after, to); }});
}

// --- ScreenResolutionHandler

void ScreenResolutionHandler::OnCreate() {
    const engine::Vec2 screen = ui_animations::ScreenPixels();
    if (screen.y <= 0 || defaultRatio <= 0) return;
    engine::Vec3 scale = GetTransform().LocalScale();
    // Replaces the x scale instead of multiplying it. A 1920 by 1080 screen has a ratio of 1.778,
    // which over the default 1.333 gives a scale of about 1.333.
    scale.x = (screen.x / screen.y) / defaultRatio;
    GetTransform().SetLocalScale(scale);
}

// --- CounterLabel

void CounterLabel::OnCreate() {
    if (!_mLabel.Get()) _mLabel = GetObject().Get<engine::Label>();
}

void CounterLabel::OnEnable() {
    counterValue = kStart;
    startTime = engine::Time::Now();
    Show();
}

void CounterLabel::Show() {
    if (engine::Label* label = _mLabel.Get()) label->text = std::to_string(counterValue);
}

void CounterLabel::OnFrame() {
    const double now = engine::Time::Now();
    if (now - startTime <= 1) return;
    // Restarts from the current time, so each number lasts until the first frame more than a
    // second after it appeared.
    startTime = now;
    // The number drops before it is shown, so the count reads 3, 2, 1, a second each, and then
    // hides; shown first and dropped after, it would hold the 3 for two seconds and skip the 1.
    --counterValue;
    if (counterValue <= 0) {
        GetObject().SetActive(false);
        return;
    }
    Show();
}

// --- ArrowAnimation

void ArrowAnimation::OnCreate() {
    Swing(from, to);
}

void ArrowAnimation::Swing(engine::Vec3 start, engine::Vec3 end) {
    // Each leg starts by placing the object exactly at its start, in the same space, local or
    // world, that the tween uses.
    if (isLocal)
        GetTransform().SetLocalPosition(start);
    else
        GetTransform().SetPosition(start);
    engine::Tween::MoveTo(GetObject(), {.position = end,
                                        .time = time,
                                        .ease = engine::Ease::InOutSine,
                                        .local = isLocal,
                                        .unscaled = ignoreTimeScale,
                                        .onComplete = [this, start, end] { Swing(end, start); }});
}

// --- Blink

void Blink::OnEnable() {
    auto* label = GetObject().Get<engine::Label>();
    if (Name() == "EnoughCoinsLbl" && label && !label->Enabled()) {
        if (engine::Object* t = text.Get()) t->SetActive(false);
        // The routine is not started here, so enabling the label later has no effect until this
        // behaviour is enabled again.
        return;
    }
    StartRoutine(Blinking());
}

engine::Routine Blink::Blinking() {
    for (;;) {
        auto* label = GetObject().Get<engine::Label>();
        // Checked once a cycle of 0.6 s: while the label is disabled the object stays hidden but
        // the loop keeps running, and blinking resumes when the label comes back. Without a label
        // it blinks regardless.
        if (engine::Object* t = text.Get()) t->SetActive(!label || label->Enabled());
        co_await engine::Seconds{kPeriod};
        if (engine::Object* t = text.Get()) t->SetActive(false);
        co_await engine::Seconds{kPeriod};
    }
}

// --- ButtonPosition

void ButtonPosition::OnCreate() {
    const float width = ui_animations::ScreenPixels().x;
    engine::log::Error("Set Buttons Position : {}", width);
    if (width < kWideScreen) return;
    engine::log::Info("Here");
    auto shift = [](engine::Object& button, float by) {
        engine::Vec3 p = button.GetTransform().LocalPosition();
        p.x += by;
        button.GetTransform().SetLocalPosition(p);
    };
    if (engine::Object* left = leftButton.Get()) shift(*left, -kLeftShift);
    if (engine::Object* right = rightButton.Get()) {
        engine::log::Error("Right btn");
        shift(*right, kRightShift);
    }
}

// --- UIToWorldSpace

void UIToWorldSpace::OnFrame() {
    if (engine::Camera* camera = engine::Camera::Main())
        GetTransform().SetPosition(camera->WorldToViewportPoint(GetTransform().Position()));
}

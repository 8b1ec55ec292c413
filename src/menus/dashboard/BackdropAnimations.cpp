/*
 * Animates the menu backdrop and widgets with tweens that keep themselves going: the camera starts
 * its next leg when one completes, while the pulsing button alternates two timed calls.
 */
#include "menus/dashboard/BackdropAnimations.h"

#include "core/GameManager.h"
#include "engine/tween/Tween.h"

using engine::Tween;

void EnvCameraAnimation::Animate() {
    // Counted before use, so with three viewpoints the legs go to 1, 2, 0 and round again. An
    // empty list starts no tween and so ends the chain.
    ++currrentPosition;
    if (cameraPositions.empty()) return;
    const auto count = static_cast<int>(cameraPositions.size());
    Tween::MoveTo(GetObject(), {.position = cameraPositions[currrentPosition % count],
                                .time = kLegSeconds,
                                .ease = engine::Ease::Linear,
                                .unscaled = true,
                                .onComplete = [this] { Animate(); }});
}

void EnvHandler::OnFrame() {
    engine::Object* env = Env.Get();
    if (!env) return;
    bool mainMenu = GameManager::Instance().currentGameState == GameManager::GameState::MAINMENU;
    // isEnable limits SetActive to the moment the state changes.
    if (mainMenu && !isEnable) {
        env->SetActive(true);
        isEnable = true;
    } else if (!mainMenu && isEnable) {
        env->SetActive(false);
        isEnable = false;
    }
}

void AnimationBottom::OnStart() {
    float placed = GetObject().GetTransform().LocalPosition().y;
    Tween::MoveFrom(GetObject(), {.y = placed - kSlide, .time = kSeconds, .local = true});
}

void AnimationButtons::playFadOutAnim() {
    Tween::ScaleTo(
        GetObject(),
        {.scale = engine::Vec3(0.9f, 0.9f, 1), .time = kSeconds, .ease = engine::Ease::OutElastic});
    // The 2.1 second delay outlasts the 2 second tween, so the two scalings do not overlap.
    Invoke(kNextAfter, [this] { playFadInAnim(); });
}

void AnimationButtons::playFadInAnim() {
    Tween::ScaleTo(
        GetObject(),
        {.scale = engine::Vec3(1.1f, 1.1f, 1), .time = kSeconds, .ease = engine::Ease::OutElastic});
    Invoke(kNextAfter, [this] { playFadOutAnim(); });
}

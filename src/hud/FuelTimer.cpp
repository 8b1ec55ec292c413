#include "hud/FuelTimer.h"

#include <cmath>

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"

namespace {
constexpr const char* kTimerObject = "time";
constexpr int kSecondsPerMinute = 60;
// Below ten minutes the minutes get a leading zero; up to nine seconds the seconds do.
constexpr int kTwoDigitMinutes = 10 * kSecondsPerMinute;
constexpr int kLastOneDigitSecond = 9;
}  // namespace

std::string FuelTimer::Format(int wholeSeconds) {
    int minutes = wholeSeconds / kSecondsPerMinute;
    int seconds = wholeSeconds % kSecondsPerMinute;
    return fmt::format("{}{}:{}{}", wholeSeconds < kTwoDigitMinutes ? "0" : "", minutes,
                       seconds <= kLastOneDigitSecond ? "0" : "", seconds);
}

void FuelTimer::OnCreate() {
    OnMessage("AddTime", [this](const engine::MessageArg& arg) {
        if (auto* seconds = std::get_if<float>(&arg))
            AddTime(*seconds);
        else if (auto* whole = std::get_if<int>(&arg))
            AddTime(static_cast<float>(*whole));
    });
}

void FuelTimer::OnStart() {
    time = Constants::timePerLevel[UserPrefs::currentEpisode - 1][UserPrefs::currentLevel - 1];
    // The label shows the level's fuel from the first frame, also while a level holds the game
    // before play (the police levels do for three seconds).
    pTime = static_cast<int>(std::floor(time));
    if (auto* label = GetObject().Get<engine::Label>()) label->text = Format(pTime);
}

void FuelTimer::OnFrame() {
    auto& game = GameManager::Instance();
    if (game.currentGameState != GameManager::GameState::GAMEPLAY) return;
    time -= engine::Time::DeltaTime();
    if (time > 0) {
        pTime = static_cast<int>(std::floor(time));
        if (auto* label = GetObject().Get<engine::Label>()) label->text = Format(pTime);
    } else {
        game.ChangeState(GameManager::SoundState::POPUPSOUND, GameManager::GameState::TIMEOVER);
    }
    UserPrefs::remainingtTimeForCurrentLevel = std::to_string(static_cast<int>(time));
}

void FuelTimer::AddTime(float seconds) {
    if (Name() != kTimerObject) return;
    time += seconds;
    // The vehicle was frozen when the fuel ran out.
    if (engine::Object* player = GameManager::Instance().CurrentPlayer())
        if (auto* body = player->Get<engine::RigidBody>()) body->isKinematic = false;
}

#include "driving/level/CoinsHandler.h"

#include <string>

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/UserPrefs.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace {

constexpr float kMessageSeconds = 1.35f;  // the message shows this long, then the count starts
constexpr float kCoinSoundDelay = 1.5f;   // seconds after the award
constexpr float kCoinSoundVolume = 0.1f;
constexpr engine::Color kGain{0, 1, 0, 1};
constexpr engine::Color kLoss{1, 0, 0, 1};

enum PendingMode { kNone = 0, kAward = 1, kPenalty = 2 };

}  // namespace

CoinsHandler* CoinsHandler::Find() {
    return engine::FindOfType<CoinsHandler>();
}

void CoinsHandler::OnStart() {
    label = GetObject().Get<engine::Label>();
    currentCoins = 0;
    if (label) label->text = std::to_string(currentCoins);
}

void CoinsHandler::AddCoins(int coins, const std::string& msg) {
    a = kAward;
    // From what the label shows now: an award while counting drops the rest of the last one.
    finalCoins = currentCoins + coins;
    auto* messages = engine::FindOfType<Messages>();
    message = messages ? messages->TaficSignalMessage : nullptr;
    engine::Object* popup = message.Get();
    if (!popup) engine::log::Error("CoinsHandler: the level has no message popup");
    if (auto* text = popup ? popup->GetInChildren<engine::Label>(true) : nullptr) {
        text->text = msg;
        text->color = kGain;
    }
    Invoke(kCoinSoundDelay, [this] { PlayCoinEffect(); });
    if (popup) popup->SetActive(true);
    Invoke(kMessageSeconds, [this] { EndMessage(); });
}

void CoinsHandler::DeductCoins(int /*coins*/, const std::string& /*msg*/) {
    // Penalties are announced to the counter but cost nothing in the taxi and bus levels.
}

void CoinsHandler::EndMessage() {
    if (a == kAward) addNow = true;
    if (a == kPenalty) {
        SoundManager& sound = SoundManager::Instance();
        if (UserPrefs::isSound)
            if (auto* source = sound.GetObject().Get<engine::AudioSource>())
                source->PlayOneShot(sound.CoinsDeductSound);
        GameManager::Instance().ChangeState(GameManager::SoundState::COINSDEDUCT);
        deductNow = true;
    }
    if (engine::Object* popup = message.Get()) popup->SetActive(false);
}

void CoinsHandler::PlayCoinEffect() {
    SoundManager& sound = SoundManager::Instance();
    if (UserPrefs::isSound)
        if (auto* source = sound.GetObject().Get<engine::AudioSource>()) {
            source->volume = kCoinSoundVolume;
            source->PlayOneShot(sound.addCoinSound);
        }
    GameManager::Instance().ChangeState(GameManager::SoundState::COINSADD);
}

void CoinsHandler::OnFrame() {
    if (addNow) {
        if (currentCoins < finalCoins)
            currentCoins = std::min(currentCoins + IncreasingFactor, finalCoins);
        if (currentCoins == finalCoins) {
            a = kNone;
            addNow = false;
        }
        if (label) label->text = std::to_string(currentCoins);
    }
    if (deductNow) {
        if (currentCoins > finalCoins)
            currentCoins = std::max(currentCoins - IncreasingFactor, finalCoins);
        if (currentCoins == finalCoins) {
            a = kNone;
            deductNow = false;
        }
        if (label) label->text = std::to_string(currentCoins);
    }
    if (label) label->color = currentCoins < 0 ? kLoss : kGain;
}

void CoinsHandler::SaveCollectedCoins() {
    // The whole level's count so far goes to the balance at every stop, as the game pays it;
    // the balance is written with the next save.
    if (currentCoins > 0) UserPrefs::totalCoins += currentCoins;
}

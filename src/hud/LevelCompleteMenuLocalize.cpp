#include "hud/LevelCompleteMenuLocalize.h"

#include <string>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Localization.h"

namespace {

// The last episode has no next one to unlock.
constexpr int kLastEpisode = 3;
// currentLevel once the tenth and the twelfth level are finished.
constexpr int kUnlockAfterTenth = 11;
constexpr int kUnlockAfterTwelfth = 13;

void SetText(const engine::Ref<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.Get()) l->text = std::move(text);
}

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}

void UnlockEpisodeIndex(int index) {
    if (index >= 0 && index < UserPrefs::kEpisodes)
        UserPrefs::episodeUnlockArray[static_cast<size_t>(index)] = true;
}

}  // namespace

void LevelCompleteMenuLocalize::OnCreate() {
    GameManager& game = GameManager::Instance();
    if (game.previousGameState != GameManager::GameState::RATEUS)
        if (auto* jingle = GetObject().Get<engine::AudioSource>()) jingle->Play();
    for (engine::Object* car : engine::World::Get().FindAllWithTag("TrafficCar"))
        engine::Destroy(*car);
    SetText(lblCompleteTitle, engine::Text("LevelCompleteTitle"));
    UnlockNextEpisode();
    if (UserPrefs::currentLevel >= kEpisodeEndLevel)
        ShowEpisodeEnd();
    else
        ShowReward();
}

void LevelCompleteMenuLocalize::UnlockNextEpisode() {
    // From the tenth level on, each finished level of the first two episodes opens the next
    // one; saved with the coins that the Continue button credits as it opens.
    if (UserPrefs::currentEpisode == kLastEpisode || UserPrefs::currentLevel < kUnlockAfterTenth)
        return;
    UnlockEpisodeIndex(UserPrefs::currentEpisode);
    if (UserPrefs::currentLevel == kUnlockAfterTenth)
        engine::log::Info("QQQQQQQQQQQQQQQQ{}", UserPrefs::currentLevel);
    if (UserPrefs::currentLevel == kUnlockAfterTwelfth)
        engine::log::Info("QQQQQQQQQQQQQQQQQQQQQQQQ");
}

void LevelCompleteMenuLocalize::ShowEpisodeEnd() {
    SetShown(levelComplePanel, false);
    SetShown(episodeCompletePanel, true);
    const int episode = UserPrefs::currentEpisode;
    const std::string name = engine::Text("Episode_" + std::to_string(episode) + "_Name");
    std::string message =
        engine::Text("episodeEndMessage1") + " " + name + engine::Text("episodeEndMessage2");
    // The last episode's end is the end of the game: the player is told there is no road left.
    if (episode == kLastEpisode) message += " " + engine::Text("gameEndMessage");
    SetText(lblEpisodeEnd, std::move(message));
}

void LevelCompleteMenuLocalize::ShowReward() {
    SetShown(levelComplePanel, true);
    SetShown(episodeCompletePanel, false);
    SetText(lblyouEarned, engine::Text("YouEarned"));
    SetText(lblEarnedCoins, engine::Text("Plus") + std::to_string(kLevelReward));
    SetText(lblBtnContinue, engine::Text("LblBtnContinueLevelCrashMenuNew"));
    SetText(lblCoinsText, engine::Text("Coins"));
}

/*
 * Saves and restores the persisted UserPrefs fields through PrefsStore. A single walk pairs each
 * field with its key, and Save and Load both run over it, so the two cannot disagree on a key or a
 * type. The field's type selects the bool or int overload of Store and Fetch. Load ends by
 * clamping the numbers used as indices.
 */
#include "core/UserPrefs.h"

#include <algorithm>
#include <string>

#include "core/Constants.h"
#include "core/PrefsStore.h"

namespace {

// Each persisted field once, in the order of the save; arrays element by element, the key being
// the field name followed by the element's index.
template <class Visit>
void ForEachPersisted(Visit&& visit) {
    // Elements are passed on by reference so that Fetch can write into them; episodeUnlockArray
    // takes the keys episodeUnlockArray0 to episodeUnlockArray2.
    auto array = [&](const std::string& name, auto& values) {
        for (size_t i = 0; i < values.size(); ++i) visit(name + std::to_string(i), values[i]);
    };
    using U = UserPrefs;
    // These strings are the keys in the store: respelling one cuts the field off from the value
    // already saved under it.
    visit("isTryHummerPurchaseSucceed", U::isTryHummerPurchaseSucceed);
    visit("isTryHummerPurchase", U::isTryHummerPurchase);
    visit("isColorUpateDone", U::isColorUpateDone);
    visit("isAppFirstLaunch", U::isAppFirstLaunch);
    visit("accelerometerFactor", U::accelerometerFactor);
    visit("isIgnoreAds", U::isIgnoreAds);
    array("episodeUnlockArray", U::episodeUnlockArray);
    array("vehicleUnlockArray", U::vehicleUnlockArray);
    array("unlockLevelsArrays", U::unlockLevelsArrays);
    visit("hasCheckedAge", U::hasCheckedAge);
    visit("isValidAge", U::isValidAge);
    visit("isAllVehiclesUnlock", U::isAllVehiclesUnlock);
    visit("isAllEpisdoesUnlock", U::isAllEpisdoesUnlock);
    visit("isMusic", U::isMusic);
    visit("isSound", U::isSound);
    visit("totalCoins", U::totalCoins);
    visit("currentCameraControl", U::currentCameraControl);
    visit("selectedEpisode", U::selectedEpisode);
    visit("isRatesUS", U::isRatesUS);
    visit("isTutorialSeen", U::isTutorialSeen);
    visit("isFbFan", U::isFbFan);
    visit("isTwitterAnnouncer", U::isTwitterAnnouncer);
    visit("isCoinsPurchsed", U::isCoinsPurchsed);
    visit("coinsCollected", U::coinsCollected);
    visit("vehiclesParked", U::vehiclesParked);
    visit("isTutorialFinished", U::isTutorialFinished);
    visit("isTouch", U::isTouch);
    visit("isTilt", U::isTilt);
    visit("isKPH", U::isKPH);
}

void Store(const std::string& key, bool value) {
    PrefsStore::SetBool(key, value);
}
void Store(const std::string& key, int value) {
    PrefsStore::SetInt(key, value);
}
// The present value goes in as the fallback, so a field without a stored key keeps what it had.
void Fetch(const std::string& key, bool& value) {
    value = PrefsStore::GetBool(key, value);
}
void Fetch(const std::string& key, int& value) {
    value = PrefsStore::GetInt(key, value);
}

}  // namespace

void UserPrefs::Save() {
    ForEachPersisted([](const std::string& key, auto& value) { Store(key, value); });
    PrefsStore::Flush();
}

void UserPrefs::Load() {
    ForEachPersisted([](const std::string& key, auto& value) { Fetch(key, value); });
    // Levels count from 1, so a stored 0 becomes 1.
    for (int& level : unlockLevelsArrays) level = std::clamp(level, 1, Constants::levelsPerEpisode);
    currentCameraControl = std::clamp(currentCameraControl, 1, kCameraPresets);
    // Counts from 0, unlike its neighbours: a stored 3 becomes 2, the buttons.
    accelerometerFactor = std::clamp(accelerometerFactor, 0, kControlModes - 1);
    selectedEpisode = std::clamp(selectedEpisode, 1, kEpisodes);
}

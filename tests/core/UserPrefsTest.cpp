/*
 * Takes the static preferences through Save and Load, and feeds Load hand-written save text for
 * cases that Save would not produce. An entry reads "key : value : type", entries are parted by
 * semicolons, and an array is stored as one entry per element with the index added to its name.
 * Since the fields are static, each test changes them in place and reads the outcome from the same
 * fields.
 */
#include "core/UserPrefs.h"

#include <gtest/gtest.h>

#include "core/GameTestSupport.h"

using testing_support::SavedEntries;
using testing_support::WriteSave;

class UserPrefsTest : public GameTest {};

TEST_F(UserPrefsTest, AFirstStartKeepsTheFreshInstallAndSavesEveryKey) {
    UserPrefs::Load();
    EXPECT_EQ(UserPrefs::totalCoins, 1000);
    EXPECT_EQ(UserPrefs::unlockLevelsArrays, (std::array<int, 3>{1, 1, 1}));
    EXPECT_TRUE(UserPrefs::isSound);
    EXPECT_EQ(UserPrefs::accelerometerFactor, 2);
    EXPECT_EQ(UserPrefs::currentCameraControl, 1);

    UserPrefs::Save();
    auto saved = SavedEntries();
    // A preference added to or dropped from the save changes this count, and every array element
    // counts as one.
    EXPECT_EQ(saved.size(), 36u);
    for (const char* key : {"episodeUnlockArray2", "vehicleUnlockArray3", "unlockLevelsArrays0",
                            "isKPH", "isTryHummerPurchaseSucceed", "totalCoins"})
        EXPECT_TRUE(saved.contains(key)) << key;
    EXPECT_TRUE(std::get<bool>(saved.at("episodeUnlockArray0")));
    EXPECT_FALSE(std::get<bool>(saved.at("episodeUnlockArray1")));
}

TEST_F(UserPrefsTest, LoadRestoresWhatWasSavedNotWhatChangedSince) {
    // A negative balance comes back unchanged: coins are not forced into a range as the loaded
    // indices are.
    UserPrefs::totalCoins = -50;
    UserPrefs::vehicleUnlockArray[2] = true;
    UserPrefs::unlockLevelsArrays[1] = 7;
    UserPrefs::isKPH = true;
    UserPrefs::Save();

    // Other values in memory keep the checks below from passing if Load did nothing.
    UserPrefs::totalCoins = 3;
    UserPrefs::vehicleUnlockArray[2] = false;
    UserPrefs::unlockLevelsArrays[1] = 2;
    UserPrefs::isKPH = false;
    UserPrefs::Load();
    EXPECT_EQ(UserPrefs::totalCoins, -50);
    EXPECT_TRUE(UserPrefs::vehicleUnlockArray[2]);
    EXPECT_EQ(UserPrefs::unlockLevelsArrays[1], 7);
    EXPECT_TRUE(UserPrefs::isKPH);
}

TEST_F(UserPrefsTest, AnOlderSaveLoadsWithThePresentValuesForMissingKeys) {
    WriteSave("totalCoins : 2500 : System.Int32 ; isMusic : false : System.Boolean\n");
    // The text has no isKPH entry, so the value set here has to survive the load.
    UserPrefs::isKPH = true;
    UserPrefs::Load();
    EXPECT_EQ(UserPrefs::totalCoins, 2500);
    EXPECT_FALSE(UserPrefs::isMusic);
    EXPECT_TRUE(UserPrefs::isKPH);
}

TEST_F(UserPrefsTest, LoadedIndicesAreBroughtIntoRange) {
    WriteSave(
        "unlockLevelsArrays0 : 99 : System.Int32 ; unlockLevelsArrays1 : -3 : System.Int32 ; "
        "unlockLevelsArrays2 : 5 : System.Int32 ; currentCameraControl : 0 : System.Int32 ; "
        "accelerometerFactor : 7 : System.Int32\n");
    UserPrefs::Load();
    // 99 comes down to 12, -3 comes up to 1, and 5 is in range and stays.
    EXPECT_EQ(UserPrefs::unlockLevelsArrays, (std::array<int, 3>{12, 1, 5}));
    EXPECT_EQ(UserPrefs::currentCameraControl, 1);
    EXPECT_EQ(UserPrefs::accelerometerFactor, 2);
}

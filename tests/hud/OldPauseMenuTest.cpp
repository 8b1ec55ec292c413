// The older pause menu from its template: it stops the level while it is up, shows the control
// mode with the chosen one untappable, and teases the next vehicle to unlock with what it still
// costs; Continue goes back to the level.

#include "hud/older/OldPauseMenu.h"

#include <gtest/gtest.h>

#include "HudTestSupport.h"
#include "content/screens/OlderLevelScreens.h"
#include "core/AssetFolder.h"
#include "core/UserPrefs.h"
#include "core/VehicleDatabase.h"
#include "engine/scene/Time.h"
#include "engine/ui/Localization.h"

namespace {

class OldPauseMenu : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        ASSERT_TRUE(engine::Localization::Load(AssetFolder::File("texts")));
        StartLevel();
        content::RegisterOlderLevelScreens();
    }
    PauseMenuStatus& Open() {
        engine::Object* menu = engine::World::Get().Instantiate(content::kOlderPauseTemplate);
        Frames(1);
        return *menu->Get<PauseMenuStatus>();
    }
    static bool Tappable(const engine::Ref<engine::Button>& b) { return b->interactable; }
};

TEST_F(OldPauseMenu, ChoosingTiltLeavesTheOtherTwoModesTappable) {
    UserPrefs::accelerometerFactor = 2;
    // Whatever opens the menu leaves play first; Continue goes back to it.
    Game().ChangeState(GameManager::GameState::CAMERAROTATION);
    PauseMenuStatus& status = Open();
    EXPECT_EQ(engine::Time::TimeScale(), 0) << "the level stands still";
    EXPECT_FALSE(Tappable(status.buttonsBtn));
    Tap("btnTilt");
    EXPECT_EQ(UserPrefs::accelerometerFactor, 1);
    EXPECT_FALSE(Tappable(status.tiltBtn));
    EXPECT_TRUE(Tappable(status.buttonsBtn));
    EXPECT_TRUE(Tappable(status.steerBtn));
    Tap("btnContinue");
    EXPECT_EQ(Game().currentGameState, GameManager::GameState::GAMEPLAY);
    EXPECT_EQ(engine::World::Get().FindWithTag("levelPause"), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(OldPauseMenu, TheTeaserShowsWhatTheNextVehicleStillCosts) {
    VehicleDatabase* db = VehicleDatabase::Instance();
    ASSERT_NE(db, nullptr);
    auto* second = db->GetVehicleFromIndex(1);
    ASSERT_NE(second, nullptr);
    UserPrefs::vehicleUnlockArray.fill(true);
    UserPrefs::vehicleUnlockArray[1] = false;
    UserPrefs::totalCoins = second->price + 1000;
    PauseMenuStatus& status = Open();
    EXPECT_EQ(status.coinsRequiredLbl->text, "0") << "never below nothing";
    EXPECT_EQ(status.vehicleSprite->sprite, "02");
    engine::Destroy(*engine::World::Get().FindWithTag("levelPause"));
    Frames(1);

    // All unlocked: a random one of the first two pictures, and no price.
    UserPrefs::vehicleUnlockArray.fill(true);
    PauseMenuStatus& all = Open();
    const std::string& shown = all.vehicleSprite->sprite;
    EXPECT_TRUE(shown == "03" || shown == "02") << shown;
    EXPECT_FALSE(all.lockSprite->ActiveSelf());
    EXPECT_FALSE(all.coinsRequiredLbl->GetObject().ActiveSelf());
}

}  // namespace

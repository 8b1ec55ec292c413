// Each generation's menus can sell the current episode for coins, once.

#include <gtest/gtest.h>

#include <functional>

#include "core/GameTestSupport.h"
#include "menus/episodes/EpisodeMenuListenerNew.h"
#include "menus/garage/VehicleSelectionMenuListenerNew.h"
#include "menus/older/OlderEpisodes.h"

namespace {

class EpisodePurchase : public GameTest {};

// With too few coins nothing is sold; with enough the episode opens, and a second purchase of
// the open episode costs nothing.
TEST_F(EpisodePurchase, AnEpisodeIsPaidForOnceAndNotWithTooFewCoins) {
    engine::World& world = engine::World::Get();
    struct Seller {
        const char* name;
        std::function<void()> purchase;
    };
    auto& episodes = world.CreateObject("Episodes").Add<EpisodeMenuListenerNew>();
    auto& garage = world.CreateObject("Garage").Add<VehicleSelectionMenuListenerNew>();
    auto& older = world.CreateObject("Older").Add<EpisodeMenuListener>();
    const Seller sellers[] = {
        {"episode menu", [&] { episodes.PurchaseEpisode(); }},
        {"garage", [&] { garage.PurchaseEpisode(); }},
        {"older episode menu", [&] { older.PurchaseEpisode(); }},
    };
    for (const Seller& seller : sellers) {
        SCOPED_TRACE(seller.name);
        UserPrefs::currentEpisode = 2;
        UserPrefs::episodeUnlockArray[1] = false;
        UserPrefs::totalCoins = 10;
        seller.purchase();
        EXPECT_FALSE(UserPrefs::episodeUnlockArray[1]) << "sold for too few coins";
        EXPECT_EQ(UserPrefs::totalCoins, 10);

        UserPrefs::totalCoins = 5000;
        seller.purchase();
        EXPECT_TRUE(UserPrefs::episodeUnlockArray[1]);
        const int paid = 5000 - UserPrefs::totalCoins;
        EXPECT_GT(paid, 0);
        seller.purchase();
        EXPECT_EQ(UserPrefs::totalCoins, 5000 - paid) << "paid again for an open episode";
    }
}

}  // namespace

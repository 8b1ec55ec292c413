#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/AppEvents.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "services/bridge/LocalNotificationManager.h"
#include "services/bridge/LocalNotifications.h"
#include "services/bridge/NotificationTest.h"

namespace {

class Notifications : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/velmontra-notifications-XXXXXX";
        folder = ::mkdtemp(pattern);
        engine::DataFolder::Set(folder);
        LocalNotifications::SetClock([this] { return now; });
    }
    void TearDown() override {
        EXPECT_EQ(engine::World::Get().Faults(), 0);
        std::filesystem::remove_all(folder);
    }
    static std::vector<int> Ids() {
        std::vector<int> ids;
        for (const auto& p : LocalNotifications::PendingNotifications()) ids.push_back(p.id);
        return ids;
    }
    std::string folder;
    int64_t now = 1'000'000;
};

}  // namespace

// Seven pending after going to the background, one set however often, each due its full delay
// after the last time; none after coming back. Scheduling before the behaviour has started (the
// app went to the background at once) already schedules all seven.
TEST_F(Notifications, SevenArePendingInTheBackgroundAndNoneInTheForeground) {
    auto& manager = engine::World::Get()
                        .CreateObject("LocalNotificationManager")
                        .Add<LocalNotificationManager>();
    manager.ScheduleNotifications();
    EXPECT_EQ(Ids(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    manager.CancelNotifications();
    EXPECT_TRUE(Ids().empty());
    engine::World::Get().Step();

    engine::AppEvents::Pause();
    manager.ScheduleNotifications();  // once more: still one set
    engine::AppEvents::Resume();
    EXPECT_TRUE(Ids().empty());
    now += 3600;
    engine::AppEvents::Pause();
    auto pending = LocalNotifications::PendingNotifications();
    ASSERT_EQ(pending.size(), 7u);
    const int64_t delays[] = {86400, 172800, 259200, 604800, 1209600, 1814400, 2419200};
    for (size_t i = 0; i < pending.size(); ++i) {
        EXPECT_EQ(pending[i].due, now + delays[i]);
        EXPECT_EQ(pending[i].title, "Velmontra");
        EXPECT_EQ(pending[i].style.largeIcon, "app_icon");
    }
    EXPECT_EQ(pending[0].text, "It's freezing outside. Hurry and pick up the shivering people!");
    engine::AppEvents::Resume();
    EXPECT_TRUE(Ids().empty());
}

// The plug-in keeps what is pending in the data folder; one that falls due while the game runs
// is shown, and a repeating one comes again an interval later.
TEST_F(Notifications, ADueNotificationIsShownWhileTheGameRuns) {
    LocalNotifications::SendNotification(1, 5, "Title", "Long message text", {});
    LocalNotifications::SendRepeatingNotification(2, 5, 10, "Again", "Every ten", {});
    LocalNotifications::SendNotification(3, 60, "Later", "Not yet", {});
    ASSERT_TRUE(std::filesystem::exists(engine::DataFolder::File(LocalNotifications::kFileName)));

    auto& world = engine::World::Get();
    auto& root = world.CreateObject("Toast");
    auto& banner = root.Add<LocalNotificationBanner>();
    banner.panel = &world.CreateObject("Panel", &root);
    banner.title = &world.CreateObject("Title", banner.panel).Add<engine::Label>();
    banner.text = &world.CreateObject("Text", banner.panel).Add<engine::Label>();
    for (int i = 0; i < 90; ++i) world.Step();
    EXPECT_FALSE(banner.panel->ActiveSelf());

    now += 5;
    for (int i = 0; i < 90; ++i) world.Step();
    EXPECT_TRUE(banner.panel->ActiveSelf());
    EXPECT_TRUE(banner.title->text == "Title" || banner.title->text == "Again");
    auto pending = LocalNotifications::PendingNotifications();
    ASSERT_EQ(Ids(), (std::vector<int>{2, 3}));
    EXPECT_EQ(pending[0].due, now + 10);
    for (int i = 0; i < 60 * 5; ++i) world.Step();
    EXPECT_FALSE(banner.panel->ActiveSelf());
}

// The developers' screen: a send is refused while the last one cools down, "STOP" cancels it and
// ends the wait at once, and the cool-down of a plain send runs out after its five seconds.
TEST_F(Notifications, TheTestScreenCoolsItsSendsDownUntilStopped) {
    auto& screen = engine::World::Get().CreateObject("NotificationTest").Add<NotificationTest>();
    const auto& plain = NotificationTest::kSends[0];
    const auto& repeating = NotificationTest::kSends[2];
    screen.Press(plain);
    auto pending = LocalNotifications::PendingNotifications();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].id, NotificationTest::kId);
    EXPECT_EQ(pending[0].due, now + 5);
    EXPECT_EQ(pending[0].interval, 0);
    EXPECT_EQ(pending[0].style.rgba, 0xff4444ffu);
    EXPECT_FALSE(screen.SendsEnabled());
    screen.Press(repeating);  // cooling down: nothing is sent
    EXPECT_EQ(LocalNotifications::PendingNotifications()[0].interval, 0);

    for (int frame = 0; frame < 5 * 60 + 1; ++frame) engine::World::Get().Step();
    EXPECT_TRUE(screen.SendsEnabled());
    screen.Press(repeating);
    EXPECT_EQ(LocalNotifications::PendingNotifications()[0].interval, 5);
    EXPECT_FALSE(screen.SendsEnabled());
    screen.Stop();
    EXPECT_TRUE(Ids().empty());
    EXPECT_TRUE(screen.SendsEnabled());
    screen.Press(NotificationTest::kSends[1]);
    ASSERT_EQ(LocalNotifications::PendingNotifications().size(), 1u);
    EXPECT_EQ(LocalNotifications::PendingNotifications()[0].style.largeIcon, "app_icon");
}

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Links.h"
#include "services/sdk/AppActivity.h"

// Posted work runs on a thread of its own, in the order it was posted.
TEST(AppActivity, TheUiThreadRunsPostedWorkInOrder) {
    AppActivity& activity = AppActivity::Current();
    std::vector<int> ran;
    bool onUi = true;
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(activity.runOnUiThread([&, i] {
            ran.push_back(i);
            onUi = onUi && activity.OnUiThread();
        }));
    activity.Flush();
    ASSERT_EQ(ran.size(), 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(ran[i], i);
    EXPECT_TRUE(onUi);
    EXPECT_FALSE(activity.OnUiThread());
    activity.Stop();
    EXPECT_FALSE(activity.runOnUiThread([] {}));
}

// The mail goes out as a mail link, its texts escaped; what is no address opens nothing.
TEST(AppActivity, SendMailOpensAMailLink) {
    engine::Links::SetRecordOnly(true);
    AppActivity& activity = AppActivity::Current();
    EXPECT_TRUE(activity.sendMail("help@velmontra.example", "Support & more", "Line 1\nA=B?"));
    ASSERT_EQ(engine::Links::Opened().size(), 1u);
    EXPECT_EQ(
        engine::Links::Opened()[0],
        "mailto:help@velmontra.example?subject=Support%20%26%20more&body=Line%201%0AA%3DB%3F");
    EXPECT_FALSE(activity.sendMail("help@velmontra.example?cc=x@y", "s", "b"));
    EXPECT_FALSE(activity.sendMail("nobody", "s", "b"));
    EXPECT_EQ(engine::Links::Opened().size(), 1u);
}

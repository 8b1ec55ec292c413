/*
 * Checks that the library's log file stays within its size limit, and that deep links reach
 * listeners exactly once, whether they came with the launch or later.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../ServicesFixture.h"
#include "services/sdk/OpalineDeepLinkManager.h"

class NativeLog : public ServicesTest {};

TEST_F(NativeLog, TheLibrarysLogInTheDataFolderStaysBounded) {
    constexpr size_t kBound = size_t{256} * 1024;  // as the library promises
    const std::string line(1000, 'x');
    // 600 lines of 1000 characters make at least 600,000 bytes, more than the 524,288 that the two
    // files may hold together, so old lines have to be dropped for both checks to pass.
    for (int i = 0; i < 600; ++i) OpalineSdk::Platform::LogWarning(line);
    auto size = std::filesystem::file_size(dataFolder + "/opaline.log");
    EXPECT_GT(size, 0u);
    EXPECT_LE(size, kBound);
    EXPECT_LE(std::filesystem::file_size(dataFolder + "/opaline.log.1"), kBound);
    EXPECT_NE(ReadData("opaline.log").find("warning: xxx"), std::string::npos);
}

class DeepLinks : public ServicesTest {};

TEST_F(DeepLinks, TheLaunchUrlGoesOnceAndEachLaterLinkOnce) {
    // Set before the configuration is loaded, because the forwarder picks it up as it wakes.
    OpalineDeepLinkManager::launchUrl = "velmontra://episode/2";
    ASSERT_TRUE(OpalineSdk::LoadConfig(ShippedConfig()));  // the forwarder wakes here
    struct Links {
        std::vector<std::string> urls;
        void Hear(const std::string&, const std::string& url) { urls.push_back(url); }
    } links, later;
    // The launch URL reached the library before anyone listened: the first listener hears it.
    OpalineSdk::Events::AddListener(OpalineSdk::SystemEvents::CONSOLE_COMMAND_DeepLinkFromURL,
                                    OpalineListener::Bind<&Links::Hear>(&links));
    ASSERT_TRUE(Pump([&] { return !links.urls.empty(); }));
    // Added only after the launch URL was delivered, so this listener must hear the later link
    // alone.
    OpalineSdk::Events::AddListener(OpalineSdk::SystemEvents::CONSOLE_COMMAND_DeepLinkFromURL,
                                    OpalineListener::Bind<&Links::Hear>(&later));
    const std::string link = "https://velmontra.example/level/3";
    OpalineDeepLinkManager::Instance()->OnDeepLinkActivated(link);
    ASSERT_TRUE(Pump([&] { return links.urls.size() == 2 && later.urls.size() == 1; }));
    // The pump stops as soon as the counts are right; settling lets a duplicate show itself.
    Settle();
    EXPECT_EQ(links.urls, (std::vector<std::string>{"velmontra://episode/2", link}));
    EXPECT_EQ(later.urls, std::vector<std::string>{link});
}

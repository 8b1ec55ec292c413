#include <gtest/gtest.h>

#include <filesystem>

#include "../ServicesFixture.h"
#include "services/sdk/OpalineDeepLinkManager.h"

class NativeLog : public ServicesTest {};

TEST_F(NativeLog, TheLibrarysLogInTheDataFolderStaysBounded) {
    constexpr size_t kBound = 256 * 1024;  // as the library promises
    const std::string line(1000, 'x');
    for (int i = 0; i < 600; ++i) OpalineSdk::Platform::LogWarning(line);
    auto size = std::filesystem::file_size(dataFolder + "/opaline.log");
    EXPECT_GT(size, 0u);
    EXPECT_LE(size, kBound);
    EXPECT_LE(std::filesystem::file_size(dataFolder + "/opaline.log.1"), kBound);
    EXPECT_NE(ReadData("opaline.log").find("warning: xxx"), std::string::npos);
}

class DeepLinks : public ServicesTest {};

TEST_F(DeepLinks, TheLaunchUrlGoesOnceAndEachLaterLinkOnce) {
    OpalineDeepLinkManager::launchUrl = "velmontra://episode/2";
    ASSERT_TRUE(OpalineSdk::LoadConfig(ShippedConfig()));  // the forwarder wakes here
    struct Links {
        std::vector<std::string> urls;
        void Hear(const std::string&, const std::string& url) { urls.push_back(url); }
    } links;
    OpalineSdk::Events::AddListener(OpalineSdk::SystemEvents::CONSOLE_COMMAND_DeepLinkFromURL,
                                    OpalineListener::Bind<&Links::Hear>(&links));
    const std::string later = "https://velmontra.example/level/3";
    OpalineDeepLinkManager::Instance()->OnDeepLinkActivated(later);
    ASSERT_TRUE(Pump([&] { return std::count(links.urls.begin(), links.urls.end(), later) == 1; }));
    Settle();
    EXPECT_EQ(std::count(links.urls.begin(), links.urls.end(), later), 1);
    // The launch URL reached the library before this listener existed: its log has it, once.
    std::string log = ReadData("opaline.log");
    auto first = log.find("velmontra://episode/2");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(log.find("velmontra://episode/2", first + 1), std::string::npos);
}

#pragma once
// A fresh launch of the services for each test: a data folder of its own, the real library,
// and helpers that step frames until something has happened, read the screen and tap it.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/scene/World.h"
#include "services/sdk/OpalineEvents.h"
#include "services/sdk/OpalineSdk.h"

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/velmontra-services-XXXXXX";
        dataFolder = ::mkdtemp(pattern);
        foldersToRemove.push_back(dataFolder);
        OpalineSdk::Configure({.dataFolder = dataFolder, .language = "en", .editorMode = Editor()});
    }
    void TearDown() override {
        OpalineSdk::Shutdown();
        EXPECT_EQ(engine::World::Get().Faults(), 0);
        for (const auto& folder : foldersToRemove) std::filesystem::remove_all(folder);
    }
    virtual bool Editor() const { return false; }

    static std::string ShippedConfig() {
        // The assets folder from the environment, else beside this file's tests/ folder.
        const char* assets = std::getenv("VELMONTRA_ASSETS");
        std::string here = __FILE__;
        std::string folder = assets ? assets : here.substr(0, here.rfind("/tests/")) + "/assets";
        auto text = engine::ReadFile(folder + "/services/opaline_config_android.json");
        EXPECT_TRUE(text) << "the shipped services configuration is missing";
        return text.value_or("{}");
    }
    /// The shipped configuration with `changes` merged over it.
    static std::string ConfigWith(const nlohmann::json& changes) {
        auto doc = nlohmann::json::parse(ShippedConfig());
        doc.merge_patch(changes);
        return doc.dump();
    }

    /// Steps frames (each one also lets posted work run) until `done` holds; false if it never
    /// does within a few seconds of real time.
    static bool Pump(const std::function<bool()>& done, double seconds = 5) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            OpalineSdk::FlushUIThread();
            engine::World::Get().Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    /// Steps a few frames so that work queued so far has been delivered.
    static void Settle(int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            OpalineSdk::FlushUIThread();
            engine::World::Get().Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// Lets the library's clock run past the gap it keeps after each interstitial.
    static void PassTheInterstitialGap() {
        constexpr float kGapSeconds = 180;
        OpalineSdk::Host::Frame(kGapSeconds, 1280, 720);
    }

    static nlohmann::json Screen() {
        return nlohmann::json::parse(OpalineSdk::Host::DescribeScreen().value_or("[]"));
    }
    static nlohmann::json Card(const std::string& kind) {
        for (const auto& card : Screen())
            if (card["kind"] == kind) return card;
        return nullptr;
    }
    /// Taps the middle of the button `id` on the topmost card that has it.
    static bool TapButton(const std::string& id) {
        auto cards = Screen();
        for (auto card = cards.rbegin(); card != cards.rend(); ++card)
            for (const auto& button : (*card)["buttons"])
                if (button["id"] == id) {
                    auto r = button["rect"];
                    return OpalineSdk::Host::Tap(r[0].get<float>() + r[2].get<float>() / 2,
                                                 r[1].get<float>() + r[3].get<float>() / 2);
                }
        return false;
    }

    std::string ReadData(const std::string& name) const {
        return engine::ReadFile(dataFolder + "/" + name).value_or("");
    }

    std::string dataFolder;
    std::vector<std::string> foldersToRemove;  // after the test
};

/// Records the events it hears, in order, on the main thread.
struct EventLog {
    std::vector<std::string> heard;
    void Hear(const std::string& event, const std::string&) { heard.push_back(event); }
    void Listen(const std::vector<std::string>& events) {
        for (const auto& e : events)
            OpalineSdk::Events::AddListener(e, OpalineListener::Bind<&EventLog::Hear>(this));
    }
    bool Heard(const std::string& event) const {
        return std::find(heard.begin(), heard.end(), event) != heard.end();
    }
};

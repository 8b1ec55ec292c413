#pragma once
// What the game-core tests share: a fresh data folder per test (a fresh install) and a look at
// the save file's entries.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/GameFolders.h"
#include "core/GameManager.h"
#include "core/MenuManager.h"
#include "core/MusicPlayer.h"
#include "core/PrefsStore.h"
#include "core/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Files.h"
#include "engine/scene/World.h"
#include "hud/SubMenusNew.h"

namespace testing_support {

inline std::string MakeDataFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "velmontra-test-XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    if (!made) throw std::runtime_error("cannot make a data folder");
    return made;
}

/// The entries of the save file as it is on disk, by key.
inline std::map<std::string, PrefsStore::Value> SavedEntries() {
    std::map<std::string, PrefsStore::Value> entries;
    auto content = engine::ReadFile(PrefsStore::Path());
    if (!content) return entries;
    std::string_view line(*content);
    for (auto& entry : PrefsStore::ParseLine(line.substr(0, line.find('\n'))))
        entries.emplace(entry.key, entry.value);
    return entries;
}

inline void WriteSave(const std::string& content) {
    ASSERT_TRUE(engine::WriteFileAtomically(PrefsStore::Path(), content));
}

/// The menu templates of the menu scene, in stepping order.
inline std::vector<std::string> MenuTemplates() {
    return {"MenusNew/MainMenu", "MenusNew/VehicleSelectionMenu", "MenusNew/EpisodeMenu",
            "MenusNew/Loading"};
}

/// Registers a template that makes an object of the template's name carrying that tag, as the
/// menu and popup templates do.
inline void RegisterTaggedTemplate(const std::string& path) {
    engine::World::RegisterTemplate(path, [path](engine::World& world) -> engine::Object& {
        engine::Object& root = world.CreateObject(MenuManager::TemplateName(path));
        root.AddTag(MenuManager::TemplateName(path));
        return root;
    });
}

/// Starts the game as a launch does: "Plugins" holds the managers, and the menu manager then
/// opens "UIDashboard", which holds the newer popups (inactive) and hands them to the switcher.
/// Returns once the dashboard runs.
inline void StartGame(int menuType, std::vector<std::string> popups = {},
                      std::function<void(engine::World&)> dashboardExtras = {}) {
    using engine::World;
    World::RegisterScene("Plugins", [menuType](World& world) {
        auto& menus = world.CreateObject("MenuManager").Add<MenuManager>();
        menus.menuType = menuType;
        menus.MenusArray = MenuTemplates();
        world.CreateObject("GameManager").Add<GameManager>();
        auto& soundObject = world.CreateObject("SoundManager");
        soundObject.Add<engine::AudioSource>();
        auto& sound = soundObject.Add<SoundManager>();
        auto& effects = world.CreateObject("Effects", &soundObject);
        sound.gamePlayEffectsSource = &effects.Add<engine::AudioSource>();
        sound.gamePlayBGSound = engine::AudioClip::FromSamples("drive", {0, 0}, 44100);
        auto& menuMusic = world.CreateObject("BackgroundSoundManager");
        menuMusic.Add<engine::AudioSource>();
        menuMusic.Add<BackgroundSoundManager>().backgroundMusicClip =
            engine::AudioClip::FromSamples("menu", {0, 0}, 44100);
        auto& driveMusic = world.CreateObject("GamePlaySound");
        driveMusic.Add<engine::AudioSource>();
        driveMusic.Add<GamePlaySound>().backgroundMusicClip =
            engine::AudioClip::FromSamples("drive", {0, 0}, 44100);
    });
    World::RegisterScene("UIDashboard", [popups, dashboardExtras](World& world) {
        std::vector<engine::Ref<engine::Object>> listed;
        for (const auto& name : popups) {
            engine::Object& popup = world.CreateObject(name);
            popup.SetActive(false);
            listed.emplace_back(&popup);
        }
        SubMenusNew::Instance().SetMenus(std::move(listed));
        if (dashboardExtras) dashboardExtras(world);
    });
    for (const auto& path : MenuTemplates()) RegisterTaggedTemplate(path);
    World& world = World::Get();
    world.LoadScene("Plugins");
    for (int frame = 0; frame < 10 && world.ActiveScene() != "UIDashboard"; ++frame) world.Step();
    world.Step();  // the dashboard's starts
}

/// The active popup or menu of that name, if any.
inline bool Shown(std::string_view name) {
    return engine::Find(name) != nullptr;
}

}  // namespace testing_support

/// A fresh launch with a data folder of its own; a fault in the world fails the test.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override { GameFolders::data = testing_support::MakeDataFolder(); }
    void TearDown() override { EXPECT_EQ(engine::World::Get().Faults(), 0); }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::World::Get().Step();
    }
};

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

#include "core/AssetFolder.h"
#include "core/GameManager.h"
#include "core/MenuManager.h"
#include "core/MusicPlayer.h"
#include "core/PrefsStore.h"
#include "core/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/platform/DataFolder.h"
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

/// A second of silence, as long as a music clip needs to be for "plays" to mean something.
inline std::shared_ptr<engine::AudioClip> SilentClip(std::string name) {
    constexpr int kRate = 44100;
    return engine::AudioClip::FromSamples(std::move(name), std::vector<float>(kRate, 0.0f), kRate);
}

/// A looping source for music, as the content gives the music players.
inline void MusicSource(engine::Object& object) {
    object.Add<engine::AudioSource>().loop = true;
}

/// Starts the game as a launch does: "Plugins" holds the managers, and the menu manager then
/// opens "UIDashboard", which holds the newer popups (inactive) and hands them to the switcher.
/// Returns once the dashboard runs.
inline void StartGame(int menuType, const std::vector<std::string>& popups = {},
                      const std::function<void(engine::World&)>& dashboardExtras = {}) {
    using engine::World;
    World::RegisterScene("Plugins", [menuType](World& world) {
        auto& menus = world.CreateObject("MenuManager").Add<MenuManager>();
        menus.menuType = menuType;
        menus.MenusArray = MenuTemplates();
        world.CreateObject("GameManager").Add<GameManager>();
        auto& soundObject = world.CreateObject("SoundManager");
        MusicSource(soundObject);
        auto& sound = soundObject.Add<SoundManager>();
        auto& effects = world.CreateObject("Effects", &soundObject);
        sound.gamePlayEffectsSource = &effects.Add<engine::AudioSource>();
        sound.gamePlayBGSound = SilentClip("drive");
        auto& menuMusic = world.CreateObject("BackgroundSoundManager");
        MusicSource(menuMusic);
        menuMusic.Add<BackgroundSoundManager>().backgroundMusicClip = SilentClip("menu");
        auto& driveMusic = world.CreateObject("GamePlaySound");
        MusicSource(driveMusic);
        driveMusic.Add<GamePlaySound>().backgroundMusicClip = SilentClip("drive");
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
    void SetUp() override { engine::DataFolder::Set(testing_support::MakeDataFolder()); }
    void TearDown() override { EXPECT_EQ(engine::World::Get().Faults(), 0); }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::World::Get().Step();
    }
};

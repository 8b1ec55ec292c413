#pragma once
// What the game-core tests share: a fresh data folder per test (a fresh install) and a look at
// the save file's entries.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "core/GameFolders.h"
#include "core/PrefsStore.h"
#include "engine/platform/Files.h"
#include "engine/scene/World.h"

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

/*
 * Writes small language tables into a temporary folder, loads them and checks what a lookup gives,
 * then does the same with the game's own tables. The tables and the current language belong to
 * Localization itself and not to an object, so each test loads its own folder before it relies on
 * either.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/platform/Log.h"
#include "engine/ui/Localization.h"

using namespace engine;

namespace {

// Creates the folders first, since an ofstream makes only the file. An existing file is replaced.
void Write(const std::filesystem::path& file, const char* text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(Localization, FallsBackToEnglishThenToTheKey) {
    // The process id keeps test runs that go on side by side out of each other's folders.
    auto folder = std::filesystem::temp_directory_path() / ("texts-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    Write(folder / "en" / "menus.json", R"({"Play": "Play"})");
    Write(folder / "en" / "popups.json", R"({"Exit": "Exit"})");
    // French gets no menus.json, so "Play" can only come from the English table.
    Write(folder / "fr" / "popups.json", R"({"Exit": "Quitter"})");
    ASSERT_TRUE(Localization::Load(folder.string()));
    struct Case {
        const char* language;
        const char* key;
        const char* expected;
    };
    // "Quitter" in the last case is a French text and not a key, so it comes back unchanged.
    const Case cases[] = {
        {"English", "Exit", "Exit"},       {"French", "Exit", "Quitter"},
        {"French", "Play", "Play"},  // not translated: English
        {"French", "Shop", "Shop"},  // nowhere: the key
        {"English", "Quitter", "Quitter"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Localization::SetLanguage(c.language));
        EXPECT_EQ(Localization::Get(c.key), c.expected) << c.language << " " << c.key;
    }
    EXPECT_FALSE(Localization::SetLanguage("Klingon"));
    // The last case chose English, and a refused language leaves that choice alone.
    EXPECT_EQ(Localization::Language(), "English");
    std::filesystem::remove_all(folder);
}

TEST(Localization, ABrokenTableNamesItsFileAndKey) {
    struct Case {
        const char* file;  // under fr/, beside a menus.json that gives "Play"
        const char* text;
    };
    const Case cases[] = {
        {"popups.json", R"({"Play": 3})"},        // not a text
        {"popups.json", R"({"Play": "Jouer"})"},  // given twice
    };
    for (const Case& c : cases) {
        auto folder =
            std::filesystem::temp_directory_path() / ("broken-" + std::to_string(getpid()));
        Write(folder / "en" / "menus.json", R"({"Play": "Play"})");
        // In the second case the other file repeats this key with the very same text, and that is
        // still refused.
        Write(folder / "fr" / "menus.json", R"({"Play": "Jouer"})");
        Write(folder / "fr" / c.file, c.text);
        EXPECT_FALSE(Localization::Load(folder.string()));
        EXPECT_NE(log::LastError().find(std::string("fr/") + c.file), std::string::npos)
            << log::LastError();
        EXPECT_NE(log::LastError().find("Play"), std::string::npos) << log::LastError();
        // The next case builds the same path, so nothing of this one may stay behind.
        std::filesystem::remove_all(folder);
    }
}

TEST(Localization, TheGamesTablesLoadWithEveryKeyInBothLanguages) {
    const char* assets = std::getenv("VELMONTRA_ASSETS");
    // Stops the test here, because building a std::string from a null pointer is undefined.
    ASSERT_NE(assets, nullptr);
    ASSERT_TRUE(Localization::Load(std::string(assets) + "/texts"));
    Localization::SetLanguage("French");
    EXPECT_EQ(Localization::Get("Paused"), "Pause");
    // Equality works both ways: a key only French has fails just as one it lacks.
    EXPECT_EQ(Localization::Keys("English"), Localization::Keys("French"));
}

}  // namespace

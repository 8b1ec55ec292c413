#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/platform/Log.h"
#include "engine/ui/Localization.h"

using namespace engine;

namespace {

void Write(const std::filesystem::path& file, const char* text) {
    std::ofstream(file) << text;
}

TEST(Localization, FallsBackToEnglishThenToTheKey) {
    auto folder = std::filesystem::temp_directory_path() / ("texts-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    Write(folder / "en.json", R"({"Play": "Play", "Exit": "Exit"})");
    Write(folder / "fr.json", R"({"Exit": "Quitter"})");
    ASSERT_TRUE(Localization::Load(folder.string()));
    struct Case {
        const char* language;
        const char* key;
        const char* expected;
    };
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
    EXPECT_EQ(Localization::Language(), "English");
    std::filesystem::remove_all(folder);
}

TEST(Localization, ABrokenTableNamesItsFileAndKey) {
    auto folder = std::filesystem::temp_directory_path() / ("broken-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    Write(folder / "en.json", R"({"Play": "Play"})");
    Write(folder / "fr.json", R"({"Play": 3})");
    EXPECT_FALSE(Localization::Load(folder.string()));
    EXPECT_NE(log::LastError().find("fr.json"), std::string::npos) << log::LastError();
    EXPECT_NE(log::LastError().find("Play"), std::string::npos) << log::LastError();
    std::filesystem::remove_all(folder);
}

TEST(Localization, TheGamesTablesLoadAndFrenchAddsNoKeys) {
    const char* assets = std::getenv("VELMONTRA_ASSETS");
    ASSERT_NE(assets, nullptr);
    ASSERT_TRUE(Localization::Load(std::string(assets) + "/texts"));
    Localization::SetLanguage("French");
    EXPECT_EQ(Localization::Get("Paused"), "Pause");
    // Every French key must have an English text to fall back on.
    std::ifstream fr(std::string(assets) + "/texts/fr.json");
    std::string line;
    while (std::getline(fr, line)) {
        auto quote = line.find('"');
        if (quote == std::string::npos) continue;
        std::string key = line.substr(quote + 1, line.find('"', quote + 1) - quote - 1);
        Localization::SetLanguage("English");
        EXPECT_TRUE(Localization::Has(key)) << key;
    }
}

}  // namespace

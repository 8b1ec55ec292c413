/*
 * Checks the two layers that read a configuration document. The record model, called directly
 * through OpalineConfig::Load, fills in defaults and throws on a wrong type; the library behind
 * OpalineSdk::LoadConfig then checks its own keys, and a refusal there comes back as false with a
 * logged line. In both layers the message has to name the offending key by its path. A refused
 * document leaves the previous one in use, which the tests see by asking for its ad module again.
 */
#include <gtest/gtest.h>

#include "../ServicesFixture.h"
#include "engine/platform/Log.h"
#include "services/sdk/OpalineConfig.h"

TEST(OpalineConfig, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    auto onlyVersion = OpalineConfig::Load(R"({"version": "2"})");
    EXPECT_EQ(onlyVersion.version, "2");
    EXPECT_TRUE(onlyVersion.ads.ad_mediators.empty());
    EXPECT_TRUE(onlyVersion.events.triggers.empty());
    EXPECT_TRUE(onlyVersion.localizations.texts.empty());

    // Unknown keys appear at the top level ("extra") and deep inside an array ("colour"), and
    // neither may disturb the known keys beside it.
    auto doc = OpalineConfig::Load(R"({
        "extra": 1,
        "ads": {"ad_mediators": [{"name": "house", "banners": [{"name": "b", "width": 320,
                                  "groups": ["banner"], "colour": "red"}]}]},
        "localizations": {"texts": [{"key": "k", "en": "Hi", "nl": "Hoi"}]},
        "events": {"triggers": [{"event": "e", "actions": [{"action": "a"}]}]}})");
    // The [0] below is unchecked, so the size is asserted first; at(0) throws by itself when the
    // entry is missing.
    ASSERT_EQ(doc.ads.ad_mediators.size(), 1u);
    const auto& banner = doc.ads.ad_mediators[0].banners.at(0);
    EXPECT_EQ(banner.width, 320);
    // A missing offset reads as 0, while a missing anchor, like the missing French text below,
    // stays unset and can be told apart from a given value.
    EXPECT_EQ(banner.offset_x, 0);
    EXPECT_EQ(banner.offset_y, 0);
    EXPECT_EQ(banner.anchor, std::nullopt);
    EXPECT_EQ(banner.groups, std::vector<std::string>{"banner"});
    EXPECT_EQ(doc.localizations.texts.at(0).en, "Hi");
    EXPECT_EQ(doc.localizations.texts.at(0).fr, std::nullopt);
    EXPECT_FALSE(doc.events.triggers.at(0).wait);
    EXPECT_EQ(doc.events.triggers.at(0).actions.at(0).action, "a");
    EXPECT_EQ(doc.version, "");
}

TEST(OpalineConfig, AWrongDocumentFailsNamingTheKey) {
    struct Case {
        const char* document;
        const char* names;
    };
    // The cases go from the whole document down to single values: a wrong root, text cut short, a
    // number out of range, then wrong types and an overflow inside arrays, where the path carries
    // indexes counted from 0.
    for (const Case& c :
         {Case{"[1]", "document"}, Case{"{\"ads\": ", "JSON"},
          Case{R"({"version": 1e999})", "JSON"},  // beyond a double
          Case{R"({"ads": {"ad_mediators": [{"banners": [{"width": "wide"}]}]}})",
               "ads.ad_mediators[0].banners[0].width"},
          Case{R"({"events": {"triggers": [{"wait": 1}]}})", "events.triggers[0].wait"},
          // 2^32 + 64 would read as 64 if it were cut to 32 bits.
          Case{R"({"ads": {"ad_mediators": [{"banners": [{"height": 4294967360}]}]}})",
               "ads.ad_mediators[0].banners[0].height"}}) {
        SCOPED_TRACE(c.document);
        try {
            OpalineConfig::Load(c.document);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            // Only std::runtime_error counts as a refusal; an exception of another type leaves the
            // loop and fails the test.
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
    }
}

class LibraryConfig : public ServicesTest {};

TEST_F(LibraryConfig, TheShippedDocumentIsTakenAndABrokenOneRefusedWithOneLine) {
    ASSERT_TRUE(OpalineSdk::LoadConfig(ShippedConfig()));
    EXPECT_TRUE(OpalineSdk::Ads::HasAdModule("house"));
    EXPECT_EQ(OpalineSdk::Localizations::GetLocalizedText("opaline_consent_accept"), "Accept");
    // A miss in the library gives no text at all, unlike editor mode, which answers with a
    // placeholder holding the key.
    EXPECT_EQ(OpalineSdk::Localizations::GetLocalizedText("no such key"), std::nullopt);

    // The wrapper's model ignores what it does not know; the library checks its own keys.
    int errorsBefore = engine::log::ErrorCount();
    EXPECT_FALSE(OpalineSdk::LoadConfig(R"({"http": {"timeout_ms": -5}})"));
    EXPECT_EQ(engine::log::ErrorCount() - errorsBefore, 1);
    EXPECT_NE(engine::log::LastError().find("http.timeout_ms"), std::string::npos);
    EXPECT_TRUE(OpalineSdk::Ads::HasAdModule("house"));  // the good one is still in use

    // What the record model leaves open, the library needs: a name for everything it looks up.
    for (auto [document, names] :
         {std::pair{R"({"ads": {"ad_mediators": [{"banners": []}]}})", "ads.ad_mediators[0].name"},
          {R"({"ads": {"ad_mediators": [{"name": "m", "interstitials": [{"groups": []}]}]}})",
           "ads.ad_mediators[0].interstitials[0].name"},
          {R"({"events": {"triggers": [{"event": "e", "actions": [{}]}]}})",
           "events.triggers[0].actions[0].action"},
          {R"({"localizations": {"texts": [{"en": "Hi"}]}})", "localizations.texts[0].key"}}) {
        SCOPED_TRACE(document);
        // Missing keys only get defaults in the record model, so these documents pass it and the
        // refusal is the library's: false, not an exception.
        EXPECT_FALSE(OpalineSdk::LoadConfig(document));
        EXPECT_NE(engine::log::LastError().find(names), std::string::npos)
            << engine::log::LastError();
    }
    EXPECT_TRUE(OpalineSdk::Ads::HasAdModule("house"));
}

class Localised : public ServicesTest {};

TEST_F(Localised, TextsComeInThePlayersLanguageAsUtf8) {
    OpalineSdk::Configure({.dataFolder = dataFolder, .language = "fr"});
    ASSERT_TRUE(OpalineSdk::LoadConfig(ShippedConfig()));
    // The comparison is byte for byte, and "é" takes two bytes in UTF-8, so a text re-encoded on
    // its way out would not match.
    EXPECT_EQ(OpalineSdk::Localizations::GetLocalizedText("opaline_consent_title"), "Vos données");
    // A language the text lacks falls back to English.
    EXPECT_EQ(OpalineSdk::Localizations::GetLocalizedText("house_banner_tip_4"),
              "Upgrade the brakes before the engine on mountain roads.");
}

#pragma once
/// The services configuration document ("opaline_config_android"): ad mediators and their units,
/// event triggers and localised texts. A key the document lacks leaves its field at the default;
/// a key a record lacks is ignored; a value of the wrong kind fails the parse.

#include <optional>
#include <string>
#include <vector>

struct OpalineConfig {
    using Text = std::optional<std::string>;

    struct AdBase {
        Text name;
        std::vector<std::string> groups;
        Text adunit_id;
        Text device;
    };
    struct AdBanner : AdBase {
        int width = 0;
        int height = 0;
        Text anchor;
        int offset_x = 0;
        int offset_y = 0;
    };
    struct AdInterstitial : AdBase {};
    struct AdRewardedVideo : AdBase {};
    struct AdMediator {
        Text sdk_key;
        Text name;
        std::vector<AdBanner> banners;
        std::vector<AdInterstitial> interstitials;
        std::vector<AdRewardedVideo> rewarded_videos;
    };
    struct Ads {
        std::vector<AdMediator> ad_mediators;
    };
    struct Action {
        Text action;
    };
    struct Trigger {
        Text event;
        std::vector<Action> actions;
        bool wait = false;
    };
    struct Events {
        std::vector<Trigger> triggers;
    };
    struct Localization {
        Text key;
        Text en, fr, de, es, it, ru, pt, ko, zh, ja;
    };
    struct Localizations {
        std::vector<Localization> texts;
    };

    std::string version;
    Ads ads;
    Events events;
    Localizations localizations;

    /// Parses a document; throws std::runtime_error naming what is wrong.
    static OpalineConfig Load(const std::string& json);
};

#pragma once
/// The web addresses and the mail address that menus and popups open: settings in
/// assets/links.json, read once, so that they can change without a new build.

#include <string>

class LinkSettings {
public:
    struct Links {
        std::string rateUs;             // the game's page in the store
        std::string rateUsSecondStore;  // the same in the second store
        std::string studioPage;         // the studio's page in the store
        std::string socialPage;
        std::string microblogPage;
        std::string supportMail;  // an address, without "mailto:"
        std::string terms;
        std::string privacy;
    };

    /// The settings; a missing or broken file is logged with its key and leaves that link empty.
    static const Links& Get();
};

#include <gtest/gtest.h>

#include "core/LinkSettings.h"
#include "engine/platform/Links.h"

// Every address the game opens comes from the settings, and none leads to a real host: they all
// sit on reserved .example domains until a publisher fills them in.
TEST(LinkSettings, EveryLinkIsSetOpenableAndOnAReservedDomain) {
    const auto& l = LinkSettings::Get();
    for (const std::string* link : {&l.rateUs, &l.rateUsSecondStore, &l.studioPage, &l.socialPage,
                                    &l.microblogPage, &l.terms, &l.privacy}) {
        ASSERT_FALSE(link->empty());
        EXPECT_TRUE(engine::Links::Allowed(*link)) << *link;
        auto host = link->substr(link->find("://") + 3);
        host = host.substr(0, host.find('/'));
        EXPECT_TRUE(host.ends_with(".example")) << *link;
    }
    EXPECT_TRUE(l.supportMail.ends_with(".example"));
    EXPECT_TRUE(engine::Links::Allowed("mailto:" + l.supportMail));
}

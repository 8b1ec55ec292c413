/*
 * Checks that AppEvents calls its subscribers in the order they joined, passes on a repeated pause
 * only once, and leaves out a handler after Unsubscribe.
 */
#include "engine/platform/AppEvents.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

TEST(AppEvents, HandlersHearEachChangeOnceUntilTheyLeave) {
    std::vector<std::string> heard;
    auto note = [&](const char* who) {
        return [&heard, who](AppEvents::Kind kind, const std::string& url) {
            // Indexed by the enum's value, so this order has to match that of Kind.
            const char* names[] = {"pause", "resume", "quit", "link"};
            heard.push_back(std::string(who) + " " + names[static_cast<int>(kind)] + url);
        };
    };
    uint64_t first = AppEvents::Subscribe(note("a"));
    AppEvents::Subscribe(note("b"));
    AppEvents::Pause();
    AppEvents::Pause();  // already in the background
    EXPECT_TRUE(AppEvents::Paused());
    AppEvents::Resume();
    AppEvents::Unsubscribe(first);
    // The leading space parts the url from "link" in the noted text, since the handler joins the
    // two directly.
    AppEvents::DeepLink(" velmontra://level/2");
    AppEvents::Quit();
    EXPECT_EQ(heard, (std::vector<std::string>{"a pause", "b pause", "a resume", "b resume",
                                               "b link velmontra://level/2", "b quit"}));
}

}  // namespace

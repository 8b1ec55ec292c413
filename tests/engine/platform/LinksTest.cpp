/*
 * Checks which links may leave the app and how they reach the system. Allowed and Open are run
 * over a table of urls in record-only mode, where accepted links are listed by Opened; then a
 * script named xdg-open, first on the PATH, notes exactly what a launch hands over.
 */
#include "engine/platform/Links.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "TempFolder.h"
#include "engine/platform/Files.h"

using namespace engine;

namespace {

TEST(Links, OnlyWebMailAndStoreLinksWithoutShellCharactersPass) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme is matched without regard to case and needs something after it. Characters that
    // ordinary links use, such as ? & # and %, pass, while quotes, line breaks, bytes beyond ASCII
    // and ; $ ` | > are refused.
    const Case cases[] = {
        {"https://velmontra.example/privacy", true},
        {"http://example.com/a?b=c&d=e#top", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"mailto:help@velmontra.example?subject=Help%20me&body=Hi", true},
        {"market://details?id=com.velmontra.game", true},
        {"itms-apps://itunes.example/app/id123", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/", false},
        {"https://", false},
        {"", false},
        {"-h https://example.com", false},
        {"https://example.com/;rm -rf ~", false},
        {"https://example.com/$(reboot)", false},
        {"https://example.com/`id`", false},
        {"https://example.com/a|b", false},
        {"https://example.com/a>b", false},
        {"https://example.com/\"x\"", false},
        {"https://example.com/a\nb", false},
        {"https://example.com/caf\xc3\xa9", false},
    };
    Links::SetRecordOnly(true);
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Links::Allowed(c.url), c.allowed);
        EXPECT_EQ(Links::Open(c.url), c.allowed);
        // Refused links must leave no entry, and accepted ones must appear in the order they were
        // opened.
        if (c.allowed) expected.emplace_back(c.url);
    }
    EXPECT_EQ(Links::Opened(), expected);
}

TEST(Links, TheHandlerGetsTheLinkAsItsOneArgument) {
    TempFolder folder;
    // A stand-in for the system's handler that notes what it was given.
    std::string handler = folder.File("xdg-open");
    // The script writes to args.tmp and then renames it, so the polling below finds either no file
    // or a complete one.
    ASSERT_TRUE(WriteFileAtomically(
        handler,
        "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/args.tmp\"\n"
        "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args\"\n"));
    chmod(handler.c_str(), 0755);
    // The system folders stay on the PATH because the script itself needs dirname and mv.
    setenv("PATH", (folder.path + ":/usr/bin:/bin").c_str(), 1);

    const std::string url = "https://example.com/search?q=a&b=*&c=(1)";
    ASSERT_TRUE(Links::Open(url));
    std::optional<std::string> args;
    // The handler is a process of its own, so its answer is awaited for up to 500 * 10 ms = 5 s.
    for (int i = 0; i < 500 && !args; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        args = ReadFile(folder.File("args"));
    }
    // The first line is the argument count: 1 shows that & * and the brackets were neither split
    // nor expanded.
    EXPECT_EQ(args.value_or("nothing"), "1\n" + url + "\n");
}

}  // namespace

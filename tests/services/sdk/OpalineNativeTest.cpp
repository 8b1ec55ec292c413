/*
 * Checks how calls cross into the native library and what callers get when they cannot. The first
 * tests hand Invoke the address of a local C function in place of a library entry point, and that
 * probe records or sums up what arrived. The later ones configure a library that cannot be loaded,
 * then one without the expected functions, and count the lines logged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ServicesFixture.h"
#include "engine/platform/Log.h"
#include "services/sdk/OpalineNative.h"

using namespace opaline_native;

namespace {

// What a list looks like on the library's side.
std::vector<std::string> seenItems;
// No list has a count of -1, so the value shows when the probe has not been called yet.
int32_t seenCount = -1;
bool endsWithNull = false;

// Walks to the null pointer without using the count, then compares the two. The texts are copied,
// so the checks do not rely on the pointers after the call.
extern "C" int32_t ProbeList(const char** items, int32_t count) {
    seenItems.clear();
    seenCount = count;
    int i = 0;
    for (; items[i]; ++i) seenItems.emplace_back(items[i]);
    endsWithNull = i == count;
    return count > 0;
}

// Each argument adds its own share to the sum, so a lost or altered one changes the result. A null
// text gives -1000 where an empty one would give 0.
extern "C" int64_t ProbeMixed(const char* text, int32_t flag, int64_t big, double real) {
    return (text ? static_cast<int64_t>(std::string(text).size()) : -1000) + flag + big +
           static_cast<int64_t>(real);
}

}  // namespace

TEST(OpalineNative, ListsPassAsNullTerminatedArraysWithTheirCount) {
    struct Case {
        std::vector<std::string> list;
        bool answer;
    };
    // The empty list still needs an array with its terminator, as the probe reads items[0]. The
    // empty text in the last case is a valid pointer and must not end the list early.
    for (const Case& c : {Case{{}, false}, Case{{"banner"}, true}, Case{{"a", "für", ""}, true}}) {
        bool answer = Invoke<bool>(reinterpret_cast<void*>(&ProbeList), c.list);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(seenCount, static_cast<int32_t>(c.list.size()));
        EXPECT_TRUE(endsWithNull);
        EXPECT_EQ(seenItems, c.list);
    }
}

TEST(OpalineNative, TextsBoolsAndWideNumbersPassUnchanged) {
    // 2^33 cut to 32 bits would be 0.
    const int64_t big = int64_t{1} << 33;
    void* probe = reinterpret_cast<void*>(&ProbeMixed);
    EXPECT_EQ(Invoke<int64_t>(probe, std::string("ab"), true, big, 2.9), 2 + 1 + big + 2);
    // A missing text is a null pointer, not an empty text.
    EXPECT_EQ(Invoke<int64_t>(probe, OpalineSdk::Text(), false, big, 0.0), -1000 + big);
}

class MissingLibrary : public ServicesTest {};

TEST_F(MissingLibrary, LogsOnceAndEveryMemberAnswersItsFallback) {
    OpalineSdk::Configure(
        {.dataFolder = dataFolder, .libraryPath = "/nonexistent/libopalinesdk_core.so"});
    int errorsBefore = engine::log::ErrorCount();
    EXPECT_FALSE(OpalineSdk::Ads::IsReady());
    EXPECT_FALSE(OpalineSdk::Notifications::Initialize());
    EXPECT_EQ(OpalineSdk::RemoteConfigs::GetLongValue("x"), 0);
    EXPECT_EQ(OpalineSdk::RemoteConfigs::GetStringValue("x"), "NOT IMPLEMENTED");
    // The answer starts as true, so only a callback that reports failure can turn it false.
    bool calledBack = false, answer = true;
    OpalineSdk::Ads::Initialize([&](bool ok) {
        calledBack = true;
        answer = ok;
    });
    OpalineSdk::FlushUIThread();
    EXPECT_TRUE(calledBack);
    EXPECT_FALSE(answer);
    EXPECT_EQ(engine::log::ErrorCount() - errorsBefore, 1);
    EXPECT_NE(engine::log::LastError().find("opalinesdk_core"), std::string::npos);
}

TEST_F(MissingLibrary, AMissingEntryPointIsLoggedOnceAndSkipped) {
    // A real shared library that has none of the entry points.
    OpalineSdk::Configure({.dataFolder = dataFolder, .libraryPath = "libcurl.so.4"});
    int errorsBefore = engine::log::ErrorCount();
    // Three calls to the same entry point may leave only one line in the log.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(OpalineSdk::Debug::IsEnabled());
    EXPECT_EQ(engine::log::ErrorCount() - errorsBefore, 1);
    EXPECT_NE(engine::log::LastError().find("Opaline_Debug_IsEnabled"), std::string::npos);
}

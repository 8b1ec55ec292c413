/*
 * Exercises the store by way of its file: values are set, written by Save or by the app pausing,
 * and read back after Open has loaded the file again. Damaged files are opened too, to show that
 * usable entries survive, the others read as their fallbacks and the next save works.
 */
#include "engine/platform/KeyValueStore.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/platform/AppEvents.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

using namespace engine;

namespace {

TEST(KeyValueStore, ValuesSurviveARelaunchWithTheirKinds) {
    TempFolder folder;
    DataFolder::Set(folder.path);
    KeyValueStore::SetInt("isFirstTime", 1);
    KeyValueStore::SetInt("negative", -7);
    KeyValueStore::SetFloat("volume", 0.25f);
    KeyValueStore::SetFloat("whole", 3.0f);  // stays a number, not a whole number
    // The accent, the quotes and the line break must all survive being escaped in the file.
    KeyValueStore::SetString("name", "Zoë \"the driver\"\n");
    KeyValueStore::SetString("gone", "x");
    KeyValueStore::DeleteKey("gone");
    ASSERT_TRUE(KeyValueStore::Save());

    // Without reopening, the reads below could be answered from memory and would prove nothing
    // about the file.
    KeyValueStore::Open(DataFolder::File(KeyValueStore::kFileName));  // as a new launch reads it
    EXPECT_EQ(KeyValueStore::GetInt("isFirstTime"), 1);
    EXPECT_EQ(KeyValueStore::GetInt("negative"), -7);
    EXPECT_FLOAT_EQ(KeyValueStore::GetFloat("volume"), 0.25f);
    EXPECT_FLOAT_EQ(KeyValueStore::GetFloat("whole"), 3.0f);
    // Kinds do not convert into each other: "whole" was stored as a float, so asking for an int
    // gives the fallback -1, not 3.
    EXPECT_EQ(KeyValueStore::GetInt("whole", -1), -1);
    EXPECT_EQ(KeyValueStore::GetString("name"), "Zoë \"the driver\"\n");
    EXPECT_FALSE(KeyValueStore::HasKey("gone"));
    EXPECT_EQ(KeyValueStore::GetString("missing", "fallback"), "fallback");
}

TEST(KeyValueStore, PausingTheAppWritesIt) {
    TempFolder folder;
    DataFolder::Set(folder.path);
    KeyValueStore::SetInt("BKFastForwardPressed", 1);
    // Save is not called here, so the value can reach the file only through the pause event.
    AppEvents::Pause();
    KeyValueStore::Open(DataFolder::File(KeyValueStore::kFileName));
    EXPECT_EQ(KeyValueStore::GetInt("BKFastForwardPressed"), 1);
}

TEST(KeyValueStore, ABadFileStartsWhatItCanAndIsKeptAside) {
    struct Case {
        const char* content;
        int a;  // what "a" reads as (fallback 0)
        const char* b;
    };
    // Values are grouped by kind and judged one by one: 2.5 under "int" is refused and "a" reads
    // 0, while "b" in the same file still gives "ok". Text that does not parse as a whole yields
    // nothing, even where an entry before the cut looks complete.
    const Case cases[] = {
        {"", 0, ""},
        {"not json at all \x01\xff", 0, ""},
        {"[1, 2, 3]", 0, ""},
        {R"({"int": {"a": 1)", 0, ""},  // cut short
        {R"({"int": {"a": "text"}, "string": {"b": "kept"}})", 0, "kept"},
        {R"({"int": 5, "string": {"b": 7}, "float": {"a": 1.5}})", 0, ""},
        {R"({"int": {"a": 2.5, "x": 1}, "string": {"b": "ok"}})", 0, "ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        TempFolder folder;
        std::string file = folder.File(KeyValueStore::kFileName);
        ASSERT_TRUE(WriteFileAtomically(file, c.content));
        KeyValueStore::Open(file);
        EXPECT_EQ(KeyValueStore::GetInt("a"), c.a);
        EXPECT_EQ(KeyValueStore::GetString("b"), c.b);

        // The game goes on and its next save makes the file good again.
        KeyValueStore::SetInt("a", 9);
        ASSERT_TRUE(KeyValueStore::Save());
        KeyValueStore::Open(file);
        EXPECT_EQ(KeyValueStore::GetInt("a"), 9);
        // What was rescued from the bad file must be written back along with the new value.
        EXPECT_EQ(KeyValueStore::GetString("b"), c.b);
    }
    TempFolder folder;
    std::string file = folder.File(KeyValueStore::kFileName);
    WriteFileAtomically(file, "garbage");
    KeyValueStore::Open(file);
    // A missing copy becomes an empty string here, so it fails the comparison instead of reading
    // an empty optional.
    EXPECT_EQ(ReadFile(file + ".bad").value_or(""), "garbage");
}

}  // namespace

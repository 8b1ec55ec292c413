/*
 * Checks the preference store against its save file, one line of entries made of key, value and
 * type name. Set and Get work on the values held by the store and Flush puts them on disk, so the
 * file is checked after a Flush. A read of an absent or unusable entry counts as a change too: the
 * default is stored and later written. The last two tests break off a write, by an error and by a
 * kill, and look for a whole file afterwards.
 */
#include "core/PrefsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "core/GameTestSupport.h"
#include "engine/platform/Log.h"

using testing_support::SavedEntries;
using testing_support::WriteSave;

class PrefsStoreTest : public GameTest {};

TEST_F(PrefsStoreTest, FlushWritesTheGoldenLine) {
    PrefsStore::SetBool("isSound", true);
    PrefsStore::SetInt("totalCoins", 1000);
    PrefsStore::SetInt("debt", -50);
    PrefsStore::Flush();
    EXPECT_EQ(engine::ReadFile(PrefsStore::Path()),
              "isSound : True : System.Boolean ; totalCoins : 1000 : System.Int32 ; "
              "debt : -50 : System.Int32\n");
}

TEST_F(PrefsStoreTest, ColonsAndSemicolonsAreEscapedBothWays) {
    std::vector<PrefsStore::Entry> entries{{"a:b", std::string("x;y")}, {"c", 1.5f}};
    std::string line = PrefsStore::BuildLine(entries);
    EXPECT_EQ(line, "a\\:b : x\\;y : System.String ; c : 1.5 : System.Single");
    auto back = PrefsStore::ParseLine(line);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].key, "a:b");
    EXPECT_EQ(std::get<std::string>(back[0].value), "x;y");
    EXPECT_EQ(std::get<float>(back[1].value), 1.5f);
}

TEST_F(PrefsStoreTest, DamagedPiecesAreLoggedAndTheRestLoads) {
    int errorsBefore = engine::log::ErrorCount();
    // Seven keys survive: good, f1, f2, f3, t1, dup and extra, whose surplus field is ignored. Of
    // the rest, short lacks a type, bad has letters after its digits, huge passes the int limit of
    // 2147483647, odd names an unknown type and maybe is no boolean. The empty piece after the
    // last semicolon is no error.
    auto entries = PrefsStore::ParseLine(
        "good : 5 : System.Int32 ; short : 1 ; bad : 12abc : System.Int32 ; "
        "huge : 99999999999 : System.Int32 ; odd : 1 : System.Decimal ; "
        "f1 : False : System.Boolean ; f2 : false : System.Boolean ; f3 : FALSE : System.Boolean ; "
        "t1 : tRUE : System.Boolean ; maybe : yes : System.Boolean ; "
        "dup : 1 : System.Int32 ; dup : 2 : System.Int32 ; extra : 7 : System.Int32 : junk ; ");
    std::map<std::string, PrefsStore::Value> byKey;
    for (auto& e : entries) byKey.emplace(e.key, e.value);

    EXPECT_EQ(byKey.size(), 7u);
    EXPECT_EQ(std::get<int>(byKey.at("good")), 5);
    for (const char* key : {"f1", "f2", "f3"}) EXPECT_FALSE(std::get<bool>(byKey.at(key))) << key;
    EXPECT_TRUE(std::get<bool>(byKey.at("t1")));
    EXPECT_EQ(std::get<int>(byKey.at("dup")), 1);  // the first of a repeated key is kept
    EXPECT_EQ(std::get<int>(byKey.at("extra")), 7);
    for (const char* key : {"short", "bad", "huge", "odd", "maybe"})
        EXPECT_FALSE(byKey.contains(key)) << key;
    // short, bad, huge, odd, maybe, the repeat: each named in the log
    EXPECT_EQ(engine::log::ErrorCount() - errorsBefore, 6);
}

TEST_F(PrefsStoreTest, ABadEntryCountsAsAbsentAndOnlyTheFirstLineIsRead) {
    WriteSave(
        "coins : 12x : System.Int32 ; isMusic : False : System.Boolean ; level : 3 : System.Int32\n"
        "later : 9 : System.Int32\n");
    // 12x is no number, so the caller's default is returned; it also becomes the stored value,
    // which is why the flush below writes coins as 1000.
    EXPECT_EQ(PrefsStore::GetInt("coins", 1000), 1000);
    EXPECT_FALSE(PrefsStore::GetBool("isMusic", true));
    EXPECT_EQ(PrefsStore::GetInt("level", 1), 3);
    EXPECT_FALSE(PrefsStore::HasKey("later"));
    PrefsStore::Flush();
    auto saved = SavedEntries();
    EXPECT_EQ(std::get<int>(saved.at("coins")), 1000);
    EXPECT_EQ(std::get<int>(saved.at("level")), 3);
}

TEST_F(PrefsStoreTest, AKeyReadWithAnotherTypeTakesTheDefault) {
    WriteSave("isSound : 1 : System.Int32 ; totalCoins : 40 : System.Int32\n");
    int errorsBefore = engine::log::ErrorCount();
    // An Int32 entry is not converted for a boolean read: the default is taken, one error is
    // logged, and the flush below writes the key as a boolean.
    EXPECT_TRUE(PrefsStore::GetBool("isSound", true));
    EXPECT_EQ(engine::log::ErrorCount() - errorsBefore, 1);
    EXPECT_EQ(PrefsStore::GetInt("totalCoins", 0), 40);
    PrefsStore::Flush();
    EXPECT_TRUE(std::get<bool>(SavedEntries().at("isSound")));
}

TEST_F(PrefsStoreTest, AnAbsentKeyReadTwiceIsAddedOnceAndWrittenAtTheFlush) {
    EXPECT_EQ(PrefsStore::GetInt("missing", 7), 7);
    EXPECT_EQ(PrefsStore::GetInt("missing", 7), 7);
    PrefsStore::Flush();
    EXPECT_EQ(engine::ReadFile(PrefsStore::Path()), "missing : 7 : System.Int32\n");
}

TEST_F(PrefsStoreTest, NothingIsWrittenBeforeAnyChange) {
    PrefsStore::Flush();
    EXPECT_FALSE(std::filesystem::exists(PrefsStore::Path()));
}

// A folder that cannot be written to (a directory stands where the temporary file must go: a
// read-only folder fails the same open, even for root) and a disk that fills up part-way through
// the write (a file-size limit cuts the write short as a full disk does): the old file stays
// whole, nothing is left behind, the failure is known, and the next flush tries again.
TEST_F(PrefsStoreTest, AFailedWriteKeepsTheOldFileAndTheNextFlushTriesAgain) {
    struct Case {
        const char* name;
        std::function<void()> block, unblock;
    };
    const std::string temporary = PrefsStore::Path() + ".tmp";
    rlimit unlimited{};
    ::getrlimit(RLIMIT_FSIZE, &unlimited);
    ::signal(SIGXFSZ, SIG_IGN);  // the write then fails with an error instead of a signal
    const Case cases[] = {
        {"read-only folder", [&] { std::filesystem::create_directory(temporary); },
         [&] { std::filesystem::remove(temporary); }},
        {"full disk",
         [&] {
             // Only the soft limit of a copy is lowered; the hard one stays, since a process
             // without privileges could not raise it again.
             rlimit small = unlimited;
             // Too small for the new content: an entry such as key0 : 0 : System.Int32 takes 23
             // characters and its separator 3, so three of them already pass 64 bytes.
             small.rlim_cur = 64;
             ::setrlimit(RLIMIT_FSIZE, &small);
         },
         [&] { ::setrlimit(RLIMIT_FSIZE, &unlimited); }},
    };
    EXPECT_FALSE(PrefsStore::WriteEverFailed());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsStore::SetInt("totalCoins", 1000);
        PrefsStore::Flush();
        const auto before = engine::ReadFile(PrefsStore::Path());
        c.block();
        for (int k = 0; k < 20; ++k) PrefsStore::SetInt("key" + std::to_string(k), k);
        PrefsStore::SetInt("totalCoins", 5);
        PrefsStore::Flush();
        c.unblock();
        EXPECT_EQ(engine::ReadFile(PrefsStore::Path()), before);
        EXPECT_TRUE(PrefsStore::WriteEverFailed());
        EXPECT_FALSE(std::filesystem::exists(temporary));

        // Nothing is set in between, so the value 5 can reach the disk only if the failed flush
        // left its changes waiting.
        PrefsStore::Flush();
        EXPECT_EQ(SavedEntries().at("totalCoins"), PrefsStore::Value(5));
    }
}

// A save killed half-way leaves either the old file or the new one, never a mixture.
TEST_F(PrefsStoreTest, AKilledRunOfSavesLeavesAWholeFile) {
    constexpr int kKeys = 400;
    constexpr int kRoundsBeforeKill = 20;
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child never leaves this loop, so it cannot run on into the parent's checks; the kill
        // ends it. Both processes use the same data folder, as the fork copies its path.
        for (int round = 1;; ++round) {
            for (int k = 0; k < kKeys; ++k) PrefsStore::SetInt("key" + std::to_string(k), round);
            PrefsStore::Flush();
        }
    }
    // Reads which round is on disk, 0 while there are no entries yet. Waiting for round 20 puts
    // the kill among saves that replace an existing file.
    auto round = [] {
        auto saved = SavedEntries();
        return saved.empty() ? 0 : std::get<int>(saved.begin()->second);
    };
    while (round() < kRoundsBeforeKill) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    auto saved = SavedEntries();
    ASSERT_EQ(saved.size(), static_cast<size_t>(kKeys));
    // Each save writes one round number to all 400 keys, so a kill during round 57 must leave 56
    // everywhere or 57 everywhere; two numbers in one file would mean a mixture.
    int value = std::get<int>(saved.begin()->second);
    for (const auto& [key, entry] : saved) EXPECT_EQ(std::get<int>(entry), value) << key;
}

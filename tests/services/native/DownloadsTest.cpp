/*
 * Checks file downloads and remote configuration values against a small server run by the test
 * itself. The fixture points the library at that server with tight time and size limits, and each
 * test sets the replies by path, starts a download and waits for the system event that reports its
 * end. Results are then read back through the library, from the data folder, or from the server's
 * request count and the error log. The last test uses the shipped configuration instead, without a
 * server.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../LoopbackServer.h"
#include "../ServicesFixture.h"
#include "engine/platform/Log.h"

using Sys = OpalineSdk::SystemEvents;
using Persistence = OpalineSdk::HTTP::HTTPFilePersistence;

namespace {

// The slow reply takes five times this, 1500 ms, so it overruns the limit by a wide margin.
constexpr int kShortTimeoutMs = 300;
// The oversized reply is 1001 bytes, a single byte over.
constexpr int kSizeLimit = 1000;

}  // namespace

class Downloads : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        server = std::make_unique<LoopbackServer>([this](const std::string& path) {
            // Looked up at each request, so a test may add or replace a reply while the server is
            // running. A path without one gets a 404.
            auto it = replies.find(path);
            return it == replies.end() ? LoopbackServer::Reply{404, "no"} : it->second;
        });
        // Short limits, so that a slow server is given up quickly.
        ASSERT_TRUE(OpalineSdk::LoadConfig(
            ConfigWith({{"servers", {{"remote_configs", server->Url("/values")}}},
                        {"http",
                         {{"timeout_ms", kShortTimeoutMs},
                          {"connect_timeout_ms", kShortTimeoutMs},
                          {"max_bytes", kSizeLimit}}}})));
        log.Listen({Sys::HTTP_FILE_DOWNLOAD_Complete, Sys::HTTP_FILE_DOWNLOAD_LoadedFromCache,
                    Sys::HTTP_FILE_DOWNLOAD_Error, Sys::REMOTE_CONFIGS_Downloaded,
                    Sys::REMOTE_CONFIGS_DownloadFailed, Sys::REMOTE_CONFIGS_Applied});
    }
    void TearDown() override {
        // The server goes last, so a request still running during the base teardown has something
        // to talk to.
        ServicesTest::TearDown();
        server.reset();
    }
    // Looks through everything heard since the log was last cleared, so an earlier event of the
    // same name satisfies it at once. Tests that wait for the same event repeatedly clear the log
    // first.
    bool Hear(const std::string& event) {
        return Pump([&] { return log.Heard(event); });
    }
    static std::string FileData(const std::string& name) {
        void* data = nullptr;
        int32_t size = 0;
        // A marker rather than an empty string, so that a missing file can be told from an empty
        // one.
        if (!OpalineSdk::HTTP::GetHttpFileData(name, &data, &size)) return "<none>";
        return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
    }

    std::map<std::string, LoopbackServer::Reply> replies;
    std::unique_ptr<LoopbackServer> server;
    EventLog log;
};

TEST_F(Downloads, AFileIsFetchedIntoTheCacheAndServedFromIt) {
    replies["/cars.json"] = {200, "{\"cars\": 16}"};
    ASSERT_TRUE(OpalineSdk::HTTP::DownloadHTTPFile("cars.json", server->Url("/cars.json"),
                                                   Persistence::Persistent));
    ASSERT_TRUE(Hear(Sys::HTTP_FILE_DOWNLOAD_Complete));
    EXPECT_EQ(FileData("cars.json"), "{\"cars\": 16}");
    EXPECT_EQ(ReadData("opaline_cache/cars.json"), "{\"cars\": 16}");
    // Asked again, the kept copy answers without a request.
    ASSERT_TRUE(OpalineSdk::HTTP::DownloadHTTPFile("cars.json", server->Url("/cars.json"),
                                                   Persistence::Persistent));
    ASSERT_TRUE(Hear(Sys::HTTP_FILE_DOWNLOAD_LoadedFromCache));
    // The count covers both downloads, so one request proves that the second never reached the
    // server.
    EXPECT_EQ(server->Requests(), 1);
}

TEST_F(Downloads, ABadServerGivesOneLineAndAnErrorEvent) {
    struct Case {
        const char* what;
        LoopbackServer::Reply reply;
        bool serverUp;
    };
    const Case cases[] = {
        {"missing", {404, "gone"}, true},
        {"slow", {200, "late", 5 * kShortTimeoutMs}, true},
        {"too big", {200, std::string(kSizeLimit + 1, 'x')}, true},
        {"down", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The index gives each case its own name, file-0 to file-3, so no case can meet another's
        // file and the logged error can be matched to its own.
        std::string name = std::string("file-") + std::to_string(&c - cases);
        std::string url = c.serverUp ? server->Url("/" + name) : "http://127.0.0.1:1/" + name;
        replies["/" + name] = c.reply;
        log.heard.clear();
        int errorsBefore = engine::log::ErrorCount();
        // True only means that the download was accepted; its failure arrives later as the event.
        ASSERT_TRUE(OpalineSdk::HTTP::DownloadHTTPFile(name, url, Persistence::None));
        ASSERT_TRUE(Hear(Sys::HTTP_FILE_DOWNLOAD_Error));
        // The counter runs on across cases, so the difference is what shows exactly one line for
        // this failure.
        EXPECT_EQ(engine::log::ErrorCount() - errorsBefore, 1);
        EXPECT_NE(engine::log::LastError().find(name), std::string::npos);
        EXPECT_EQ(FileData(name), "<none>");
    }
}

TEST_F(Downloads, AFileNameNeverLeadsOutOfTheCache) {
    replies["/x"] = {200, "escaped"};
    // The names cover parent folders, subfolders, an absolute path, a leading dot, an empty name
    // and a backslash. Each is refused by the call itself.
    for (const char* name : {"../escaped", "a/b", "/tmp/escaped", ".hidden", "", "..", "x\\y"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(
            OpalineSdk::HTTP::DownloadHTTPFile(name, server->Url("/x"), Persistence::Persistent));
    }
    // Gives a request queued by mistake time to reach the server; without it a count of zero would
    // prove little.
    Settle();
    EXPECT_EQ(server->Requests(), 0);
    // From opaline_cache inside the data folder, "../escaped" would land here.
    EXPECT_FALSE(std::filesystem::exists(dataFolder + "/escaped"));
}

TEST_F(Downloads, RemoteValuesAreDownloadedAppliedAndRead) {
    replies["/values"] = {200, R"({"traffic": 12, "ratio": 0.5, "snow": true, "name": "Grüße"})"};
    OpalineSdk::RemoteConfigs::Initialize();
    OpalineSdk::RemoteConfigs::DownloadAndApplyRemoteConfig();
    ASSERT_TRUE(Hear(Sys::REMOTE_CONFIGS_Applied));
    EXPECT_EQ(OpalineSdk::RemoteConfigs::GetLongValue("traffic"), 12);
    // 0.5 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(OpalineSdk::RemoteConfigs::GetDoubleValue("ratio"), 0.5);
    EXPECT_TRUE(OpalineSdk::RemoteConfigs::GetBooleanValue("snow"));
    EXPECT_EQ(OpalineSdk::RemoteConfigs::GetStringValue("name"), "Grüße");
    EXPECT_EQ(OpalineSdk::RemoteConfigs::GetStringValue("absent"), std::nullopt);
}

TEST_F(Downloads, RubbishFromTheServerIsRefusedAndTheOldValuesStay) {
    // A good set goes in first, so that there are old values to lose.
    replies["/values"] = {200, R"({"traffic": 12})"};
    OpalineSdk::RemoteConfigs::Initialize();
    OpalineSdk::RemoteConfigs::DownloadAndApplyRemoteConfig();
    ASSERT_TRUE(Hear(Sys::REMOTE_CONFIGS_Applied));
    // Not JSON at all, JSON that is no object, and an object whose value is itself an object. The
    // last one names a known key, yet traffic must stay 12.
    for (const char* rubbish : {"<html>oops</html>", "[1,2]", R"({"traffic": {"deep": 1}})"}) {
        SCOPED_TRACE(rubbish);
        replies["/values"] = {200, rubbish};
        log.heard.clear();
        int errorsBefore = engine::log::ErrorCount();
        OpalineSdk::RemoteConfigs::DownloadAndApplyRemoteConfig();
        ASSERT_TRUE(Hear(Sys::REMOTE_CONFIGS_DownloadFailed));
        EXPECT_EQ(engine::log::ErrorCount() - errorsBefore, 1);
        EXPECT_EQ(OpalineSdk::RemoteConfigs::GetLongValue("traffic"), 12);
    }
}

// Built on the plain fixture, so neither the test server nor its configuration is involved.
class ShippedServers : public ServicesTest {};

TEST_F(ShippedServers, NothingConnectsByItself) {
    ASSERT_TRUE(OpalineSdk::LoadConfig(ShippedConfig()));
    EventLog log;
    log.Listen({Sys::REMOTE_CONFIGS_DownloadFailed});
    int errorsBefore = engine::log::ErrorCount();
    OpalineSdk::RemoteConfigs::Initialize();
    OpalineSdk::RemoteConfigs::DownloadAndCacheRemoteConfig();
    OpalineSdk::HTTP::DownloadAndCacheRemoteOpalineConfig();
    // The failure event is still raised, so whoever waits for the download gets an answer.
    ASSERT_TRUE(Pump([&] { return log.Heard(Sys::REMOTE_CONFIGS_DownloadFailed); }));
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);  // no server is not a failure
    EXPECT_FALSE(OpalineSdk::HTTP::IsRemoteOpalineConfigCached());
}

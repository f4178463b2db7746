#include "game/FBDatabaseManager.h"
#include "game/Utils.h"
#include "services/LoopbackServer.h"
#include "services/remote/RealtimeDatabase.h"
#include "support/Harness.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using servicestest::LoopbackServer;

const std::string counterPath = "/ZOZAVEROROVID/Android/1_4_2/zintaro.json";
// A second counter, raised after the one under test: once its write arrives, the first one's read
// has long been answered and handled.
const std::string sentinelPath = "/ZOZAVEROROVID/Android/1_4_2/moplesh.json";

// The remote database on a loopback server: the counter node answers with `status` and `stored`
// (JSON text), every other node is empty.
class ClickCounterTest : public ::testing::Test {
protected:
    ClickCounterTest() {
        harness.Engine().GetApplication().SetVersion("1.4.2");
        Utils::SetEngine(&harness.Engine());
    }
    ~ClickCounterTest() override {
        FBDatabaseManager::reference = {};
        Utils::SetEngine(nullptr);
    }

    void Serve(int status, std::string stored) {
        // The client goes first: its open connections would hold up the old server's stop.
        FBDatabaseManager::reference = {};
        database.reset();
        server = std::make_unique<LoopbackServer>(
            [status, stored](const httplib::Request& request, httplib::Response& response) {
                bool counter = request.method == "GET" && request.path == counterPath;
                response.status = counter ? status : 200;
                response.set_content(counter                   ? stored
                                     : request.method == "PUT" ? request.body
                                                               : "null",
                                     "application/json");
            });
        services::DatabaseConfig config;
        config.url = server->Url();
        database = services::RealtimeDatabase::Create(config);
        ASSERT_NE(database, nullptr);
    }
    void HandIn() { FBDatabaseManager::reference = database->RootReference(); }

    // What the counter node was sent by one tap on the zintaro button (and `earlier` taps before
    // it), once `expected` requests have come or, for a tap that writes nothing, once a tap on the
    // sentinel made after the counter's read has been written.
    std::vector<std::string> Tap(size_t expected, int earlier = 0) {
        for (int i = 0; i <= earlier; ++i)
            FBDatabaseManager::IncrementFirebaseValueByName("zintaro", "ZOZAVEROROVID");
        bool sentinelStarted = false;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (;;) {
            std::vector<std::string> sent;
            bool sentinelWritten = false;
            for (const auto& seen : server->Requests()) {
                if (seen.path == counterPath)
                    sent.push_back(seen.method + " " + seen.body);
                sentinelWritten = sentinelWritten || (seen.method == "PUT" && seen.path == sentinelPath);
            }
            if (!sentinelStarted && (!sent.empty() || !FBDatabaseManager::CanUseDatabase())) {
                HandIn();
                FBDatabaseManager::IncrementFirebaseValueByName("moplesh", "ZOZAVEROROVID");
                sentinelStarted = true;
            }
            if (sentinelWritten && sent.size() >= expected)
                return sent;
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the requests never came";
                return sent;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    testsupport::Harness harness;
    std::unique_ptr<LoopbackServer> server;
    std::shared_ptr<services::RealtimeDatabase> database;
};

TEST_F(ClickCounterTest, ATapRaisesTheCounterByOneOrWritesNothing) {
    struct Case {
        int status;
        std::string stored;
        std::vector<std::string> sent;
    };
    const std::string read = "GET ";
    for (const Case& c : std::vector<Case>{
             {200, "null", {read, "PUT 1"}},
             {200, "41", {read, "PUT 42"}},
             {200, "\"41\"", {read, "PUT 42"}},
             {200, "0", {read, "PUT 1"}},
             {200, "-5", {read, "PUT -4"}},
             {200, "-2147483648", {read, "PUT -2147483647"}},
             {200, "2147483646", {read, "PUT 2147483647"}},
             // Values that cannot be raised: too large, out of range, not a whole number, not a number.
             {200, "2147483647", {read}},
             {200, "2147483648", {read}},
             {200, "99999999999999999999", {read}},
             {200, "41.5", {read}},
             {200, "4.1e1", {read}},
             {200, "\"abc\"", {read}},
             {200, "\"\"", {read}},
             {200, "\" 41\"", {read}},
             {200, "\"41 \"", {read}},
             {200, "\"+\"", {read}},
             {200, "\"--1\"", {read}},
             {200, "\"0x10\"", {read}},
             {200, "true", {read}},
             {200, "{\"taps\":41}", {read}},
             {200, "[41]", {read}},
             // A failed read writes nothing.
             {500, "41", {read}},
             {200, "not json", {read}},
         }) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.stored);
        Serve(c.status, c.stored);
        HandIn();
        EXPECT_EQ(Tap(c.sent.size()), c.sent);
    }
}

TEST_F(ClickCounterTest, EveryTapReadsAnewAndWritesOnce) {
    Serve(200, "41");
    HandIn();
    auto sent = Tap(4, 1);
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, (std::vector<std::string>{"GET ", "GET ", "PUT 42", "PUT 42"}));
}

TEST_F(ClickCounterTest, WithoutTheRootReferenceNothingIsSent) {
    Serve(200, "41");
    EXPECT_FALSE(FBDatabaseManager::CanUseDatabase());
    EXPECT_TRUE(Tap(0).empty());
    EXPECT_TRUE(FBDatabaseManager::CanUseDatabase());
}

TEST_F(ClickCounterTest, TheCounterPathFollowsTheVersionThePrefixAndTheTypePieces) {
    Serve(200, "null");
    HandIn();
    struct Case {
        std::string version, type, prefix, path;
    };
    for (const Case& c :
         std::vector<Case>{{"1.4.2", "zintaro", "ZOZAVEROROVID", "ZOZAVEROROVID/Android/1_4_2/zintaro"},
                           {"1.0", "zintaro", "ZOZAVEROROVID", "ZOZAVEROROVID/Android/1_0/zintaro"},
                           {"7", "zintaro", "", "Android/7/zintaro"},
                           {"1.0", "a_b_c", "", "Android/1_0/a/b/c"}}) {
        harness.Engine().GetApplication().SetVersion(c.version);
        auto node = FBDatabaseManager::GetRecursiveChild(c.type, c.prefix);
        EXPECT_TRUE(node.IsValid()) << c.path;
        EXPECT_EQ(node.Path(), c.path);
    }
    EXPECT_TRUE(server->Requests().empty());
}

} // namespace

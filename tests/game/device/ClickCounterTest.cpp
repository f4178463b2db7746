#include "game/FBDatabaseManager.h"
#include "game/Utils.h"
#include "services/LoopbackServer.h"
#include "services/remote/RealtimeDatabase.h"
#include "support/Harness.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using servicestest::LoopbackServer;

const std::string counterPath = "/ZOZAVEROROVID/Android/1_4_2/zintaro.json";

// The remote database on a loopback server holding one counter node; a write replaces its value.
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

    // The counter node answers reads with `status` and `stored` (JSON text).
    void Serve(int status, std::string stored) {
        // The client goes first: its open connections would hold up the old server's stop.
        FBDatabaseManager::reference = {};
        database.reset();
        server.reset();
        auto node = std::make_shared<Node>();
        node->status = status;
        node->stored = std::move(stored);
        server = std::make_unique<LoopbackServer>(
            [node](const httplib::Request& request, httplib::Response& response) {
                std::lock_guard lock(node->mutex);
                if (request.path != counterPath) {
                    response.set_content("null", "application/json");
                } else if (request.method == "PUT") {
                    node->stored = request.body;
                    response.set_content(request.body, "application/json");
                } else {
                    response.status = node->status;
                    response.set_content(node->stored, "application/json");
                }
            });
        services::DatabaseConfig config;
        config.url = server->Url();
        database = services::RealtimeDatabase::Create(config);
        ASSERT_NE(database, nullptr);
    }
    void HandIn() { FBDatabaseManager::reference = database->RootReference(); }

    // Taps on the zintaro button and returns every request the counter node has had, once there
    // are `expected` of them and a little longer, so that a write that should not come has time to
    // come anyway: on loopback a write follows its read within milliseconds.
    std::vector<std::string> Tap(size_t expected) {
        FBDatabaseManager::IncrementFirebaseValueByName("zintaro", "ZOZAVEROROVID");
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (Sent().size() < expected) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the requests never came";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return Sent();
    }
    std::vector<std::string> Sent() {
        std::vector<std::string> sent;
        for (const auto& seen : server->Requests())
            if (seen.path == counterPath)
                sent.push_back(seen.method + " " + seen.body);
        return sent;
    }

    struct Node {
        std::mutex mutex;
        int status = 200;
        std::string stored;
    };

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

TEST_F(ClickCounterTest, EveryTapReadsAnew) {
    Serve(200, "41");
    HandIn();
    Tap(2);
    EXPECT_EQ(Tap(4), (std::vector<std::string>{"GET ", "PUT 42", "GET ", "PUT 43"}));
}

TEST_F(ClickCounterTest, WithoutTheRootReferenceNothingIsSent) {
    Serve(200, "41");
    EXPECT_FALSE(FBDatabaseManager::CanUseDatabase());
    EXPECT_TRUE(Tap(0).empty());
    EXPECT_TRUE(server->Requests().empty());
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

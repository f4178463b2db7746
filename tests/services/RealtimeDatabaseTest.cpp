#include "services/remote/RealtimeDatabase.h"

#include "Await.h"
#include "LoopbackServer.h"
#include "engine/Log.h"

#include <gtest/gtest.h>
#include <mutex>

namespace {

using services::DatabaseConfig;
using services::DatabaseReference;
using services::DatabaseStatus;
using services::ReadResult;
using services::RealtimeDatabase;
using services::WriteResult;
using servicestest::Await;
using servicestest::LoopbackServer;

// ---- Fixture

DatabaseConfig LoopbackConfig(const std::string& url) {
    DatabaseConfig config;
    config.url = url;
    config.connectTimeout = std::chrono::milliseconds(1000);
    config.totalTimeout = std::chrono::milliseconds(2000);
    config.maxResponseBytes = 1000;
    return config;
}

// Answers every request with one status and body.
LoopbackServer::Handler Answer(int status, std::string body) {
    return [status, body](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        response.set_content(body, "application/json");
    };
}

class LogCapture {
public:
    LogCapture() {
        engine::SetLogSink([this](std::string_view line) {
            std::lock_guard lock(mutex);
            lines.emplace_back(line);
        });
    }
    ~LogCapture() { engine::SetLogSink({}); }
    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex);
        return lines;
    }

private:
    std::mutex mutex;
    std::vector<std::string> lines;
};

std::optional<Await<ReadResult>::Call> ReadOnce(const DatabaseReference& node) {
    Await<ReadResult> read;
    node.GetValueAsync(read.Callback());
    return read.Get();
}

// ---- Making the client

TEST(RealtimeDatabase, AcceptsHttpsAndPlainHttpOnlyOnLoopback) {
    struct Case {
        std::string url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://zobrinel.example.com", true},
        {"https://zobrinel.example.com/prefix/", true},
        {"http://127.0.0.1:9", true},
        {"http://127.8.9.10:9", true},
        {"http://localhost:9", true},
        {"http://[::1]:9", true},
        {"http://zobrinel.example.com", false},
        {"http://127.zobrinel.example.com", false},
        {"http://10.0.0.1", false},
        {"ftp://zobrinel.example.com", false},
        {"https://zobrinel.example.com/?ns=x", false},
        {"https://zobrinel.example.com/#top", false},
        {"not an address", false},
    };
    for (const auto& c : cases) {
        LogCapture log;
        auto database = RealtimeDatabase::Create(LoopbackConfig(c.url));
        EXPECT_EQ(database != nullptr, c.accepted) << c.url;
        auto lines = log.Lines();
        EXPECT_EQ(lines.size(), c.accepted ? 0u : 1u) << c.url;
        for (const auto& line : lines) {
            EXPECT_EQ(line.find(c.url), std::string::npos) << "the refusal names the address";
        }
    }
}

TEST(RealtimeDatabase, NoAddressMeansNoClientAndNoDefaultInstance) {
    EXPECT_EQ(RealtimeDatabase::Create(DatabaseConfig{}), nullptr);
    EXPECT_EQ(RealtimeDatabase::DefaultInstance(DatabaseConfig{}), nullptr);

    auto first = RealtimeDatabase::DefaultInstance(LoopbackConfig("http://127.0.0.1:9"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(RealtimeDatabase::DefaultInstance(LoopbackConfig("http://127.0.0.1:10")), first);
    first->SetPersistenceEnabled(false);
    EXPECT_FALSE(first->PersistenceEnabled());
}

// ---- Reading and writing

TEST(RealtimeDatabase, ReadsAbsentNumberAndTextValuesOffTheCallersThread) {
    struct Case {
        std::string body;
        bool exists;
        std::string text;
    };
    const Case cases[] = {{"null", false, ""}, {"41", true, "41"}, {"\"Zdravo\"", true, "Zdravo"}};
    for (const auto& c : cases) {
        LoopbackServer server(Answer(200, c.body));
        auto database = RealtimeDatabase::Create(LoopbackConfig(server.Url()));
        auto node = database->RootReference().Child("ZOZAVEROROVID").Child({"Android", "1_0", "zintaro"});
        auto read = ReadOnce(node);
        ASSERT_TRUE(read) << c.body;
        EXPECT_NE(read->thread, std::this_thread::get_id());
        EXPECT_EQ(read->result.status, DatabaseStatus::succeeded) << read->result.error;
        EXPECT_EQ(read->result.snapshot.Exists(), c.exists) << c.body;
        EXPECT_EQ(read->result.snapshot.Text(), c.text);
        EXPECT_EQ(read->result.snapshot.Key(), "zintaro");
        auto seen = server.Requests();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].method, "GET");
        EXPECT_EQ(seen[0].path, "/ZOZAVEROROVID/Android/1_0/zintaro.json");
    }
}

TEST(RealtimeDatabase, WritesTheValueAsJsonWithPut) {
    LoopbackServer server(Answer(200, "42"));
    auto database = RealtimeDatabase::Create(LoopbackConfig(server.Url() + "/prefix/"));
    Await<WriteResult> write;
    database->RootReference().Child("a/b/c").SetValueAsync(42, write.Callback());
    auto written = write.Get();
    ASSERT_TRUE(written);
    EXPECT_NE(written->thread, std::this_thread::get_id());
    EXPECT_TRUE(written->result.Succeeded()) << written->result.error;
    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "PUT");
    EXPECT_EQ(seen[0].path, "/prefix/a/b/c.json");
    EXPECT_EQ(seen[0].body, "42");
    EXPECT_EQ(seen[0].auth, "");
}

TEST(RealtimeDatabase, SendsTheTokenAsAuthAndNeverLogsIt) {
    const std::string token = "t0k&en/=?x";
    LogCapture log;
    LoopbackServer server(Answer(200, "1"));
    auto config = LoopbackConfig(server.Url());
    config.accessToken = token;
    auto database = RealtimeDatabase::Create(config);
    database->SetPersistenceEnabled(true); // logs, so the capture has a line of the client's own
    auto root = database->RootReference();
    ASSERT_TRUE(ReadOnce(root.Child("a")));
    ASSERT_TRUE(ReadOnce(root.Child("..")));
    Await<WriteResult> write;
    root.Child("a").SetValueAsync("x", write.Callback());
    ASSERT_TRUE(write.Get());

    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].auth, token);
    EXPECT_EQ(seen[1].auth, token);
    auto lines = log.Lines();
    EXPECT_FALSE(lines.empty());
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("t0k"), std::string::npos) << line;
    }
}

TEST(RealtimeDatabase, EncodesNamesAndRefusesThoseThatReachAnotherNode) {
    LoopbackServer server(Answer(200, "1"));
    auto database = RealtimeDatabase::Create(LoopbackConfig(server.Url()));
    auto root = database->RootReference();

    auto encoded = ReadOnce(root.Child({"Ђорђе", "a b#?&"}));
    ASSERT_TRUE(encoded);
    EXPECT_TRUE(encoded->result.Succeeded());

    const DatabaseReference refused[] = {
        root.Child("a/../b"), root.Child({"a/b"}), root.Child({".."}), root.Child("."),
        root.Child("a\nb"),   root.Child(""),      root.Child("a//b"), root.Child("x").Child({"1.0"}),
    };
    for (const auto& node : refused) {
        EXPECT_FALSE(node.IsValid());
        auto read = ReadOnce(node);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->result.status, DatabaseStatus::failed);
        EXPECT_NE(read->thread, std::this_thread::get_id());
        Await<WriteResult> write;
        node.SetValueAsync(1, write.Callback());
        auto written = write.Get();
        ASSERT_TRUE(written);
        EXPECT_EQ(written->result.status, DatabaseStatus::failed);
    }
    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u) << "a refused name reached the server";
    EXPECT_EQ(seen[0].path, "/Ђорђе/a b#?&.json");
}

// ---- Failures

TEST(RealtimeDatabase, ReportsServerErrorsAndBadAnswersAsFailures) {
    std::string big = "\"" + std::string(2000, 'x') + "\"";
    struct Case {
        std::string name;
        LoopbackServer::Handler handler;
    };
    const Case cases[] = {
        {"401", Answer(401, "{\"error\":\"Permission denied\"}")},
        {"404", Answer(404, "null")},
        {"500", Answer(500, "")},
        {"503", Answer(503, "{}")},
        {"malformed", Answer(200, "{\"a\":")},
        {"empty", Answer(200, "")},
        {"oversized", Answer(200, big)},
        {"oversized, chunked",
         [big](const httplib::Request&, httplib::Response& response) {
             response.set_chunked_content_provider("application/json",
                                                   [big](size_t, httplib::DataSink& sink) {
                                                       for (int i = 0; i < 4; ++i) {
                                                           sink.write(big.data(), big.size() / 4);
                                                       }
                                                       sink.done();
                                                       return true;
                                                   });
         }},
    };
    for (const auto& c : cases) {
        LoopbackServer server(c.handler);
        auto database = RealtimeDatabase::Create(LoopbackConfig(server.Url()));
        auto node = database->RootReference().Child("counter");
        auto read = ReadOnce(node);
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(read->result.status, DatabaseStatus::failed) << c.name;
        EXPECT_FALSE(read->result.error.empty()) << c.name;
        EXPECT_FALSE(read->result.snapshot.Exists()) << c.name;
        if (c.name.find("oversized") != std::string::npos) {
            EXPECT_EQ(read->result.error, "the answer is larger than allowed") << c.name;
        }
        Await<WriteResult> write;
        node.SetValueAsync(1, write.Callback());
        auto written = write.Get();
        ASSERT_TRUE(written);
        // A write fails on an error status or an oversized answer; its body is not parsed.
        bool errorStatus = c.name[0] >= '0' && c.name[0] <= '9';
        EXPECT_EQ(written->result.Succeeded(), !errorStatus && c.name.find("oversized") == std::string::npos)
            << c.name;
    }
}

TEST(RealtimeDatabase, FailsWithinTheTimeoutOnAClosedOrSilentPort) {
    servicestest::SilentPort silent;
    const std::string urls[] = {"http://127.0.0.1:" + std::to_string(servicestest::ClosedPort()),
                                silent.Url()};
    for (const auto& url : urls) {
        auto config = LoopbackConfig(url);
        config.connectTimeout = std::chrono::milliseconds(300);
        config.totalTimeout = std::chrono::milliseconds(300);
        auto database = RealtimeDatabase::Create(config);
        auto read = ReadOnce(database->RootReference().Child("a"));
        ASSERT_TRUE(read) << url;
        EXPECT_EQ(read->result.status, DatabaseStatus::failed) << url;
        EXPECT_FALSE(read->result.error.empty());
    }
}

TEST(RealtimeDatabase, ShuttingDownCancelsRequestsUnderWay) {
    servicestest::SilentPort silent;
    auto config = LoopbackConfig(silent.Url());
    config.totalTimeout = std::chrono::seconds(60);
    auto database = RealtimeDatabase::Create(config);
    Await<ReadResult> read;
    database->RootReference().Child("a").GetValueAsync(read.Callback());
    database.reset();
    auto cancelled = read.Get();
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled->result.status, DatabaseStatus::cancelled);
}

TEST(RealtimeDatabase, ACompletionMayDropTheLastReferenceToTheClient) {
    LoopbackServer server(Answer(200, "41"));
    auto node = RealtimeDatabase::Create(LoopbackConfig(server.Url()))->RootReference().Child("a");
    auto holder = std::make_shared<DatabaseReference>(node);
    node = {};
    Await<ReadResult> read;
    auto done = read.Callback();
    holder->GetValueAsync([holder, done](const ReadResult& result) mutable {
        holder.reset(); // the client goes with it, on its own thread
        done(result);
    });
    holder.reset();
    auto result = read.Get();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->result.Succeeded());
}

} // namespace

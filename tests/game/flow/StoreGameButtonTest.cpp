#include "engine/UI/Image.h"
#include "game/FBDatabaseManager.h"
#include "game/PlayerPrefsUtils.h"
#include "services/LoopbackServer.h"
#include "services/remote/RealtimeDatabase.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using servicestest::LoopbackServer;
using testsupport::GameHarness;

const std::string storePage = "https://example.org/tulvar/zintaro";

testsupport::GameProbe& LaunchAfter(GameHarness& h, int termsPlayed) {
    for (int i = 0; i < termsPlayed; ++i)
        PlayerPrefsUtils::IncrementTermsPlayedCount();
    return h.Launch();
}

// The buttons made under the background, shown or not.
std::vector<engine::GameObject*> Buttons(testsupport::Harness& h) {
    std::vector<engine::GameObject*> buttons;
    for (size_t i = 0; i < h.Get("BackgroundGO").ChildCount(); ++i)
        if (h.Get("BackgroundGO").Child(i)->Name() == "StoreGameButtonPrefab")
            buttons.push_back(h.Get("BackgroundGO").Child(i));
    return buttons;
}

TEST(StoreGameButton, ComesWhenTheFourthTermEverStarts) {
    GameHarness h;
    testsupport::GameProbe& game = LaunchAfter(h, 2); // the launch's new term is the third
    EXPECT_EQ(PlayerPrefsUtils::GetTermsPlayedCount(), 3);
    EXPECT_TRUE(Buttons(h).empty());
    EXPECT_FALSE(game.isStoreGameButtonSet);

    game.SetNewTerm();
    ASSERT_EQ(Buttons(h).size(), 1u);
    EXPECT_TRUE(game.isStoreGameButtonSet);
    EXPECT_TRUE(Buttons(h)[0]->IsActiveSelf());

    game.StartNewGame();
    EXPECT_EQ(Buttons(h).size(), 1u);
}

TEST(StoreGameButton, ALaterRunMakesItAtSetUpInTheTopLeftCorner) {
    GameHarness h(1920, 1080);
    LaunchAfter(h, 4);
    ASSERT_EQ(Buttons(h).size(), 1u);
    engine::GameObject* button = Buttons(h)[0];
    // The tokens counter is 0.8 of the play unit 1920 / 19.5 high, the button 1.7 times that.
    const float a = static_cast<float>(1920 / 19.5 * 0.8) * 1.7f;
    const float b = 0.8f * a;
    EXPECT_EQ(button->GetSize(), (engine::Vec2{a, a}));
    EXPECT_FLOAT_EQ(button->GetPosition().x, a / 2);
    EXPECT_FLOAT_EQ(button->GetPosition().y, 1080 - a / 2);
    engine::GameObject* picture = button->FindChild("Image");
    EXPECT_EQ(picture->GetSize(), (engine::Vec2{b, b}));
    EXPECT_FLOAT_EQ(picture->GetPosition().x, a / 2);
    EXPECT_FLOAT_EQ(picture->GetPosition().y, 1080 - b / 2 - (a - b) / 2);
    auto* image = picture->GetComponent<engine::Image>();
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite, h.Engine().GetResources().LoadSprite("Images/APP_zintaro"));
}

// What the device had when the store page opened.
class StorePageWatch : public engine::Platform {
public:
    StorePageWatch(testsupport::Harness& h, LoopbackServer& server) : h(h), server(server) {}

    void OpenUrl(const std::string& url) override {
        opened = url;
        buttonShown = Buttons(h)[0]->IsActiveSelf();
        marked = PlayerPrefsUtils::IsGameAdvertised(TulvarApp::zintaro);
        // The counter's read goes out on the client's thread; it was asked for first, so it comes.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (server.Requests().empty() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        counterRead = !server.Requests().empty();
    }
    void MoveToBackground() override {}

    testsupport::Harness& h;
    LoopbackServer& server;
    std::string opened;
    bool buttonShown = true, marked = false, counterRead = false;
};

// The remote database on a loopback server: the counter node holds `stored` until a write.
class StoreGameButtonTap : public ::testing::Test {
protected:
    StoreGameButtonTap() {
        server = std::make_unique<LoopbackServer>(
            [this](const httplib::Request& request, httplib::Response& response) {
                std::lock_guard lock(mutex);
                if (request.method == "PUT")
                    stored = request.body;
                response.set_content(stored, "application/json");
            });
        services::DatabaseConfig config;
        config.url = server->Url();
        database = services::RealtimeDatabase::Create(config);
    }
    ~StoreGameButtonTap() override {
        // The client goes before the server: its open connections would hold up the server's stop.
        FBDatabaseManager::reference = {};
        database.reset();
        server.reset();
    }

    std::vector<std::string> Requests(size_t expected) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (server->Requests().size() < expected && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::vector<std::string> seen;
        for (const auto& request : server->Requests())
            seen.push_back(request.method + " " + request.path + " " + request.body);
        return seen;
    }

    std::mutex mutex;
    std::string stored = "41";
    std::unique_ptr<LoopbackServer> server;
    std::shared_ptr<services::RealtimeDatabase> database;
};

TEST_F(StoreGameButtonTap, HidesTheButtonMarksItRaisesTheCounterThenOpensTheStorePage) {
    GameHarness h;
    testsupport::GameProbe& game = LaunchAfter(h, 4);
    ASSERT_NE(database, nullptr);
    FBDatabaseManager::reference = database->RootReference();
    StorePageWatch watch(h, *server);
    h.Engine().GetApplication().SetPlatform(&watch);

    ASSERT_TRUE(h.Tap("BackgroundGO/StoreGameButtonPrefab"));
    h.Engine().GetApplication().SetPlatform(nullptr);
    EXPECT_EQ(watch.opened, storePage);
    EXPECT_FALSE(watch.buttonShown);
    EXPECT_TRUE(watch.marked);
    EXPECT_TRUE(watch.counterRead);
    const std::string node = "/ZOZAVEROROVID/Android/1_0_0/zintaro.json";
    EXPECT_EQ(Requests(2), (std::vector<std::string>{"GET " + node + " ", "PUT " + node + " 42"}));

    // Gone for the rest of the run, and from every later run.
    game.SetNewTerm();
    game.StartNewGame();
    ASSERT_EQ(Buttons(h).size(), 1u);
    EXPECT_FALSE(Buttons(h)[0]->IsActiveSelf());
    testsupport::GameProbe& next = h.Relaunch();
    EXPECT_TRUE(Buttons(h).empty());
    next.SetNewTerm();
    EXPECT_TRUE(Buttons(h).empty());
    EXPECT_FALSE(next.isStoreGameButtonSet);
}

TEST_F(StoreGameButtonTap, WithoutTheDatabaseOnlyTheCountIsLost) {
    GameHarness h;
    LaunchAfter(h, 4);
    ASSERT_TRUE(h.Tap("BackgroundGO/StoreGameButtonPrefab"));
    EXPECT_FALSE(Buttons(h)[0]->IsActiveSelf());
    EXPECT_TRUE(PlayerPrefsUtils::IsGameAdvertised(TulvarApp::zintaro));
    EXPECT_EQ(h.Engine().GetApplication().OpenedUrls(), std::vector<std::string>{storePage});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(server->Requests().empty());
}

} // namespace

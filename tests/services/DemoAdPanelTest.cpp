#include "services/ads/DemoAdPanel.h"

#include "engine/Text/Unicode.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "services/ads/DemoAdsClient.h"
#include "support/Bounded.h"
#include "support/Harness.h"

#include <future>
#include <gtest/gtest.h>
#include <mutex>

namespace {

using engine::GameObject;
using services::DemoAdPanel;

// ---- Fixture

struct Ends {
    int finished = 0;
    int closedEarly = 0;
    bool offMainThread = false;
};

class Panel : public ::testing::Test {
protected:
    Panel() {
        // A button of the game beneath, to prove the panel takes its taps.
        auto& game = h.Scene().Root().AddChild(std::make_unique<GameObject>("GameButton"));
        game.StretchToParent();
        game.AddComponent<engine::Image>();
        game.AddComponent<engine::Button>().SetOnClick([this] { ++gameTaps; });
        h.Engine().Layout();
    }

    // Presents from another thread, as the client's callbacks may.
    void PresentFromAnotherThread(int seconds) {
        auto main = std::this_thread::get_id();
        testsupport::Thread([&, main] {
            panel->Present(
                seconds,
                [this, main] {
                    ++ends.finished;
                    ends.offMainThread |= std::this_thread::get_id() != main;
                },
                [this, main] {
                    ++ends.closedEarly;
                    ends.offMainThread |= std::this_thread::get_id() != main;
                });
        }).Join("the presenting thread");
    }

    std::u16string Countdown() { return h.Get("DemoAdPanel/Countdown").GetComponent<engine::Text>()->text; }
    bool PanelUp() { return h.Scene().Find(DemoAdPanel::panelName) != nullptr; }

    testsupport::Harness h{1280, 720};
    std::unique_ptr<DemoAdPanel> panel = std::make_unique<DemoAdPanel>(h.Engine());
    Ends ends;
    int gameTaps = 0;
};

// ---- The panel

TEST_F(Panel, CoversTheGameAndCountsDownToTheReward) {
    PresentFromAnotherThread(5);
    EXPECT_FALSE(PanelUp()) << "objects made off the main thread";
    h.Frame();
    ASSERT_TRUE(PanelUp());
    GameObject& root = h.Scene().Root();
    EXPECT_EQ(root.Child(root.ChildCount() - 1)->Name(), DemoAdPanel::panelName);
    EXPECT_EQ(h.Get("DemoAdPanel").GetWorldRect(), (engine::Rect{0, 0, 1280, 720}));
    EXPECT_EQ(Countdown(), u"Reward in 5");
    EXPECT_FALSE(h.Get("DemoAdPanel/Video/Caption").GetComponent<engine::Text>()->text.empty());

    h.TapAt({640, 360});
    h.TapAt({20, 20});
    EXPECT_EQ(gameTaps, 0);

    h.Advance(1000);
    EXPECT_EQ(Countdown(), u"Reward in 4");
    h.Advance(3000);
    EXPECT_EQ(Countdown(), u"Reward in 1");
    EXPECT_EQ(ends.finished, 0);
    h.Advance(1000);
    EXPECT_FALSE(PanelUp());
    EXPECT_EQ(ends.finished, 1);
    EXPECT_EQ(ends.closedEarly, 0);
    EXPECT_FALSE(ends.offMainThread);
    h.Frame();
    h.TapAt({640, 360});
    EXPECT_EQ(gameTaps, 1);
}

TEST_F(Panel, TheCloseButtonEndsItEarlyWithoutTheReward) {
    PresentFromAnotherThread(5);
    h.Frame();
    h.Advance(2000);
    ASSERT_TRUE(h.Tap("DemoAdPanel/CloseButton"));
    EXPECT_FALSE(PanelUp());
    h.Advance(6000);
    EXPECT_EQ(ends.closedEarly, 1);
    EXPECT_EQ(ends.finished, 0);
    EXPECT_FALSE(ends.offMainThread);
}

TEST_F(Panel, DismissTakesItDownWithoutEitherCallback) {
    PresentFromAnotherThread(5);
    h.Frame();
    testsupport::Thread([&] { panel->Dismiss(); }).Join("the dismissing thread");
    EXPECT_TRUE(PanelUp()) << "objects destroyed off the main thread";
    h.Frame();
    EXPECT_FALSE(PanelUp());
    h.Advance(6000);
    EXPECT_EQ(ends.finished + ends.closedEarly, 0);

    // Dismissed before it ever came up, it never comes up.
    PresentFromAnotherThread(5);
    panel->Dismiss();
    h.Advance(6000);
    EXPECT_FALSE(PanelUp());
    EXPECT_EQ(ends.finished + ends.closedEarly, 0);
}

TEST_F(Panel, ASecondPanelEndsTheFirstAsClosedEarly) {
    PresentFromAnotherThread(5);
    h.Frame();
    h.Advance(3000);
    PresentFromAnotherThread(5);
    h.Frame();
    EXPECT_EQ(ends.closedEarly, 1);
    EXPECT_EQ(Countdown(), u"Reward in 5");
    h.Advance(4000);
    EXPECT_EQ(ends.finished, 0) << "the first panel's countdown still runs";
    h.Advance(1000);
    EXPECT_EQ(ends.finished, 1);
    GameObject& root = h.Scene().Root();
    EXPECT_EQ(root.ChildCount(), 1u);
}

// ---- With the client

TEST_F(Panel, AWatchedAdvertisementRewardsThenClosesOnTheClientsThread) {
    services::DemoAdSettings settings;
    settings.loadDelay = std::chrono::milliseconds(1);
    auto presenter = std::shared_ptr<DemoAdPanel>(std::move(panel));
    services::DemoAdsClient client(settings, presenter);

    std::promise<std::shared_ptr<services::RewardedAd>> loaded;
    client.LoadRewardedAd("demo-unit", {},
                          [&](std::shared_ptr<services::RewardedAd> ad, auto) { loaded.set_value(ad); });
    auto future = loaded.get_future();
    auto ad = testsupport::AwaitValue(future, "the loaded advertisement");
    ASSERT_NE(ad, nullptr);

    std::mutex mutex;
    std::vector<std::string> order;
    std::promise<void> closed;
    auto note = [&](const char* what) {
        std::lock_guard lock(mutex);
        order.push_back(what);
        EXPECT_EQ(std::this_thread::get_id(), client.CallbackThreadId()) << what;
    };
    ad->AddClosedHandler([&] {
        note("closed");
        closed.set_value();
    });
    ad->Show([&](const services::Reward&) { note("reward"); });
    h.Frame();
    ASSERT_TRUE(PanelUp());
    h.Advance(5000);
    EXPECT_FALSE(PanelUp());
    ASSERT_EQ(closed.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    std::lock_guard lock(mutex);
    EXPECT_EQ(order, (std::vector<std::string>{"reward", "closed"}));
}

} // namespace

#include "engine/Log.h"
#include "services/ads/DemoAdsClient.h"
#include "support/Bounded.h"

#include <atomic>
#include <condition_variable>
#include <future>
#include <gtest/gtest.h>
#include <mutex>

namespace {

using namespace std::chrono_literals;
using services::AdError;
using services::AdRequest;
using services::DemoAdBehaviour;
using services::DemoAdsClient;
using services::DemoAdSettings;
using services::RewardedAd;

// ---- Fixture

// Stands in for the panel: the test plays the main thread and ends it by hand.
class FakePresenter : public services::DemoAdPresenter {
public:
    void Present(int countdownSeconds, std::function<void()> finished,
                 std::function<void()> closedEarly) override {
        std::lock_guard lock(mutex);
        ++presented;
        countdown = countdownSeconds;
        onFinished = std::move(finished);
        onClosedEarly = std::move(closedEarly);
    }
    void Dismiss() override {
        std::lock_guard lock(mutex);
        ++dismissed;
    }

    void Finish() { Take (&FakePresenter::onFinished)(); }
    void CloseEarly() { Take (&FakePresenter::onClosedEarly)(); }
    int Presented() {
        std::lock_guard lock(mutex);
        return presented;
    }
    int Dismissed() {
        std::lock_guard lock(mutex);
        return dismissed;
    }
    int Countdown() {
        std::lock_guard lock(mutex);
        return countdown;
    }

private:
    std::function<void()> Take(std::function<void()> FakePresenter::*which) {
        std::lock_guard lock(mutex);
        auto callback = this->*which;
        if (!callback) {
            ADD_FAILURE() << "nothing was presented";
            callback = [] {};
        }
        return callback;
    }

    std::mutex mutex;
    int presented = 0;
    int dismissed = 0;
    int countdown = 0;
    std::function<void()> onFinished;
    std::function<void()> onClosedEarly;
};

// Every callback, in order, with the thread it came on.
class Events {
public:
    void Add(std::string name) {
        {
            std::lock_guard lock(mutex);
            names.push_back(std::move(name));
            threads.push_back(std::this_thread::get_id());
        }
        changed.notify_all();
    }
    // The names once there are `count` of them (or after a short wait, failing the test).
    std::vector<std::string> WaitFor(std::size_t count) {
        std::unique_lock lock(mutex);
        if (!changed.wait_for(lock, 5s, [&] { return names.size() >= count; })) {
            ADD_FAILURE() << "only " << names.size() << " of " << count << " callbacks came";
        }
        return names;
    }
    std::vector<std::string> Names() {
        std::lock_guard lock(mutex);
        return names;
    }
    void Clear() {
        std::lock_guard lock(mutex);
        names.clear();
        threads.clear();
    }
    bool AllOn(std::thread::id thread) {
        std::lock_guard lock(mutex);
        for (auto id : threads) {
            if (id != thread) {
                return false;
            }
        }
        return true;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> names;
    std::vector<std::thread::id> threads;
};

class DemoAds : public ::testing::Test {
protected:
    void MakeClient(DemoAdBehaviour behaviour, std::vector<std::chrono::milliseconds> loadDelays = {}) {
        DemoAdSettings settings;
        settings.behaviour = behaviour;
        settings.initializeDelay = 0ms;
        settings.loadDelay = 20ms;
        settings.loadDelays = std::move(loadDelays);
        settings.countdownSeconds = 5;
        client = std::make_unique<DemoAdsClient>(settings, presenter);
    }

    // Loads one advertisement with the closed and failed-to-show events recorded.
    std::shared_ptr<RewardedAd> Load() {
        std::promise<std::shared_ptr<RewardedAd>> loaded;
        client->LoadRewardedAd("demo-unit", AdRequest{},
                               [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) {
                                   events.Add("loaded");
                                   loaded.set_value(ad);
                               });
        auto future = loaded.get_future();
        auto ad = testsupport::AwaitValue(future, "the loaded advertisement", 5s);
        if (ad) {
            ad->AddFailedToShowHandler(
                [this](const AdError& error) { events.Add("failed: " + error.message); });
            ad->AddClosedHandler([this] { events.Add("closed"); });
        }
        return ad;
    }

    // Waits until every callback already due has run: the client's thread keeps due order.
    void Drain() {
        std::promise<void> drained;
        client->Initialize([&] { drained.set_value(); });
        auto future = drained.get_future();
        testsupport::AwaitValue(future, "the callbacks already due", 5s);
    }

    RewardedAd::RewardCallback OnReward() {
        return [this](const services::Reward&) { events.Add("reward"); };
    }

    std::shared_ptr<FakePresenter> presenter = std::make_shared<FakePresenter>();
    Events events;
    std::unique_ptr<DemoAdsClient> client;
};

// ---- Initialising and loading

TEST_F(DemoAds, InitialisesAndLoadsOnItsOwnThread) {
    MakeClient(DemoAdBehaviour::alwaysFill);
    client->Initialize([this] { events.Add("initialised"); });
    auto ad = Load();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(events.WaitFor(2), (std::vector<std::string>{"initialised", "loaded"}));
    EXPECT_TRUE(events.AllOn(client->CallbackThreadId()));
    EXPECT_NE(client->CallbackThreadId(), std::this_thread::get_id());
    EXPECT_TRUE(ad->CanShowAd());
}

TEST_F(DemoAds, ALoadFailsWithItsErrorTextWhenNeverFillingOrWithoutAUnit) {
    const DemoAdBehaviour behaviours[] = {DemoAdBehaviour::neverFill, DemoAdBehaviour::alwaysFill};
    for (auto behaviour : behaviours) {
        events.Clear();
        MakeClient(behaviour);
        std::promise<std::pair<bool, std::string>> failed;
        std::string unit = behaviour == DemoAdBehaviour::neverFill ? "demo-unit" : "";
        client->LoadRewardedAd(unit, AdRequest{},
                               [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
                                   events.Add("loaded");
                                   failed.set_value({ad == nullptr, error ? error->message : ""});
                               });
        auto future = failed.get_future();
        auto result = testsupport::AwaitValue(future, "the failed load");
        EXPECT_TRUE(result.first);
        EXPECT_FALSE(result.second.empty());
        EXPECT_TRUE(events.AllOn(client->CallbackThreadId()));
    }
}

// Loads under way together complete by their own delays, taken in turn, and leave an advertisement
// on screen meanwhile alone.
TEST_F(DemoAds, LoadsTakeTheirDelaysInTurnWhileAnotherIsShown) {
    MakeClient(DemoAdBehaviour::alwaysFill, {10ms, 10ms, 150ms});
    auto shown = Load();
    ASSERT_NE(shown, nullptr);
    shown->Show(OnReward());
    for (int load = 1; load <= 3; ++load) {
        client->LoadRewardedAd("demo-unit", AdRequest{},
                               [this, load](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) {
                                   events.Add(ad ? "loaded " + std::to_string(load) : "failed");
                               });
    }
    // The second takes 150 ms; the third starts the delays over.
    EXPECT_EQ(events.WaitFor(4), (std::vector<std::string>{"loaded", "loaded 1", "loaded 3", "loaded 2"}));
    EXPECT_EQ(presenter->Dismissed(), 0);
    presenter->Finish();
    EXPECT_EQ(events.WaitFor(6),
              (std::vector<std::string>{"loaded", "loaded 1", "loaded 3", "loaded 2", "reward", "closed"}));
    EXPECT_TRUE(events.AllOn(client->CallbackThreadId()));
}

TEST_F(DemoAds, BehaviourNamesParseWithAlwaysFillAsTheFallback) {
    EXPECT_EQ(services::ParseDemoAdBehaviour("neverFill"), DemoAdBehaviour::neverFill);
    EXPECT_EQ(services::ParseDemoAdBehaviour("failToShow"), DemoAdBehaviour::failToShow);
    EXPECT_EQ(services::ParseDemoAdBehaviour("alwaysFill"), DemoAdBehaviour::alwaysFill);
    EXPECT_EQ(services::ParseDemoAdBehaviour("sometimes"), DemoAdBehaviour::alwaysFill);
}

// ---- Showing

TEST_F(DemoAds, EachOutcomeCallsBackInTheOrderOfARealClient) {
    struct Case {
        std::string name;
        DemoAdBehaviour behaviour;
        std::function<void(FakePresenter&)> player;
        std::vector<std::string> expected;
        int presented;
    };
    const Case cases[] = {
        {"watched", DemoAdBehaviour::alwaysFill, &FakePresenter::Finish, {"loaded", "reward", "closed"}, 1},
        {"closed early", DemoAdBehaviour::alwaysFill, &FakePresenter::CloseEarly, {"loaded", "closed"}, 1},
        {"fails to show",
         DemoAdBehaviour::failToShow,
         [](FakePresenter&) {},
         {"loaded", "failed: The demo network was set to fail to show."},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        presenter = std::make_shared<FakePresenter>();
        events.Clear();
        MakeClient(c.behaviour);
        auto ad = Load();
        ASSERT_NE(ad, nullptr);
        ad->Show(OnReward());
        EXPECT_FALSE(ad->CanShowAd());
        EXPECT_EQ(presenter->Presented(), c.presented);
        if (c.presented) {
            EXPECT_EQ(presenter->Countdown(), 5);
            c.player(*presenter);
            c.player(*presenter); // a panel that ends twice still closes once
        }
        EXPECT_EQ(events.WaitFor(c.expected.size()), c.expected);
        Drain();
        EXPECT_EQ(events.Names(), c.expected);
        EXPECT_TRUE(events.AllOn(client->CallbackThreadId()));
    }
}

TEST_F(DemoAds, AShownAdvertisementFailsToShowAgain) {
    MakeClient(DemoAdBehaviour::alwaysFill);
    auto ad = Load();
    ad->Show(OnReward());
    ad->Show(OnReward());
    EXPECT_EQ(events.WaitFor(2),
              (std::vector<std::string>{"loaded", "failed: The advertisement was already shown."}));
    EXPECT_EQ(presenter->Presented(), 1);
}

// ---- Destroying

TEST_F(DemoAds, DestroyFromInsideTheClosedCallbackEndsEveryCallback) {
    MakeClient(DemoAdBehaviour::alwaysFill);
    auto ad = Load();
    std::shared_ptr<RewardedAd> next;
    ad->AddClosedHandler([&] {
        ad->Destroy();
        events.Add("destroyed");
        // The game loads the next one from here.
        client->LoadRewardedAd("demo-unit", AdRequest{},
                               [&](std::shared_ptr<RewardedAd> loaded, std::optional<AdError>) {
                                   next = loaded;
                                   events.Add("loaded");
                               });
    });
    ad->AddClosedHandler([this] { events.Add("second closed handler"); });
    ad->Show(OnReward());
    presenter->Finish();
    EXPECT_EQ(events.WaitFor(5),
              (std::vector<std::string>{"loaded", "reward", "closed", "destroyed", "loaded"}));
    Drain();
    EXPECT_EQ(events.Names().size(), 5u);
    EXPECT_FALSE(ad->CanShowAd());
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->CanShowAd());
    EXPECT_EQ(presenter->Dismissed(), 0);
}

TEST_F(DemoAds, AShowAfterDestroyIsRefusedWithoutACallback) {
    MakeClient(DemoAdBehaviour::alwaysFill);
    auto ad = Load();
    ad->Destroy();
    ad->Destroy();
    EXPECT_FALSE(ad->CanShowAd());
    ad->Show(OnReward());
    ad->AddClosedHandler([this] { events.Add("late handler"); });
    Drain();
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"loaded"}));
    EXPECT_EQ(presenter->Presented(), 0);
}

TEST_F(DemoAds, DestroyWhileShowingTakesThePanelDownWithoutACallback) {
    MakeClient(DemoAdBehaviour::alwaysFill);
    auto ad = Load();
    ad->Show(OnReward());
    ad->Destroy();
    EXPECT_EQ(presenter->Dismissed(), 1);
    presenter->Finish(); // a panel already on its way out
    Drain();
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"loaded"}));
}

TEST_F(DemoAds, DestroyWhileALoadIsUnderWay) {
    MakeClient(DemoAdBehaviour::alwaysFill);
    auto held = Load();
    std::promise<std::shared_ptr<RewardedAd>> loaded;
    client->LoadRewardedAd(
        "demo-unit", AdRequest{},
        [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) { loaded.set_value(ad); });
    held->Destroy();
    auto future = loaded.get_future();
    auto next = testsupport::AwaitValue(future, "the load under way");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->CanShowAd());
    EXPECT_FALSE(held->CanShowAd());

    // The client itself going while a load is under way: that load never calls back.
    std::atomic<bool> called{false};
    client->LoadRewardedAd("demo-unit", AdRequest{},
                           [&](std::shared_ptr<RewardedAd>, std::optional<AdError>) { called = true; });
    next->Show(OnReward());
    client.reset();
    presenter->Finish();
    std::this_thread::sleep_for(60ms); // past the load's delay
    EXPECT_FALSE(called);
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"loaded"}));
}

// ---- Threads

// The game calls from the main thread while the client's callbacks call back in: a callback must
// never run once Destroy has returned, whichever thread destroyed the advertisement.
TEST_F(DemoAds, NoCallbackRunsAfterDestroyHasReturned) {
    MakeClient(DemoAdBehaviour::alwaysFill);
    for (int round = 0; round < 40; ++round) {
        auto ad = Load();
        ASSERT_NE(ad, nullptr);
        auto destroyed = std::make_shared<std::atomic<bool>>(false);
        auto late = std::make_shared<std::atomic<int>>(0);
        auto check = [destroyed, late] {
            std::this_thread::sleep_for(50us);
            if (*destroyed) {
                ++*late;
            }
        };
        ad->AddClosedHandler(check);
        ad->AddClosedHandler([ad] { ad->Destroy(); }); // as the game's closed callback does
        ad->AddClosedHandler(check);
        ad->Show([check](const services::Reward&) { check(); });
        testsupport::Thread main([&] { round % 2 ? presenter->Finish() : presenter->CloseEarly(); });
        std::this_thread::sleep_for(std::chrono::microseconds(round * 10));
        (void)ad->CanShowAd();
        ad->Destroy();
        *destroyed = true;
        main.Join("the panel's closing thread");
        Drain();
        EXPECT_EQ(*late, 0) << "round " << round;
    }
}

} // namespace

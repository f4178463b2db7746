// The rewarded advertisements through the whole game: the demo network in each of its behaviours,
// and a scripted client for the orders of callbacks the demo network never produces. These also
// run under ThreadSanitizer (scripts/test), so every test here is named RewardedAds*.

#include "engine/Log.h"
#include "engine/Text/Unicode.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Model/Constants.h"
#include "game/Model/Keyboard.h"
#include "game/Model/Term.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Translations/Translations.h"
#include "services/ads/DemoAdPanel.h"
#include "services/ads/DemoAdsClient.h"
#include "support/Bounded.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using services::DemoAdBehaviour;

const std::string adItem = "ShopPanelGO/Container/HelpsGrid/REWARDEDAD/Button";
const std::string okButton = "DialogPanelGO/Container/OK";

std::u16string Reason(TranslationKey key) {
    return u"\n\n\n" + Translations::Get(key) + u"\n\n\n";
}

// ---- A scripted client: every callback comes when the test says, on the thread it runs on ------
// As with a real client, a destroyed advertisement closes and fails no more.

class ScriptedAd final : public services::RewardedAd {
public:
    bool CanShowAd() const override { return destroys == 0 && !shown; }
    void Show(RewardCallback callback) override {
        std::lock_guard lock(mutex);
        shown = true;
        onReward = std::move(callback);
    }
    void Destroy() override { ++destroys; }
    void AddFailedToShowHandler(FailedToShowHandler handler) override {
        std::lock_guard lock(mutex);
        failedToShow.push_back(std::move(handler));
    }
    void AddClosedHandler(ClosedHandler handler) override {
        std::lock_guard lock(mutex);
        closed.push_back(std::move(handler));
    }

    // Also after a destroy: a reward already on its way when the advertisement went.
    void EarnReward() {
        RewardCallback callback;
        {
            std::lock_guard lock(mutex);
            callback = onReward;
        }
        if (callback)
            callback(services::Reward{"test", 1});
    }
    void Close() {
        if (destroys > 0)
            return;
        std::vector<ClosedHandler> handlers;
        {
            std::lock_guard lock(mutex);
            handlers = closed;
        }
        for (auto& handler : handlers)
            handler();
    }
    void FailToShow() {
        if (destroys > 0)
            return;
        std::vector<FailedToShowHandler> handlers;
        {
            std::lock_guard lock(mutex);
            handlers = failedToShow;
        }
        for (auto& handler : handlers)
            handler(services::AdError{"test failure"});
    }

    std::atomic<int> destroys{0};
    std::atomic<bool> shown{false};

private:
    std::mutex mutex;
    RewardCallback onReward;
    std::vector<FailedToShowHandler> failedToShow;
    std::vector<ClosedHandler> closed;
};

class ScriptedClient final : public services::AdsClient {
public:
    void Initialize(InitializedCallback callback) override {
        std::lock_guard lock(mutex);
        onInitialized = std::move(callback);
    }
    void LoadRewardedAd(const std::string& unitId, const services::AdRequest&,
                        LoadCallback onLoaded) override {
        std::lock_guard lock(mutex);
        unitIds.push_back(unitId);
        loads.push_back(std::move(onLoaded));
    }

    void CompleteInitialization() {
        InitializedCallback callback;
        {
            std::lock_guard lock(mutex);
            callback = onInitialized;
        }
        callback();
    }
    size_t PendingLoads() {
        std::lock_guard lock(mutex);
        return loads.size();
    }
    // Completes the oldest load under way with a new advertisement.
    std::shared_ptr<ScriptedAd> Fill() {
        auto ad = std::make_shared<ScriptedAd>();
        NextLoad()(ad, std::nullopt);
        std::lock_guard lock(mutex);
        made.push_back(ad);
        return ad;
    }
    void FailLoad() { NextLoad()(nullptr, services::AdError{"no fill"}); }

    std::vector<std::shared_ptr<ScriptedAd>> Made() {
        std::lock_guard lock(mutex);
        return made;
    }
    std::vector<std::string> UnitIds() {
        std::lock_guard lock(mutex);
        return unitIds;
    }

private:
    LoadCallback NextLoad() {
        std::lock_guard lock(mutex);
        LoadCallback load = std::move(loads.front());
        loads.erase(loads.begin());
        return load;
    }

    std::mutex mutex;
    InitializedCallback onInitialized;
    std::vector<LoadCallback> loads;
    std::vector<std::string> unitIds;
    std::vector<std::shared_ptr<ScriptedAd>> made;
};

// ---- The fixture ------------------------------------------------------------------------------

class RewardedAdsBase : public ::testing::Test {
protected:
    RewardedAdsBase() {
        // The advertising client logs on its own thread: the lines are kept under a lock here.
        engine::SetLogSink([this](std::string_view line) {
            std::lock_guard lock(logMutex);
            log.emplace_back(line);
        });
        PlayerPrefsUtils::IncrementTermsPlayedCount();
    }

    int Logged(std::string_view line) {
        std::lock_guard lock(logMutex);
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }
    // Frames until `done` holds; the client's thread runs in real time.
    bool FramesUntil(const std::function<bool()>& done) {
        auto limit = std::chrono::steady_clock::now() + 10s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit)
                return false;
            std::this_thread::sleep_for(1ms);
            h.Frame();
        }
        return true;
    }
    bool DialogOpen() const { return h.Get("DialogPanelGO").IsActiveSelf(); }
    std::u16string DialogMessage() {
        return h.Get("DialogPanelGO/Container/Message").GetComponentInChildren<engine::Text>()->text;
    }
    void OpenShop() {
        h.TapAt(h.Get("OptionsGridGO/ShopButtonGO").GetWorldRect().Center());
        ASSERT_TRUE(h.Get("ShopPanelGO").IsActiveSelf());
    }
    void LoseTheTerm() {
        for (KeyboardLetter& key : GameVC::keyboard->GetLetters()) {
            if (game->errorsCount == PlayerPrefsUtils::GetErrorsLimit())
                break;
            bool inTerm = false;
            for (const TermLetter& cell : game->theTerm->GetLetters())
                inTerm = inTerm || cell.GetValue() == key.GetValue();
            if (!inTerm)
                game->OnClickedLetter(key);
        }
        ASSERT_TRUE(h.Get("TermDialogPanelGO").IsActiveSelf());
    }
    // A game at three points with the switch used and a streak of two, one term from being lost.
    void PlayAGameWithPoints() {
        game->pointsCount = 3;
        PlayerPrefsUtils::SetPointsCount(3);
        game->switchedTermIsUsedForThisGame = true;
        PlayerPrefsUtils::SetSwitchedTermIsUsedForThisGame(true);
        PlayerPrefsUtils::IncrementTermsWonInARowCount();
        PlayerPrefsUtils::IncrementTermsWonInARowCount();
    }

    std::mutex logMutex;
    std::vector<std::string> log;
    testsupport::GameHarness h{1920, 1080};
    testsupport::GameProbe* game = nullptr;
};

// The demo network on its own thread, with loads that complete at once and a one-second video.
class RewardedAdsDemo : public RewardedAdsBase {
protected:
    void Launch(DemoAdBehaviour behaviour, std::chrono::milliseconds loadDelay = 0ms) {
        h.adSettings = {
            .behaviour = behaviour, .initializeDelay = 0ms, .loadDelay = loadDelay, .countdownSeconds = 1};
        game = &h.Launch();
    }
    bool WaitForAd() {
        return FramesUntil([&] { return game->CanShowRewardedAd(); });
    }
    bool AdPanelUp() { return h.Scene().Find(services::DemoAdPanel::panelName) != nullptr; }
    // Watches the video to its end and waits for the outcome's frame. The client's thread logs the
    // reward before it closes the advertisement, so the log line alone says nothing of the frame:
    // the outcome is handled once a frame has taken the reward.
    bool WatchToTheEnd() {
        h.Frame(); // the panel comes up
        if (!AdPanelUp())
            return false;
        h.Advance(1100);
        return FramesUntil(
            [&] { return Logged("WON AD REWARD") > 0 && !game->wonReward && !game->closedRewardAd; });
    }
};

TEST_F(RewardedAdsDemo, TheShopItemWithNothingLoadedSaysSoAndAsksForAnother) {
    Launch(DemoAdBehaviour::neverFill);
    const std::string failed =
        "=====REWARDED FAILED TO LOAD====== No fill: the demo network was set never to fill.";
    ASSERT_TRUE(FramesUntil([&] { return Logged(failed) == 1; }));
    OpenShop();
    ASSERT_TRUE(h.Tap(adItem));
    // The tap's own frame handles the outcome, after the input.
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(DialogMessage(), Reason(TranslationKey::rewardNotWatchedCompletelyMessage));
    EXPECT_TRUE(h.Get("ShopPanelGO").IsActiveSelf());
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), 0);
    EXPECT_TRUE(FramesUntil([&] { return Logged(failed) == 2; })); // the next load
    ASSERT_TRUE(h.Tap(okButton));
    EXPECT_FALSE(DialogOpen());
    EXPECT_TRUE(h.Get("ShopPanelGO").IsActiveSelf());
}

TEST_F(RewardedAdsDemo, WatchedFromTheShopItPaysTwentyTokensAndRedrawsTheShop) {
    Launch(DemoAdBehaviour::alwaysFill);
    PlayerPrefsUtils::IncrementTokensCount(10);
    ASSERT_TRUE(WaitForAd());
    OpenShop();
    const std::string letterButton = "ShopPanelGO/Container/HelpsGrid/EXTRALETTER/Button";
    auto* letter = h.Get(letterButton).GetComponent<engine::Image>();
    EXPECT_EQ(letter->color.a, 127);
    ASSERT_TRUE(h.Tap(adItem));
    ASSERT_TRUE(WatchToTheEnd());
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), 30);
    EXPECT_EQ(letter->color.a, 255); // 30 tokens buy the extra letter
    EXPECT_FALSE(DialogOpen());
    EXPECT_TRUE(h.Get("ShopPanelGO").IsActiveSelf());
    EXPECT_FALSE(AdPanelUp());
    h.Frame();
    EXPECT_GT(h.Get("TokenButtonGO/Text").GetLocalScale().x, 1.0f); // the counter pulses
    // The next advertisement comes for the next tap.
    EXPECT_TRUE(WaitForAd());
}

TEST_F(RewardedAdsDemo, ClosedEarlyItPaysNothingAndLeavesTheShopOpen) {
    Launch(DemoAdBehaviour::alwaysFill);
    ASSERT_TRUE(WaitForAd());
    OpenShop();
    ASSERT_TRUE(h.Tap(adItem));
    h.Frame();
    ASSERT_TRUE(h.Tap(std::string(services::DemoAdPanel::panelName) + "/CloseButton"));
    ASSERT_TRUE(FramesUntil([&] { return DialogOpen(); }));
    EXPECT_EQ(DialogMessage(), Reason(TranslationKey::rewardNotWatchedCompletelyMessage));
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), 0);
    EXPECT_EQ(Logged("WON AD REWARD"), 0);
    ASSERT_TRUE(h.Tap(okButton));
    EXPECT_TRUE(h.Get("ShopPanelGO").IsActiveSelf());
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), 0);
}

TEST_F(RewardedAdsDemo, AFailureToShowIsToldOnceThenTheOtherReasonComesBack) {
    // Loads take a second, so right after the failure nothing is held.
    Launch(DemoAdBehaviour::failToShow, 1000ms);
    ASSERT_TRUE(WaitForAd());
    OpenShop();
    ASSERT_TRUE(h.Tap(adItem));
    ASSERT_TRUE(FramesUntil([&] { return DialogOpen(); }));
    EXPECT_EQ(DialogMessage(), Reason(TranslationKey::rewardLoadError));
    ASSERT_TRUE(h.Tap(okButton));
    ASSERT_FALSE(game->CanShowRewardedAd());
    ASSERT_TRUE(h.Tap(adItem));
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(DialogMessage(), Reason(TranslationKey::rewardNotWatchedCompletelyMessage));
    ASSERT_TRUE(h.Tap(okButton));
    EXPECT_TRUE(h.Get("ShopPanelGO").IsActiveSelf());
}

TEST_F(RewardedAdsDemo, TheRepeatOfferWatchedPlaysTheLevelAgain) {
    Launch(DemoAdBehaviour::alwaysFill);
    PlayAGameWithPoints();
    ASSERT_TRUE(WaitForAd());
    std::shared_ptr<Term> lost = game->theTerm;
    LoseTheTerm();
    ASSERT_TRUE(h.Get("TermDialogPanelGO/Container/Yes").IsActiveSelf());
    ASSERT_TRUE(h.Tap("TermDialogPanelGO/Container/Yes"));
    ASSERT_TRUE(WatchToTheEnd());
    EXPECT_NE(game->theTerm, lost);
    EXPECT_EQ(game->errorsCount, 0);
    EXPECT_EQ(PlayerPrefsUtils::GetErrorsCount(), 0);
    EXPECT_EQ(game->pointsCount, 3);
    EXPECT_EQ(PlayerPrefsUtils::GetPointsCount(), 3);
    EXPECT_TRUE(game->switchedTermIsUsedForThisGame);
    EXPECT_TRUE(PlayerPrefsUtils::IsSwitchedTermIsUsedForThisGame());
    EXPECT_EQ(PlayerPrefsUtils::GetTermsWonInARowCount(), 2);
    EXPECT_TRUE(PlayerPrefsUtils::IsGameInProgress());
    EXPECT_FALSE(DialogOpen());
    EXPECT_FALSE(h.Get("TermDialogPanelGO").IsActiveSelf());
}

TEST_F(RewardedAdsDemo, AFailedRepeatStartsANewGameAndKeepsTheStreak) {
    Launch(DemoAdBehaviour::failToShow);
    PlayAGameWithPoints();
    ASSERT_TRUE(WaitForAd());
    std::shared_ptr<Term> lost = game->theTerm;
    LoseTheTerm();
    ASSERT_TRUE(h.Tap("TermDialogPanelGO/Container/Yes"));
    ASSERT_TRUE(FramesUntil([&] { return DialogOpen(); }));
    EXPECT_EQ(DialogMessage(), Reason(TranslationKey::rewardLoadError));
    EXPECT_EQ(game->theTerm, lost);
    ASSERT_TRUE(h.Tap(okButton));
    EXPECT_NE(game->theTerm, lost);
    EXPECT_EQ(game->pointsCount, 0);
    EXPECT_EQ(PlayerPrefsUtils::GetPointsCount(), 0);
    EXPECT_EQ(game->errorsCount, 0);
    EXPECT_FALSE(game->switchedTermIsUsedForThisGame);
    EXPECT_EQ(PlayerPrefsUtils::GetTermsWonInARowCount(), 2);
    EXPECT_TRUE(PlayerPrefsUtils::IsGameInProgress());
}

// ---- Taps while a video ends -------------------------------------------------------------------
// Input comes before the frame's outcome, so a tap right after a video's end used to start a showing
// of nothing, whose closure took the watched video's reward away.

// Taps on the shop's item in every frame from before a video's end to the frame that handles its
// outcome, video after video: the taps on the panel do nothing, the others start nothing, and every
// video pays.
TEST_F(RewardedAdsDemo, TapsInEveryFrameAroundTheVideosEndTakeNoRewardAway) {
    Launch(DemoAdBehaviour::alwaysFill);
    OpenShop();
    constexpr int videos = 5;
    int dialogs = 0;
    for (int video = 0; video < videos; ++video) {
        ASSERT_TRUE(WaitForAd());
        const int rewards = Logged("WON AD REWARD");
        ASSERT_TRUE(h.Tap(adItem));
        h.Frame(); // the panel comes up
        ASSERT_TRUE(AdPanelUp());
        h.Advance(1000 - 10 * 16);
        // Each frame begins with a tap; the last is the one whose frame handles the outcome.
        auto limit = std::chrono::steady_clock::now() + 10s;
        while (Logged("WON AD REWARD") == rewards || game->wonReward || game->closedRewardAd) {
            ASSERT_LT(std::chrono::steady_clock::now(), limit);
            std::this_thread::sleep_for(1ms);
            ASSERT_TRUE(h.Tap(adItem));
        }
        if (DialogOpen()) {
            ++dialogs;
            ASSERT_TRUE(h.Tap(okButton));
        }
    }
    const int paid = PlayerPrefsUtils::GetNumberOfTokens();
    RecordProperty("tokensPaid", paid);
    EXPECT_EQ(paid, videos * Constants::tokensEarnedForRewardedAd);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(Logged("Reward of an earlier advertisement dropped"), 0);
}

TEST_F(RewardedAdsDemo, TwoTapsInOneFrameShowOneVideoThatPays) {
    Launch(DemoAdBehaviour::alwaysFill);
    ASSERT_TRUE(WaitForAd());
    OpenShop();
    const engine::Vec2 item = h.Get(adItem).GetWorldRect().Center();
    for (int tap = 0; tap < 2; ++tap) {
        h.Engine().GetInput().PointerDown(item);
        h.Engine().GetInput().PointerUp(item);
    }
    h.Frame();
    EXPECT_FALSE(DialogOpen());
    ASSERT_TRUE(WatchToTheEnd());
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), 20);
    EXPECT_FALSE(DialogOpen());
}

// ---- Loads that take time, so that some complete while an advertisement is on screen ----------

// The demo network, with the loads the game asks for held back until the test lets each go. A load
// let go takes its delay and completes on the network's thread, as it would have; holding them only
// fixes the order of what happens, whatever the machine's speed.
class HeldLoadsClient final : public services::AdsClient {
public:
    explicit HeldLoadsClient(std::unique_ptr<services::AdsClient> network) : network(std::move(network)) {}
    void Initialize(InitializedCallback onInitialized) override {
        network->Initialize(std::move(onInitialized));
    }
    void LoadRewardedAd(const std::string& unitId, const services::AdRequest& request,
                        LoadCallback onLoaded) override {
        HeldLoad load{unitId, request, Counted(std::move(onLoaded))};
        {
            std::lock_guard lock(mutex);
            if (holding) {
                held.push_back(std::move(load));
                return;
            }
        }
        Forward(std::move(load));
    }

    // Lets the oldest load asked for go, and waits in real time until it has completed.
    bool CompleteNextLoad() {
        std::optional<HeldLoad> next;
        if (!WaitInRealTime([&] { return (next = TakeOldest()).has_value(); }))
            return false;
        int before = completed;
        Forward(std::move(*next));
        return WaitInRealTime([&] { return completed > before; });
    }
    // Lets every load go as soon as it is asked for, the held ones first.
    void StopHolding() {
        std::vector<HeldLoad> loads;
        {
            std::lock_guard lock(mutex);
            holding = false;
            loads.swap(held);
        }
        for (HeldLoad& load : loads)
            Forward(std::move(load));
    }
    size_t Held() {
        std::lock_guard lock(mutex);
        return held.size();
    }

    std::atomic<int> completed{0};

private:
    struct HeldLoad {
        std::string unitId;
        services::AdRequest request;
        LoadCallback onLoaded;
    };

    // The game may ask for a load on the client's thread.
    std::optional<HeldLoad> TakeOldest() {
        std::lock_guard lock(mutex);
        if (held.empty())
            return std::nullopt;
        HeldLoad load = std::move(held.front());
        held.erase(held.begin());
        return load;
    }
    static bool WaitInRealTime(const std::function<bool()>& done) {
        auto limit = std::chrono::steady_clock::now() + 10s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit)
                return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    LoadCallback Counted(LoadCallback onLoaded) {
        return [this, onLoaded = std::move(onLoaded)](std::shared_ptr<services::RewardedAd> ad,
                                                      std::optional<services::AdError> error) {
            onLoaded(std::move(ad), std::move(error));
            ++completed;
        };
    }
    void Forward(HeldLoad load) {
        network->LoadRewardedAd(load.unitId, load.request, std::move(load.onLoaded));
    }

    std::mutex mutex;
    bool holding = true;
    std::vector<HeldLoad> held;
    std::unique_ptr<services::AdsClient> network; // goes first, and its thread with it
};

struct SlowLoads {
    const char* name;
    std::chrono::milliseconds loadDelay;
    std::vector<std::chrono::milliseconds> loadDelays;
    // Taps on the shop's item while nothing is held, each asking for one more load.
    int taps;
    RewardedAdType use;
};

void PrintTo(const SlowLoads& loads, std::ostream* os) {
    *os << loads.name;
}

class RewardedAdsSlowLoads : public RewardedAdsDemo, public ::testing::WithParamInterface<SlowLoads> {
protected:
    void Launch() {
        services::DemoAdSettings settings{.behaviour = DemoAdBehaviour::alwaysFill,
                                          .initializeDelay = 0ms,
                                          .loadDelay = GetParam().loadDelay,
                                          .loadDelays = GetParam().loadDelays,
                                          .countdownSeconds = 1};
        h.beforeStart = [this, settings](testsupport::GameProbe& controller) {
            auto panel = std::make_shared<services::DemoAdPanel>(h.Engine());
            auto holding =
                std::make_unique<HeldLoadsClient>(std::make_unique<services::DemoAdsClient>(settings, panel));
            client = holding.get();
            controller.UseAdsClient(std::move(holding), panel);
        };
        game = &h.Launch();
    }

    HeldLoadsClient* client = nullptr;
};

TEST_P(RewardedAdsSlowLoads, EveryShowingEndsInItsOutcome) {
    const SlowLoads& c = GetParam();
    Launch();
    OpenShop();
    // The first load is still under way: each tap finds nothing and asks for one more.
    for (int tap = 0; tap < c.taps; ++tap) {
        ASSERT_TRUE(h.Tap(adItem));
        ASSERT_TRUE(DialogOpen());
        ASSERT_TRUE(h.Tap(okButton));
    }
    ASSERT_TRUE(client->CompleteNextLoad());
    ASSERT_TRUE(FramesUntil([&] { return game->CanShowRewardedAd(); }));
    ASSERT_EQ(client->completed, 1);

    std::shared_ptr<Term> lost;
    if (c.use == RewardedAdType::extraTokens) {
        ASSERT_TRUE(h.Tap(adItem));
    } else {
        ASSERT_TRUE(h.Tap("ShopPanelGO/CloseButton"));
        PlayAGameWithPoints();
        lost = game->theTerm;
        LoseTheTerm();
        ASSERT_TRUE(h.Tap("TermDialogPanelGO/Container/Yes"));
    }
    h.Frame();
    ASSERT_TRUE(AdPanelUp());
    // The other loads complete while the video plays, without a frame.
    ASSERT_EQ(client->Held(), static_cast<size_t>(c.taps));
    for (int tap = 0; tap < c.taps; ++tap)
        ASSERT_TRUE(client->CompleteNextLoad());
    client->StopHolding();
    h.Frame(0);
    ASSERT_TRUE(AdPanelUp());
    ASSERT_TRUE(WatchToTheEnd());

    EXPECT_FALSE(DialogOpen());
    if (c.use == RewardedAdType::extraTokens) {
        EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), 20);
    } else {
        EXPECT_NE(game->theTerm, lost);
        EXPECT_EQ(game->errorsCount, 0);
        EXPECT_EQ(game->pointsCount, 3);
        EXPECT_FALSE(h.Get("TermDialogPanelGO").IsActiveSelf());
        OpenShop();
    }

    // The next advertisement comes, and pays.
    ASSERT_TRUE(WaitForAd());
    int before = PlayerPrefsUtils::GetNumberOfTokens();
    ASSERT_TRUE(h.Tap(adItem));
    {
        std::lock_guard lock(logMutex);
        log.clear();
    }
    ASSERT_TRUE(WatchToTheEnd());
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), before + 20);
    EXPECT_FALSE(DialogOpen());
}

INSTANTIATE_TEST_SUITE_P(
    RewardedAds, RewardedAdsSlowLoads,
    ::testing::Values(
        // One load asked for by a tap, each load taking as long.
        SlowLoads{"FixedDelayTokens", 300ms, {}, 1, RewardedAdType::extraTokens},
        SlowLoads{"FixedDelayRepeatedLevel", 300ms, {}, 1, RewardedAdType::repeatTheLevel},
        // Two asked for by taps, both completing during the video, the second the quicker.
        SlowLoads{"VariedDelaysTokens", 0ms, {200ms, 500ms, 300ms}, 2, RewardedAdType::extraTokens},
        SlowLoads{
            "VariedDelaysRepeatedLevel", 0ms, {200ms, 500ms, 300ms}, 2, RewardedAdType::repeatTheLevel}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Orders the demo network never produces ---------------------------------------------------

class RewardedAdsScripted : public RewardedAdsBase {
protected:
    void SetUp() override {
        h.beforeStart = [this](testsupport::GameProbe& controller) {
            auto scripted = std::make_unique<ScriptedClient>();
            client = scripted.get();
            controller.UseAdsClient(std::move(scripted));
        };
        game = &h.Launch();
        client->CompleteInitialization();
    }
    // The showing's outcome reaches the frame.
    void Outcome() { h.Frame(); }

    ScriptedClient* client = nullptr;
};

// A new showing asked for after the reward and after the closure, before the frame has handled the
// outcome, starts nothing: the outcome pays for what its own showing was for. The shop's item takes
// these as taps; the repeat offer closes at Yes, so its showing is asked for through the probe.
class RewardedAdsScriptedUse : public RewardedAdsScripted,
                               public ::testing::WithParamInterface<RewardedAdType> {
protected:
    void Ask() {
        if (GetParam() == RewardedAdType::extraTokens) {
            ASSERT_TRUE(h.Tap(adItem)); // with the frame after it
        } else {
            game->ShowRewardedAd(RewardedAdType::extraTokens);
            Outcome();
        }
    }
};

TEST_P(RewardedAdsScriptedUse, AskingAgainBeforeTheOutcomeStartsNothing) {
    std::shared_ptr<Term> lost;
    std::shared_ptr<ScriptedAd> ad = client->Fill();
    if (GetParam() == RewardedAdType::extraTokens) {
        OpenShop();
        ASSERT_TRUE(h.Tap(adItem));
    } else {
        PlayAGameWithPoints();
        lost = game->theTerm;
        LoseTheTerm();
        ASSERT_TRUE(h.Tap("TermDialogPanelGO/Container/Yes"));
    }
    ASSERT_TRUE(ad->shown);
    ASSERT_NO_FATAL_FAILURE(Ask()); // on screen
    ad->EarnReward();
    ASSERT_NO_FATAL_FAILURE(Ask()); // rewarded, not yet closed
    EXPECT_FALSE(DialogOpen());
    ad->Close();
    while (client->PendingLoads() > 0)
        client->Fill();             // the next one is ready
    ASSERT_NO_FATAL_FAILURE(Ask()); // closed, and this frame handles it after the input
    Outcome();

    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(Logged("Reward of an earlier advertisement dropped"), 0);
    for (const auto& next : client->Made())
        EXPECT_EQ(next->shown, next == ad);
    if (GetParam() == RewardedAdType::extraTokens) {
        EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), 20);
    } else {
        EXPECT_NE(game->theTerm, lost);
        EXPECT_EQ(game->errorsCount, 0);
        EXPECT_EQ(game->pointsCount, 3);
        EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(RewardedAds, RewardedAdsScriptedUse,
                         ::testing::Values(RewardedAdType::extraTokens, RewardedAdType::repeatTheLevel),
                         [](const auto& info) {
                             return std::string(info.param == RewardedAdType::extraTokens ? "ShopItem"
                                                                                          : "RepeatOffer");
                         });

TEST_F(RewardedAdsScripted, ALateRewardPaysNeitherItsOwnShowingNorTheNext) {
    OpenShop();
    std::shared_ptr<ScriptedAd> first = client->Fill();
    ASSERT_TRUE(h.Tap(adItem));
    first->Close(); // before the reward: its outcome is handled as not watched
    Outcome();
    ASSERT_TRUE(DialogOpen());
    ASSERT_TRUE(h.Tap(okButton));
    first->EarnReward(); // too late

    while (client->PendingLoads() > 1)
        client->FailLoad();
    std::shared_ptr<ScriptedAd> second = client->Fill();
    ASSERT_TRUE(h.Tap(adItem));
    second->Close();
    Outcome();
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), 0);
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(DialogMessage(), Reason(TranslationKey::rewardNotWatchedCompletelyMessage));
    EXPECT_EQ(Logged("Reward of an earlier advertisement dropped"), 1);
    ASSERT_TRUE(h.Tap(okButton));

    // A reward in time still pays, once.
    while (client->PendingLoads() > 1)
        client->FailLoad();
    std::shared_ptr<ScriptedAd> third = client->Fill();
    ASSERT_TRUE(h.Tap(adItem));
    third->EarnReward();
    third->Close();
    Outcome();
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), 20);
    EXPECT_FALSE(DialogOpen());
}

TEST_F(RewardedAdsScripted, ALateRewardDoesNotRepeatAFailedLevel) {
    PlayAGameWithPoints();
    OpenShop();
    std::shared_ptr<ScriptedAd> first = client->Fill();
    ASSERT_TRUE(h.Tap(adItem));
    first->Close();
    Outcome();
    ASSERT_TRUE(h.Tap(okButton));
    ASSERT_TRUE(h.Tap("ShopPanelGO/CloseButton"));
    first->EarnReward();

    while (client->PendingLoads() > 1)
        client->FailLoad();
    std::shared_ptr<ScriptedAd> second = client->Fill();
    LoseTheTerm();
    ASSERT_TRUE(h.Tap("TermDialogPanelGO/Container/Yes"));
    second->FailToShow();
    Outcome();
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(DialogMessage(), Reason(TranslationKey::rewardLoadError));
    EXPECT_EQ(game->pointsCount, 3); // not yet: the OK starts the new game
    ASSERT_TRUE(h.Tap(okButton));
    EXPECT_EQ(game->pointsCount, 0);
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), 0);
}

TEST_F(RewardedAdsScripted, OneAdvertisementIsHeldAndEachIsDestroyedOnce) {
    ASSERT_EQ(client->PendingLoads(), 1u);
    std::shared_ptr<ScriptedAd> shown = client->Fill();
    OpenShop();
    ASSERT_TRUE(h.Tap(adItem));
    shown->Close(); // asks for the next; the frame asks once more
    Outcome();
    EXPECT_EQ(shown->destroys, 1);
    ASSERT_EQ(client->PendingLoads(), 2u);
    std::shared_ptr<ScriptedAd> early = client->Fill();
    std::shared_ptr<ScriptedAd> late = client->Fill();
    EXPECT_EQ(early->destroys, 1); // replaced by the later one
    EXPECT_EQ(late->destroys, 0);
    EXPECT_TRUE(game->CanShowRewardedAd());
    for (const std::string& unit : client->UnitIds())
        EXPECT_EQ(unit, h.Engine().GetSettings().GetString("rewardedAdUnitId"));
    EXPECT_FALSE(client->UnitIds().front().empty());
}

TEST_F(RewardedAdsScripted, LoadsCompletingDuringAShowingWaitAsideUntilItEnds) {
    OpenShop();
    ASSERT_TRUE(h.Tap(adItem)); // nothing held: one more load
    ASSERT_TRUE(h.Tap(okButton));
    ASSERT_EQ(client->PendingLoads(), 2u);
    std::shared_ptr<ScriptedAd> shown = client->Fill();
    ASSERT_TRUE(h.Tap(adItem));
    ASSERT_TRUE(shown->shown);
    std::shared_ptr<ScriptedAd> aside = client->Fill();
    game->RequestRewardedAd(); // neither does a request meanwhile take it away
    std::shared_ptr<ScriptedAd> later = client->Fill();
    EXPECT_EQ(shown->destroys, 0);
    EXPECT_EQ(aside->destroys, 1); // replaced by the later one
    EXPECT_EQ(later->destroys, 0);
    EXPECT_FALSE(game->CanShowRewardedAd());

    shown->EarnReward();
    shown->Close();
    Outcome();
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), 20);
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(shown->destroys, 1);
    // The later one was held once the showing ended; the closure's request then dropped it, as a
    // request drops whatever is held.
    EXPECT_EQ(later->destroys, 1);
    ASSERT_EQ(client->PendingLoads(), 2u);
    std::shared_ptr<ScriptedAd> early = client->Fill();
    std::shared_ptr<ScriptedAd> last = client->Fill();
    EXPECT_EQ(early->destroys, 1);
    EXPECT_EQ(last->destroys, 0);
    EXPECT_TRUE(game->CanShowRewardedAd());
}

// Loads, closures and rewards from another thread while the frame shows and polls.
TEST_F(RewardedAdsScripted, CallbacksFromAnotherThreadRaceNothing) {
    OpenShop();
    std::atomic<bool> stop{false};
    testsupport::Thread network([&] {
        while (!stop) {
            if (client->PendingLoads() > 0) {
                std::shared_ptr<ScriptedAd> ad = client->Fill();
                while (!stop && !ad->shown && ad->destroys == 0)
                    std::this_thread::yield();
                ad->EarnReward();
                ad->Close();
            }
            std::this_thread::yield();
        }
    });
    int shows = 0;
    auto limit = std::chrono::steady_clock::now() + 10s;
    while (shows < 20 && std::chrono::steady_clock::now() < limit) {
        if (game->CanShowRewardedAd() && !DialogOpen()) {
            game->ShowRewardedAd(RewardedAdType::extraTokens);
            ++shows;
        }
        if (DialogOpen()) {
            ASSERT_TRUE(h.Tap(okButton));
        }
        h.Frame();
    }
    stop = true;
    network.Join("the network thread");
    EXPECT_EQ(shows, 20);
    for (const auto& ad : client->Made())
        EXPECT_LE(ad->destroys, 1);
}

} // namespace

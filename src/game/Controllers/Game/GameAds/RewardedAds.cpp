#include "engine/Log.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/Model/Constants.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Translations/Translations.h"
#include "services/ads/DemoAdsClient.h"

// ---- The client -------------------------------------------------------------------------------
// Every callback may come on the client's own thread: they touch only the held advertisement and
// the one kept aside (under their mutex), the atomic flags and the log. The game reacts in the
// frame.

services::DemoAdSettings GameVC::ReadDemoAdSettings(const engine::Settings& settings) {
    services::DemoAdSettings demo;
    demo.behaviour = services::ParseDemoAdBehaviour(settings.GetString("demoAdBehaviour"));
    return demo;
}

void GameVC::InitAds() {
    rewardedAdUnitId = engine.GetSettings().GetString("rewardedAdUnitId");
    if (!adsClient) {
        demoAdPanel = std::make_shared<services::DemoAdPanel>(engine);
        adsClient = std::make_unique<services::DemoAdsClient>(demoAdSettings, demoAdPanel);
    }
    adsClient->Initialize([this] { RequestRewardedAd(); });
}

void GameVC::RequestRewardedAd() {
    std::shared_ptr<services::RewardedAd> old;
    {
        std::lock_guard lock(rewardedAdMutex);
        if (!rewardedAdOnScreen)
            old = std::exchange(rewardedAd, nullptr);
    }
    // Outside the lock: destroying waits for the advertisement's callbacks under way, which lock.
    if (old)
        old->Destroy();
    adsClient->LoadRewardedAd(
        rewardedAdUnitId, services::AdRequest{},
        [this](std::shared_ptr<services::RewardedAd> ad, std::optional<services::AdError> error) {
            OnRewardedAdLoaded(std::move(ad), std::move(error));
        });
}

void GameVC::OnRewardedAdLoaded(std::shared_ptr<services::RewardedAd> ad,
                                std::optional<services::AdError> error) {
    if (!ad || error) {
        engine::Log("=====REWARDED FAILED TO LOAD====== " + (error ? error->message : std::string()));
        if (ad)
            ad->Destroy();
        return;
    }
    // Only compared, never followed: a handler lives in its advertisement, so while it runs that
    // address is its advertisement's.
    const services::RewardedAd* self = ad.get();
    ad->AddFailedToShowHandler([this, self](const services::AdError&) {
        EndRewardedAdShowing(self);
        OnRewardedAdFailedToShow();
    });
    ad->AddClosedHandler([this, self] {
        EndRewardedAdShowing(self);
        OnRewardedAdClosed();
    });
    // Two loads may be under way after a closure: the last to complete is kept, the other goes.
    // One on screen stays until its showing ends, and what completes meanwhile waits aside.
    std::shared_ptr<services::RewardedAd> replaced;
    {
        std::lock_guard lock(rewardedAdMutex);
        replaced = std::exchange(rewardedAdOnScreen ? rewardedAdAside : rewardedAd, std::move(ad));
    }
    if (replaced)
        replaced->Destroy();
}

// The advertisement kept aside during the showing takes the shown one's place.
void GameVC::EndRewardedAdShowing(const services::RewardedAd* ad) {
    std::shared_ptr<services::RewardedAd> shown;
    {
        std::lock_guard lock(rewardedAdMutex);
        if (!rewardedAdOnScreen || rewardedAd.get() != ad)
            return;
        rewardedAdOnScreen = false;
        if (rewardedAdAside)
            shown = std::exchange(rewardedAd, std::move(rewardedAdAside));
    }
    if (shown)
        shown->Destroy();
}

bool GameVC::CanShowRewardedAd() const {
    std::shared_ptr<services::RewardedAd> ad;
    {
        std::lock_guard lock(rewardedAdMutex);
        ad = rewardedAd;
    }
    return ad && ad->CanShowAd();
}

// The failure is stored before the closure, so the frame that sees the closure sees the failure.
void GameVC::OnRewardedAdFailedToShow() {
    rewardAdFailedToShow = true;
    SignalRewardedAdClosed();
}

void GameVC::OnRewardedAdClosed() {
    SignalRewardedAdClosed();
    RequestRewardedAd();
}

// The frame polls the flag; a frame loop that sleeps while nothing moves is woken for it.
void GameVC::SignalRewardedAdClosed() {
    closedRewardAd = true;
    engine.GetQueue().Post([] {});
}

void GameVC::OnRewardEarned(int showing) {
    wonRewardShowing = showing;
    wonReward = true;
    engine::Log("WON AD REWARD");
}

// ---- Showing and its outcome (main thread) ----------------------------------------------------

void GameVC::ShowRewardedAd(RewardedAdType type) {
    rewardedAdType = type;
    int showing = ++rewardedAdShowing;
    // On screen from before the client is asked, so that no load completing meanwhile replaces it.
    std::shared_ptr<services::RewardedAd> ad;
    {
        std::lock_guard lock(rewardedAdMutex);
        if (rewardedAd && !rewardedAdOnScreen) {
            ad = rewardedAd;
            rewardedAdOnScreen = true;
        }
    }
    if (ad && ad->CanShowAd()) {
        ad->Show([this, showing](const services::Reward&) { OnRewardEarned(showing); });
        return;
    }
    if (ad)
        EndRewardedAdShowing(ad.get());
    // Nothing to show: the next frame reports it as not watched to the end.
    SignalRewardedAdClosed();
}

void GameVC::TriggerActionAfterRewarded() {
    auto step = PlayerPrefsUtils::SaveTogether();
    if (wonReward.exchange(false)) {
        if (wonRewardShowing == rewardedAdShowing) {
            switch (rewardedAdType) {
            case RewardedAdType::extraTokens:
                IncrementTokens(Constants::tokensEarnedForRewardedAd);
                RefreshShopAvailability();
                break;
            case RewardedAdType::repeatTheLevel:
                errorsCount = 0;
                RefreshErrorsUI();
                RefreshPointsUI();
                RefreshHangmanUI();
                SetNewTerm();
                break;
            }
            return;
        }
        // It came after its own showing's outcome was handled; it pays for nothing else.
        engine::Log("Reward of an earlier advertisement dropped");
    }
    TranslationKey reason = rewardAdFailedToShow.exchange(false)
                                ? TranslationKey::rewardLoadError
                                : TranslationKey::rewardNotWatchedCompletelyMessage;
    ShowOKDialog(Translations::Get(TranslationKey::rewardErrorTitle),
                 u"\n\n\n" + Translations::Get(reason) + u"\n\n\n", [this] {
                     if (rewardedAdType == RewardedAdType::repeatTheLevel)
                         StartNewGame();
                 });
}

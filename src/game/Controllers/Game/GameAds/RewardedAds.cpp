#include "engine/Log.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/Model/Constants.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Translations/Translations.h"
#include "services/ads/DemoAdsClient.h"

// ---- The client -------------------------------------------------------------------------------
// Every callback may come on the client's own thread: they touch only the held advertisement
// (under its mutex), the atomic flags and the log. The game reacts in the frame.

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
        old = std::move(rewardedAd);
        rewardedAd = nullptr;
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
    ad->AddFailedToShowHandler([this](const services::AdError&) { OnRewardedAdFailedToShow(); });
    ad->AddClosedHandler([this] { OnRewardedAdClosed(); });
    // Two loads may be under way after a closure: the last to complete is kept, the other goes.
    std::shared_ptr<services::RewardedAd> replaced;
    {
        std::lock_guard lock(rewardedAdMutex);
        replaced = std::exchange(rewardedAd, std::move(ad));
    }
    if (replaced)
        replaced->Destroy();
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
    std::shared_ptr<services::RewardedAd> ad;
    {
        std::lock_guard lock(rewardedAdMutex);
        ad = rewardedAd;
    }
    if (ad && ad->CanShowAd()) {
        ad->Show([this, showing](const services::Reward&) { OnRewardEarned(showing); });
        return;
    }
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

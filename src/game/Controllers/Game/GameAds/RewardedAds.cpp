#include "engine/Core/Engine.h"
#include "engine/Log.h"
#include "game/Controllers/Game/GameAds/RewardedAdSlot.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/Model/Constants.h"
#include "game/Model/Term.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Translations/Translations.h"

// ---- The client -------------------------------------------------------------------------------
// Every callback may come on the client's own thread: beyond the slot, they touch only the atomic
// flags and the log. The game reacts in the frame.

services::DemoAdSettings GameVC::ReadDemoAdSettings(const engine::Settings& settings) {
    services::DemoAdSettings demo;
    demo.behaviour = services::ParseDemoAdBehaviour(settings.GetString("demoAdBehaviour"));
    return demo;
}

void GameVC::InitAds() {
    rewardedAdUnitId = engine.GetSettings().GetString("rewardedAdUnitId");
    rewardedAd->Initialize([this] { RequestRewardedAd(); });
}

void GameVC::RequestRewardedAd() {
    rewardedAd->Request(
        rewardedAdUnitId, [this] { OnRewardedAdClosed(); }, [this] { OnRewardedAdFailedToShow(); });
}

bool GameVC::CanShowRewardedAd() const {
    return rewardedAd->CanShow();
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

void GameVC::OnRewardEarned() {
    wonReward = true;
    engine::Log("WON AD REWARD");
}

// ---- Showing and its outcome (main thread) ----------------------------------------------------

// While a showing is on screen, or its outcome (or a refusal) waits for the next frame, a tap starts
// nothing: the outcome on its way is that showing's, for what it was shown for.
void GameVC::ShowRewardedAd(RewardedAdType type) {
    if (closedRewardAd || rewardedAd->ShowingUnhandled())
        return;
    rewardedAdType = type;
    if (rewardedAd->Show([this] { OnRewardEarned(); }))
        return;
    // Nothing to show: the next frame reports it as not watched to the end.
    SignalRewardedAdClosed();
}

void GameVC::TriggerActionAfterRewarded() {
    auto step = PlayerPrefsUtils::SaveTogether();
    const bool won = wonReward.exchange(false);
    const bool forThisShowing = rewardedAd->HandleOutcome();
    if (won) {
        if (forThisShowing) {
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

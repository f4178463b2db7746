#include "game/Controllers/Game/GameAds/RewardedAdSlot.h"

#include "engine/Log.h"
#include "services/ads/DemoAdsClient.h"

#include <utility>

// ---- The client -------------------------------------------------------------------------------

RewardedAdSlot::RewardedAdSlot(engine::Engine& engine, services::DemoAdSettings demo,
                               std::unique_ptr<services::AdsClient> client,
                               std::shared_ptr<services::DemoAdPanel> panel)
    : engine(engine), demo(std::move(demo)), panel(std::move(panel)), client(std::move(client)) {}

RewardedAdSlot::~RewardedAdSlot() {
    StopClient();
}

void RewardedAdSlot::StopClient() {
    std::unique_ptr<services::AdsClient> ending;
    {
        std::lock_guard lock(clientMutex);
        ending = std::move(client);
    }
    // Outside the lock: the client waits for a callback under way, which may call in here.
    ending.reset();
}

template <class Call> void RewardedAdSlot::WithClient(Call call) {
    std::lock_guard lock(clientMutex);
    if (client)
        call(*client);
}

void RewardedAdSlot::Initialize(Handler onInitialized) {
    {
        std::lock_guard lock(clientMutex);
        if (!client) {
            panel = std::make_shared<services::DemoAdPanel>(engine);
            client = std::make_unique<services::DemoAdsClient>(demo, panel);
        }
    }
    WithClient([&](services::AdsClient& ads) { ads.Initialize(std::move(onInitialized)); });
}

// ---- Loading ----------------------------------------------------------------------------------

void RewardedAdSlot::Request(const std::string& unitId, Handler onClosed, Handler onFailedToShow) {
    std::shared_ptr<services::RewardedAd> old;
    {
        std::lock_guard lock(mutex);
        if (!onScreen)
            old = std::exchange(held, nullptr);
    }
    // Outside the lock: destroying waits for the advertisement's callbacks under way, which lock.
    if (old)
        old->Destroy();
    WithClient([&](services::AdsClient& ads) {
        ads.LoadRewardedAd(
            unitId, services::AdRequest{},
            [this, onClosed = std::move(onClosed), onFailedToShow = std::move(onFailedToShow)](
                std::shared_ptr<services::RewardedAd> ad, std::optional<services::AdError> error) {
                Loaded(std::move(ad), std::move(error), onClosed, onFailedToShow);
            });
    });
}

void RewardedAdSlot::Loaded(std::shared_ptr<services::RewardedAd> ad, std::optional<services::AdError> error,
                            Handler onClosed, Handler onFailedToShow) {
    if (!ad || error) {
        engine::Log("=====REWARDED FAILED TO LOAD====== " + (error ? error->message : std::string()));
        if (ad)
            ad->Destroy();
        return;
    }
    // Only compared, never followed: a handler lives in its advertisement, so while it runs that
    // address is its advertisement's.
    const services::RewardedAd* self = ad.get();
    ad->AddFailedToShowHandler(
        [this, self, onFailedToShow = std::move(onFailedToShow)](const services::AdError&) {
            EndShowing(self);
            onFailedToShow();
        });
    ad->AddClosedHandler([this, self, onClosed = std::move(onClosed)] {
        EndShowing(self);
        onClosed();
    });
    // Two loads may be under way after a closure: the last to complete is kept, the other goes.
    std::shared_ptr<services::RewardedAd> replaced;
    {
        std::lock_guard lock(mutex);
        replaced = std::exchange(onScreen ? aside : held, std::move(ad));
    }
    if (replaced)
        replaced->Destroy();
}

// ---- Showing ----------------------------------------------------------------------------------

bool RewardedAdSlot::CanShow() const {
    std::shared_ptr<services::RewardedAd> ad;
    {
        std::lock_guard lock(mutex);
        ad = held;
    }
    return ad && ad->CanShowAd();
}

bool RewardedAdSlot::Show(Handler onReward) {
    // On screen from before the advertisement is asked, so that no load completing meanwhile
    // replaces it.
    std::shared_ptr<services::RewardedAd> ad;
    {
        std::lock_guard lock(mutex);
        if (held && !onScreen) {
            ad = held;
            onScreen = true;
        }
    }
    if (ad && ad->CanShowAd()) {
        int number = ++showing;
        unhandled = true;
        ad->Show([this, number, onReward = std::move(onReward)](const services::Reward&) {
            rewardedShowing = number;
            onReward();
        });
        return true;
    }
    if (ad)
        EndShowing(ad.get());
    return false;
}

bool RewardedAdSlot::HandleOutcome() {
    bool rewarded = unhandled && rewardedShowing == showing;
    unhandled = false;
    return rewarded;
}

// The advertisement kept aside during the showing takes the shown one's place.
void RewardedAdSlot::EndShowing(const services::RewardedAd* ad) {
    std::shared_ptr<services::RewardedAd> shown;
    {
        std::lock_guard lock(mutex);
        if (!onScreen || held.get() != ad)
            return;
        onScreen = false;
        if (aside)
            shown = std::exchange(held, std::move(aside));
    }
    if (shown)
        shown->Destroy();
}

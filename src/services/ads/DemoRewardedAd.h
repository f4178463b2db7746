#pragma once

#include "services/ads/CallbackThread.h"
#include "services/ads/DemoAdPresenter.h"
#include "services/ads/DemoAdSettings.h"
#include "services/ads/RewardedAd.h"

#include <memory>
#include <mutex>
#include <vector>

namespace services {

// The demo network's advertisement: a panel with a countdown; waiting it out earns the reward.
class DemoRewardedAd final : public RewardedAd, public std::enable_shared_from_this<DemoRewardedAd> {
public:
    DemoRewardedAd(DemoAdSettings settings, std::shared_ptr<CallbackThread> thread,
                   std::shared_ptr<DemoAdPresenter> presenter);

    bool CanShowAd() const override;
    void Show(RewardCallback onReward) override;
    // Waits for a callback of this advertisement under way on the client's thread (unless called
    // from inside it), so nothing of it runs once Destroy has returned.
    void Destroy() override;
    void AddFailedToShowHandler(FailedToShowHandler handler) override;
    void AddClosedHandler(ClosedHandler handler) override;

private:
    enum class Phase { ready, showing, shown, destroyed };

    void FailToShow(std::string message);
    // Called on the main thread by the panel.
    void PanelEnded(bool rewarded);
    // Client's thread: the reward (when earned) and then the closed event.
    void DeliverEnd(bool rewarded);
    template <class Handler, class... Args>
    void Fire(std::vector<Handler> DemoRewardedAd::*handlers, const Args&... args);

    const DemoAdSettings settings;
    const std::shared_ptr<CallbackThread> thread;
    const std::shared_ptr<DemoAdPresenter> presenter;

    // Held while a callback runs and by Destroy; recursive so a callback may destroy its own ad.
    std::recursive_mutex delivering;
    mutable std::mutex mutex; // guards what follows
    Phase phase = Phase::ready;
    RewardCallback onReward;
    std::vector<FailedToShowHandler> failedToShowHandlers;
    std::vector<ClosedHandler> closedHandlers;
};

} // namespace services

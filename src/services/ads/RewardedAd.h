#pragma once

#include "services/ads/AdTypes.h"

#include <functional>

namespace services {

// One loaded rewarded advertisement, shown at most once. Every operation may be called from any
// thread, also from inside the advertisement's own callbacks; after Destroy every operation is a
// safe no-op and nothing calls back any more. Callbacks arrive on the client's own thread.
class RewardedAd {
public:
    using RewardCallback = std::function<void(const Reward&)>;
    using FailedToShowHandler = std::function<void(const AdError&)>;
    using ClosedHandler = std::function<void()>;

    virtual ~RewardedAd() = default;

    // True while loaded, not yet shown and not destroyed.
    virtual bool CanShowAd() const = 0;
    // Puts the advertisement on screen; `onReward` comes when the player has earned the reward,
    // before the closed event. A failure to present comes as the failed-to-show event instead.
    virtual void Show(RewardCallback onReward) = 0;
    virtual void Destroy() = 0;

    virtual void AddFailedToShowHandler(FailedToShowHandler handler) = 0;
    virtual void AddClosedHandler(ClosedHandler handler) = 0;
};

} // namespace services

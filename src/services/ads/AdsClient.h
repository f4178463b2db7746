#pragma once

#include "services/ads/AdTypes.h"
#include "services/ads/RewardedAd.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace services {

// The rewarded-advertisement client. Callable from any thread; its callbacks come on its own.
class AdsClient {
public:
    using InitializedCallback = std::function<void()>;
    // The advertisement, or none and (usually) an error.
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

    virtual ~AdsClient() = default;

    virtual void Initialize(InitializedCallback onInitialized) = 0;
    virtual void LoadRewardedAd(const std::string& unitId, const AdRequest& request,
                                LoadCallback onLoaded) = 0;
};

} // namespace services

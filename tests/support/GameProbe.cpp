#include "support/GameProbe.h"

#include "game/Controllers/Game/GameAds/RewardedAdSlot.h"

namespace testsupport {

void GameProbe::UseAdsClient(std::unique_ptr<services::AdsClient> client,
                             std::shared_ptr<services::DemoAdPanel> panel) const {
    game.rewardedAd = std::make_unique<RewardedAdSlot>(game.engine, services::DemoAdSettings{},
                                                       std::move(client), std::move(panel));
}

void GameProbe::UseDemoAds(const services::DemoAdSettings& settings) const {
    game.rewardedAd = std::make_unique<RewardedAdSlot>(game.engine, settings);
}

} // namespace testsupport

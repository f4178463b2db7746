#pragma once

#include "game/Controllers/Game/GameVC.h"

#include <memory>

namespace testsupport {

// The tests' one way into the controller beyond what a player can do: its state as it stands, the
// operations a test calls directly, and the advertising client it starts with.
class GameProbe {
public:
    explicit GameProbe(GameVC& game) : game(game) {}

    // Before start-up: the advertising client to play with; a client of the demo network comes with
    // its panel.
    void UseAdsClient(std::unique_ptr<services::AdsClient> client,
                      std::shared_ptr<services::DemoAdPanel> panel = nullptr) {
        game.rewardedAd = std::make_unique<RewardedAdSlot>(game.engine, services::DemoAdSettings{},
                                                           std::move(client), std::move(panel));
    }
    // Before start-up: the demo network, with `settings`.
    void UseDemoAds(const services::DemoAdSettings& settings) {
        game.rewardedAd = std::make_unique<RewardedAdSlot>(game.engine, settings);
    }

    // The helps still running on the term in play, or on `term`.
    int HelpsRunning() const { return HelpsRunningOn(game.theTerm); }
    int HelpsRunningOn(const std::shared_ptr<Term>& term) const { return game.letterGate.HelpsRunning(term); }

private:
    GameVC& game;
};

} // namespace testsupport

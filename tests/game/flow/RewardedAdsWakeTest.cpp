#include "game/PlayerPrefsUtils.h"
#include "support/Bounded.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <atomic>
#include <gtest/gtest.h>

namespace {

// A frame loop that sleeps while nothing moves must wake when an advertisement closes on the
// client's thread, or its outcome would wait for the player's next tap.
TEST(RewardedAdsWake, AClosureOnTheClientsThreadWakesTheFrameLoop) {
    testsupport::GameHarness h;
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    testsupport::GameProbe& game = h.Launch();
    h.Advance(3000);
    std::atomic<int> wakes = 0;
    h.Engine().GetQueue().SetWakeHandler([&] { ++wakes; });
    testsupport::Thread([&] { game.OnRewardedAdClosed(); }).Join("the client's closing thread");
    EXPECT_GE(wakes.load(), 1);
    EXPECT_FALSE(h.Engine().GetQueue().Empty());
    h.Frame();
    EXPECT_FALSE(game.closedRewardAd);
    h.Engine().GetQueue().SetWakeHandler({});
}

} // namespace

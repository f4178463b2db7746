#pragma once

#include "services/ads/AdsClient.h"
#include "services/ads/DemoAdPanel.h"
#include "services/ads/DemoAdSettings.h"
#include "services/ads/RewardedAd.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

// The rewarded advertisement across the advertising client's threads: the client, the advertisement
// it loaded last, the one kept aside while another is on screen, and the numbers that tie a reward
// to its showing. The client's callbacks may come on its own thread; everything they touch here is
// under one lock or atomic, and the destructor stops the client before anything else goes.
class RewardedAdSlot {
public:
    using Handler = std::function<void()>;

    // `client` none: the demo network with `demo`, its panel on `engine`'s screen, made when the slot
    // is initialised. A client of the demo network made elsewhere comes with its `panel`, which must
    // live as long as the client.
    RewardedAdSlot(engine::Engine& engine, services::DemoAdSettings demo,
                   std::unique_ptr<services::AdsClient> client = nullptr,
                   std::shared_ptr<services::DemoAdPanel> panel = nullptr);
    ~RewardedAdSlot();
    RewardedAdSlot(const RewardedAdSlot&) = delete;
    RewardedAdSlot& operator=(const RewardedAdSlot&) = delete;

    // Ends the client: a callback under way on its thread is waited for, none comes afterwards, and
    // every later call here leaves the client alone. The slot's owner calls it before its own fields
    // go, since the callbacks reach them.
    void StopClient();

    void Initialize(Handler onInitialized);
    // Drops the held advertisement, unless it is on screen, and loads the next for `unitId`. When a
    // loaded one's showing ends, `onClosed` or `onFailedToShow` is called, after the one kept aside
    // (if any) has taken its place.
    void Request(const std::string& unitId, Handler onClosed, Handler onFailedToShow);
    // An advertisement is held, and the client says it can be shown now.
    bool CanShow() const;
    // The next showing: true when the held advertisement is on screen, false when there was nothing
    // to show (then no showing is counted). `onReward` comes when this showing earns its reward.
    bool Show(Handler onReward);
    // A showing began whose outcome the frame has not handled yet; no other may begin meanwhile.
    bool ShowingUnhandled() const { return unhandled; }
    // The frame handles the latest showing's outcome: true when the reward earned came with it. A
    // reward that comes only afterwards pays for nothing.
    bool HandleOutcome();

private:
    void Loaded(std::shared_ptr<services::RewardedAd> ad, std::optional<services::AdError> error,
                Handler onClosed, Handler onFailedToShow);
    void EndShowing(const services::RewardedAd* ad);
    template <class Call> void WithClient(Call call);

    engine::Engine& engine;
    const services::DemoAdSettings demo;

    // Each showing gets the next number; a reward counts only for the showing it came with, and only
    // until its outcome is handled.
    int showing = 0;                     // main thread
    bool unhandled = false;              // main thread
    std::atomic<int> rewardedShowing{0}; // set on the client's thread

    // Guards the advertisements, which the client's thread stores and destroys as well. Never held
    // across a call into the client or an advertisement, whose callbacks take it.
    mutable std::mutex mutex;
    std::shared_ptr<services::RewardedAd> held;
    // While the held advertisement is on screen nothing replaces or destroys it; a load completing
    // meanwhile waits here, to be held once the showing ends.
    bool onScreen = false;
    std::shared_ptr<services::RewardedAd> aside;

    // The client, reached under its own lock so that StopClient can take it away; recursive, since a
    // client may call back at once from inside a call.
    std::recursive_mutex clientMutex;
    std::shared_ptr<services::DemoAdPanel> panel;
    std::unique_ptr<services::AdsClient> client;
};

#include "services/ads/DemoRewardedAd.h"

#include "engine/Log.h"

namespace services {

// ---- Operations

DemoRewardedAd::DemoRewardedAd(DemoAdSettings settings, std::shared_ptr<CallbackThread> thread,
                               std::shared_ptr<DemoAdPresenter> presenter)
    : settings(settings), thread(std::move(thread)), presenter(std::move(presenter)) {}

bool DemoRewardedAd::CanShowAd() const {
    std::lock_guard lock(mutex);
    return phase == Phase::ready;
}

void DemoRewardedAd::Show(RewardCallback callback) {
    {
        std::lock_guard lock(mutex);
        if (phase == Phase::destroyed) {
            engine::Log("Demo ads: show refused, the advertisement was destroyed");
            return;
        }
        if (phase != Phase::ready) {
            thread->Post([weak = weak_from_this()] {
                if (auto self = weak.lock()) {
                    self->Fire(&DemoRewardedAd::failedToShowHandlers,
                               AdError{"The advertisement was already shown."});
                }
            });
            return;
        }
        if (settings.behaviour == DemoAdBehaviour::failToShow) {
            phase = Phase::shown;
            thread->Post([weak = weak_from_this()] {
                if (auto self = weak.lock()) {
                    self->Fire(&DemoRewardedAd::failedToShowHandlers,
                               AdError{"The demo network was set to fail to show."});
                }
            });
            return;
        }
        phase = Phase::showing;
        onReward = std::move(callback);
    }
    // Outside the lock: a panel may end at once and call back into this advertisement.
    std::weak_ptr<DemoRewardedAd> weak = weak_from_this();
    presenter->Present(
        settings.countdownSeconds,
        [weak] {
            if (auto self = weak.lock()) {
                self->PanelEnded(true);
            }
        },
        [weak] {
            if (auto self = weak.lock()) {
                self->PanelEnded(false);
            }
        });
}

void DemoRewardedAd::Destroy() {
    std::lock_guard delivery(delivering);
    bool showing = false;
    {
        std::lock_guard lock(mutex);
        if (phase == Phase::destroyed) {
            return;
        }
        showing = phase == Phase::showing;
        phase = Phase::destroyed;
        onReward = nullptr;
        failedToShowHandlers.clear();
        closedHandlers.clear();
    }
    if (showing) {
        presenter->Dismiss();
    }
}

void DemoRewardedAd::AddFailedToShowHandler(FailedToShowHandler handler) {
    std::lock_guard lock(mutex);
    if (phase != Phase::destroyed) {
        failedToShowHandlers.push_back(std::move(handler));
    }
}

void DemoRewardedAd::AddClosedHandler(ClosedHandler handler) {
    std::lock_guard lock(mutex);
    if (phase != Phase::destroyed) {
        closedHandlers.push_back(std::move(handler));
    }
}

// ---- Callbacks

void DemoRewardedAd::PanelEnded(bool rewarded) {
    {
        std::lock_guard lock(mutex);
        if (phase != Phase::showing) {
            return;
        }
        phase = Phase::shown;
    }
    thread->Post([weak = weak_from_this(), rewarded] {
        if (auto self = weak.lock()) {
            self->DeliverEnd(rewarded);
        }
    });
}

void DemoRewardedAd::DeliverEnd(bool rewarded) {
    std::lock_guard delivery(delivering);
    if (rewarded) {
        RewardCallback callback;
        {
            std::lock_guard lock(mutex);
            if (phase == Phase::destroyed) {
                return;
            }
            callback = std::move(onReward);
        }
        if (callback) {
            callback(Reward{"demo", 1});
        }
    }
    Fire(&DemoRewardedAd::closedHandlers);
}

// Each handler is taken under the lock and called outside it, so a handler may add handlers or
// destroy the advertisement; none runs after a destroy.
template <class Handler, class... Args>
void DemoRewardedAd::Fire(std::vector<Handler> DemoRewardedAd::*handlers, const Args&... args) {
    std::lock_guard delivery(delivering);
    for (std::size_t i = 0;; ++i) {
        Handler handler;
        {
            std::lock_guard lock(mutex);
            if (phase == Phase::destroyed || i >= (this->*handlers).size()) {
                return;
            }
            handler = (this->*handlers)[i];
        }
        if (handler) {
            handler(args...);
        }
    }
}

} // namespace services

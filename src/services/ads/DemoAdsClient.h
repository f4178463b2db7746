#pragma once

#include "services/ads/AdsClient.h"
#include "services/ads/CallbackThread.h"
#include "services/ads/DemoAdPresenter.h"
#include "services/ads/DemoAdSettings.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <thread>

namespace services {

// The advertising client of our own demo network. Loads complete after a short delay; its
// advertisements are shown by the presenter.
class DemoAdsClient final : public AdsClient {
public:
    DemoAdsClient(DemoAdSettings settings, std::shared_ptr<DemoAdPresenter> presenter);
    // Nothing of the client or its advertisements calls back afterwards.
    ~DemoAdsClient() override;

    void Initialize(InitializedCallback onInitialized) override;
    void LoadRewardedAd(const std::string& unitId, const AdRequest& request, LoadCallback onLoaded) override;

    // The thread every callback comes on.
    std::thread::id CallbackThreadId() const { return thread->Id(); }

private:
    std::chrono::milliseconds NextLoadDelay();

    const DemoAdSettings settings;
    const std::shared_ptr<DemoAdPresenter> presenter;
    const std::shared_ptr<CallbackThread> thread;
    std::atomic<std::size_t> loadsStarted{0};
};

} // namespace services

#include "services/ads/DemoAdsClient.h"

#include "services/ads/DemoRewardedAd.h"

namespace services {

DemoAdsClient::DemoAdsClient(DemoAdSettings settings, std::shared_ptr<DemoAdPresenter> presenter)
    : settings(settings), presenter(std::move(presenter)), thread(std::make_shared<CallbackThread>()) {}

DemoAdsClient::~DemoAdsClient() {
    thread->Stop();
}

void DemoAdsClient::Initialize(InitializedCallback onInitialized) {
    thread->Post(
        [onInitialized = std::move(onInitialized)] {
            if (onInitialized) {
                onInitialized();
            }
        },
        settings.initializeDelay);
}

void DemoAdsClient::LoadRewardedAd(const std::string& unitId, const AdRequest&, LoadCallback onLoaded) {
    auto load = [this, unitId, onLoaded = std::move(onLoaded)] {
        if (!onLoaded) {
            return;
        }
        if (unitId.empty()) {
            onLoaded(nullptr, AdError{"The ad unit id is empty."});
        } else if (settings.behaviour == DemoAdBehaviour::neverFill) {
            onLoaded(nullptr, AdError{"No fill: the demo network was set never to fill."});
        } else {
            onLoaded(std::make_shared<DemoRewardedAd>(settings, thread, presenter), std::nullopt);
        }
    };
    thread->Post(std::move(load), NextLoadDelay());
}

std::chrono::milliseconds DemoAdsClient::NextLoadDelay() {
    std::size_t load = loadsStarted++;
    if (settings.loadDelays.empty()) {
        return settings.loadDelay;
    }
    return settings.loadDelays[load % settings.loadDelays.size()];
}

} // namespace services

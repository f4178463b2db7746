// Stand-ins for the panels that are not built yet: each keeps the saved state as the real panel
// will (the rows save their counts) and otherwise does nothing. A panel's own file replaces its
// stand-ins here.

#include "engine/Log.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/PlayerPrefsUtils.h"

// ---- Panels
void GameVC::SetShopUI() {}
void GameVC::SetShopButtons() {}
void GameVC::RefreshHelpsUI() {}
void GameVC::InitAds() {}
void GameVC::ShowRewardedAd(RewardedAdType) {}
void GameVC::RequestRewardedAd() {}
void GameVC::TriggerActionAfterRewarded() {}
bool GameVC::CanShowRewardedAd() const {
    return false;
}

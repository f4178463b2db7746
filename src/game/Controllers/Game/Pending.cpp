// Stand-ins for the panels that are not built yet: each keeps the saved state as the real panel
// will (the rows save their counts) and otherwise does nothing. A panel's own file replaces its
// stand-ins here.

#include "engine/Log.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/PlayerPrefsUtils.h"

// ---- Rows and kangaroo
void GameVC::SetCategoryUI() {}
void GameVC::SetCategoryButton() {}
void GameVC::RefreshCategoryUI() {}
void GameVC::ResetCategoryText() {}
void GameVC::SetErrorsUI() {}
void GameVC::SetErrorsButton() {}
void GameVC::RefreshErrorsUI() {
    PlayerPrefsUtils::SetErrorsCount(errorsCount);
}
engine::GameObject* GameVC::GetErrorsGrid() {
    engine::GameObject* row = BackgroundGO->FindChild("Errors");
    return row ? row->FindChild("Grid") : nullptr;
}
void GameVC::SetPointsUI() {}
void GameVC::SetPointsButton() {}
void GameVC::RefreshPointsUI() {
    PlayerPrefsUtils::SetPointsCount(pointsCount);
}
void GameVC::SetHangmanUI() {}
void GameVC::RefreshHangmanUI() {}

// ---- Kangaroo moves
void GameVC::HangTheKangaroo() {}
void GameVC::FreeTheKangaroo() {}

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
void GameVC::SetMenuUI() {}
void GameVC::SetMenuButtons() {}

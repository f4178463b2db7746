// Stand-ins for the panels that are not built yet: each keeps the saved state as the real panel
// will (the rows save their counts) and otherwise does nothing. A panel's own file replaces its
// stand-ins here.

#include "engine/Log.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/PlayerPrefsUtils.h"

// ---- Term grid and keyboard
void GameVC::SetTermUI() {}
void GameVC::RefreshTermUI(bool) {
    keyboardClicksAllowed = true;
}
double GameVC::GetTermRevealingDelay() const {
    return 0;
}
void GameVC::OnTermRevealing() {}
void GameVC::SetKeyboardUI() {}
void GameVC::RefreshKeyboardUI() {}
void GameVC::ResetKeyboardLetters() {
    keyboard->ResetLetters();
}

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

// ---- Dialogs
void GameVC::SetDialogUI() {}
void GameVC::ShowOKDialog(const std::u16string& title, const std::u16string&, Action) {
    engine::Log(u"Dialog: " + title);
}
void GameVC::ShowNoYesDialog(const std::u16string& title, const std::u16string&, Action, Action, Action,
                             bool) {
    engine::Log(u"Dialog: " + title);
}
void GameVC::SetTermDialogUI() {}
engine::GameObject* GameVC::GetTermDialogAchievementsGrid() {
    return TermDialogPanelGO->Find("Container/Content/Achievements");
}

// ---- Kangaroo moves
void GameVC::HangTheKangaroo() {}
void GameVC::FreeTheKangaroo() {}

// ---- End-of-term dialog
void GameVC::ShowTermDialog(TermDialogType, const std::u16string& title, const std::u16string&, Action, bool,
                            const std::u16string&) {
    engine::Log(u"Term dialog: " + title);
}

// ---- Panels
void GameVC::SetShopUI() {}
void GameVC::SetShopButtons() {}
void GameVC::InitAds() {}
void GameVC::ShowRewardedAd(RewardedAdType) {}
void GameVC::RequestRewardedAd() {}
void GameVC::TriggerActionAfterRewarded() {}
void GameVC::SetMenuUI() {}
void GameVC::SetMenuButtons() {}
void GameVC::SetLanguageUI() {}
void GameVC::SetLanguageButtons() {}
engine::Task GameVC::SetWelcomeUI() {
    co_return;
}
void GameVC::SetRulesUI() {}
void GameVC::SetRulesButtons() {}
void GameVC::SetCategoriesSelectionUI() {}
void GameVC::SetCategoriesSelectionButtons() {}
void GameVC::SetStoreGameButtonUI() {}

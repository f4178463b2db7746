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

// ---- Kangaroo moves
void GameVC::HangTheKangaroo() {}
void GameVC::FreeTheKangaroo() {}

// ---- Achievements: none yet
#include "game/Model/Achievement.h"
std::vector<AchievementType> Achievement::GetNewAchievements(int) {
    return {};
}
void GameVC::AddNewAchievements(const std::vector<AchievementType>&) {}

// ---- Panels
void GameVC::SetAchievementsUI() {}
void GameVC::SetAchievementsButtons() {}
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

#include "engine/Core/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/ScrollView.h"
#include "game/Controllers/Game/GameUI/PanelText.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/Model/Constants.h"
#include "game/Model/Keyboard.h"

// ---- Screen units -----------------------------------------------------------------------------
// Read from the screen, the safe area and the current keyboard at every use; nothing is kept.

float GameVC::GetButtonHeight() const {
    return static_cast<float>(engine.GetApplication().ScreenHeight() / 9);
}

float GameVC::GetButtonWidth() const {
    return static_cast<float>(GetButtonHeight() * 2.3);
}

int GameVC::GetMaxLargerTextSize() const {
    return static_cast<int>(GetButtonHeight() * 0.4);
}

int GameVC::GetMaxSmallerTextSize() const {
    return static_cast<int>(GetButtonHeight() * 0.32);
}

int GameVC::GetMaxMessageTextSize() const {
    return static_cast<int>(GetMaxLargerTextSize() * 0.8);
}

float GameVC::GetTermGridCellHeight() const {
    double width = engine.GetApplication().ScreenWidth();
    return static_cast<float>(width / 6.5 * 4 / Constants::maxNumberOfTermColumns);
}

float GameVC::GetTermGridCellPadding() const {
    return GetTermGridCellHeight() / 6;
}

float GameVC::GetKeyboardLetterSize() const {
    int perRow = static_cast<int>(keyboard->GetLetters().size()) / Constants::numberOfKeyboardRows;
    return engine.GetApplication().GetSafeArea().width / static_cast<float>(perRow);
}

float GameVC::GetKeyboardSpacing() const {
    return 0;
}

float GameVC::GetKeyboardHeight() const {
    return (GetKeyboardLetterSize() + GetKeyboardSpacing()) * Constants::numberOfKeyboardRows;
}

float GameVC::GetCategoryWidth() const {
    return static_cast<float>(engine.GetApplication().ScreenWidth() * 0.3);
}

float GameVC::GetCategoryHeight() const {
    return static_cast<float>((engine.GetApplication().ScreenWidth() / 4) / 4.3);
}

float GameVC::GetPointsCellSize() const {
    return static_cast<float>(engine.GetApplication().ScreenWidth() / 48);
}

// ---- Set-up order -----------------------------------------------------------------------------
// The tokens counter takes the points row's y and the options column the counter's x, and the
// wiring finds the rows the set-up made, so the order matters.

void GameVC::SetUI() {
    if (isFirstLaunch)
        SetWelcomeUI();
    SetMenuUI();
    SetShopUI();
    SetTermDialogUI();
    SetDialogUI();
    SetKeyboardUI();
    SetTermUI();
    SetCategoryUI();
    SetHangmanUI();
    SetErrorsUI();
    SetPointsUI();
    SetTokensUI();
    SetOptionsUI();
    SetLanguageUI();
    SetRulesUI();
    SetAchievementsUI();
    SetCategoriesSelectionUI();
    SetStoreGameButtonUI();
    SetActions();
}

void GameVC::SetActions() {
    SetTokensButton();
    SetMenuButtons();
    SetShopButtons();
    SetLanguageButtons();
    SetRulesButtons();
    SetAchievementsButtons();
    SetCategoriesSelectionButtons();
    SetCategoryButton();
    SetErrorsButton();
    SetPointsButton();
}

// ---- Shared helpers ---------------------------------------------------------------------------

void GameVC::SetOnClickAction(engine::GameObject* obj, Action action) {
    if (obj)
        SetOnClickAction(obj->GetComponentInChildren<engine::Button>(), std::move(action));
}

void GameVC::SetOnClickAction(engine::Button* button, Action action) {
    if (button)
        button->SetOnClick(std::move(action));
}

void GameVC::ResetGameObject(engine::GameObject* obj) {
    if (obj)
        obj->DestroyAllChildren();
}

void GameVC::ScrollToTop(engine::GameObject* obj) {
    if (!obj)
        return;
    if (auto* scroll = obj->GetComponent<engine::ScrollView>())
        scroll->normalizedPosition = {0, 1};
}

// ---- Framed panels ----------------------------------------------------------------------------
// Three quarters of the screen, centred, with the title row centred on the frame's top edge.

float GameVC::GetFrameWidth() const {
    return static_cast<float>(engine.GetApplication().ScreenWidth() / 8 * 6);
}

float GameVC::GetFrameHeight() const {
    return static_cast<float>(engine.GetApplication().ScreenHeight() / 8 * 6);
}

void GameVC::SetFrameUI(engine::GameObject* container, engine::GameObject* title) const {
    int W = engine.GetApplication().ScreenWidth();
    int H = engine.GetApplication().ScreenHeight();
    int frameHeight = H / 8 * 6;
    container->SetPosition({static_cast<float>(W / 2), static_cast<float>(H / 2)});
    container->SetSize({GetFrameWidth(), GetFrameHeight()});
    title->SetLocalScale({1, 1, 1});
    title->SetPosition({static_cast<float>(W / 2), static_cast<float>((H / 2) + frameHeight * 0.5)});
    title->SetSize({static_cast<float>(GetFrameWidth() * 0.5), GetButtonHeight()});
    panel_text::SetBestFitMax(title, GetMaxLargerTextSize());
}

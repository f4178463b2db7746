#include "engine/Core/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/GridLayout.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/Model/GONames.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Translations/Translations.h"
#include "game/Utils.h"

#include <string>

// W, H: the screen; a: a marker's width (W / 30), its height being 4a / 3

// ---- Set-up -----------------------------------------------------------------------------------
// Integer arithmetic throughout, so the markers keep whole-pixel sizes.

void GameVC::SetErrorsUI() {
    const int W = engine.GetApplication().ScreenWidth();
    const int H = engine.GetApplication().ScreenHeight();
    const int a = W / 30;
    engine::GameObject& row = engine::Instantiate(*ErrorsPrefab, *BackgroundGO);
    row.SetName(std::string(GONames::errorsGO));
    row.SetLocalScale({1, 1, 1});
    row.SetPosition({static_cast<float>(W / 4), static_cast<float>(H - (4 * a) / 6)});
    row.depth = 1;
    row.SetSize({static_cast<float>(W / 6), static_cast<float>(5 * (W / 90))});
    if (engine::GameObject* grid = GetErrorsGrid())
        if (auto* layout = grid->GetComponent<engine::GridLayout>()) {
            layout->cellSize = {static_cast<float>(a), static_cast<float>((4 * a) / 3)};
            layout->spacing = {0, 0};
        }
}

void GameVC::SetErrorsButton() {
    SetOnClickAction(BackgroundGO->FindChild(GONames::errorsGO), [this] {
        Utils::PlayButtonSound();
        ShowOKDialog(Translations::Get(TranslationKey::errorsExplanationTitle),
                     Translations::Get(TranslationKey::errorsExplanationMessage), nullptr);
    });
}

// ---- Redraw -----------------------------------------------------------------------------------

engine::GameObject* GameVC::GetErrorsGrid() {
    engine::GameObject* row = BackgroundGO->FindChild(GONames::errorsGO);
    return row ? row->FindChild(GONames::grid) : nullptr;
}

void GameVC::RefreshErrorsUI() {
    PlayerPrefsUtils::SetErrorsCount(errorsCount);
    ResetGameObject(GetErrorsGrid());
    for (int index = 0; index < errorsCount; ++index)
        AddErrorObj(true, index);
    for (int index = errorsCount; index < PlayerPrefsUtils::GetErrorsLimit(); ++index)
        AddErrorObj(false, index);
}

void GameVC::AddErrorObj(bool isUsed, int index) {
    engine::GameObject* grid = GetErrorsGrid();
    if (!grid)
        return;
    engine::GameObject& marker = engine::Instantiate(*ErrorPrefab, *grid);
    marker.SetName(std::to_string(index));
    marker.SetLocalScale({1, 1, 1});
    if (engine::GameObject* used = marker.FindChild(GONames::usedErrorGO))
        used->SetActive(isUsed);
}

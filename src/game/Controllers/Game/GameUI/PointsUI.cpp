#include "engine/Core/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/GridLayout.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/Model/Constants.h"
#include "game/Model/GONames.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Translations/Translations.h"
#include "game/Utils.h"

#include <string>

// W, H: the screen; a: the points cell (W / 48); b: the row's height (2a); c: the points' spacing (a / 5)

// ---- Set-up -----------------------------------------------------------------------------------

void GameVC::SetPointsUI() {
    const int W = engine.GetApplication().ScreenWidth();
    const int H = engine.GetApplication().ScreenHeight();
    const float a = GetPointsCellSize();
    const float c = a / 5;
    const float b = a + a;
    engine::GameObject& row = engine::Instantiate(*PointsPrefab, *BackgroundGO);
    row.SetName(std::string(GONames::pointsGO));
    row.SetLocalScale({1, 1, 1});
    row.SetPosition({static_cast<float>(3 * (W / 4)), H - b * 0.5f - c});
    row.depth = 1;
    row.SetSize({2 * b, b});
    if (engine::GameObject* grid = row.FindChild(GONames::grid))
        if (auto* layout = grid->GetComponent<engine::GridLayout>()) {
            layout->cellSize = {a - c, a - c};
            layout->spacing = {c, c};
        }
}

void GameVC::SetPointsButton() {
    SetOnClickAction(BackgroundGO->FindChild(GONames::pointsGO), [this] {
        Utils::PlayButtonSound();
        ShowOKDialog(Translations::Get(TranslationKey::pointsExplanationTitle),
                     Translations::Get(TranslationKey::pointsExplanationMessage), nullptr);
    });
}

// ---- Redraw -----------------------------------------------------------------------------------
// Shows "Win" on the won points and, while the errors stand at the limit, "Loss" on the point the
// lost term would have earned.

void GameVC::RefreshPointsUI() {
    PlayerPrefsUtils::SetPointsCount(pointsCount);
    for (int j = 1; j <= pointsCount; ++j)
        SetWinIndicator(true, j);
    for (int j = pointsCount + 1; j <= Constants::guessesNeededForTheWin; ++j)
        SetWinIndicator(false, j);
    if (IsTermLost())
        SetLossIndicator(true, pointsCount + 1);
}

// The point's mark named `mark`; none for a number outside 1 to 10.
static engine::GameObject* PointMark(engine::GameObject* background, int i, std::string_view mark) {
    engine::GameObject* row = background->FindChild(GONames::pointsGO);
    engine::GameObject* grid = row ? row->FindChild(GONames::grid) : nullptr;
    engine::GameObject* point = grid ? grid->FindChild("Point" + std::to_string(i)) : nullptr;
    return point ? point->FindChild(mark) : nullptr;
}

void GameVC::SetWinIndicator(bool visible, int i) {
    if (engine::GameObject* win = PointMark(BackgroundGO, i, "Win"))
        win->SetActive(visible);
    SetLossIndicator(false, i);
}

void GameVC::SetLossIndicator(bool visible, int i) {
    if (engine::GameObject* loss = PointMark(BackgroundGO, i, "Loss"))
        loss->SetActive(visible);
}

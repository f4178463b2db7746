#include "engine/UI/GridLayout.h"
#include "game/Controllers/Game/GameVC.h"

// H: the screen's height; p: the play unit; kh: the keyboard's height; h: the counter's; o, s: cell and gap

// The column of option buttons (menu, shop, achievements), centred in the band between the top of
// the keyboard and the bottom of the tokens counter's strip.
void GameVC::SetOptionsUI() {
    double p = GetTermGridCellHeight();
    float h = GetTokensButtonHeight();
    float o = static_cast<float>(p * 1.3);
    float s = static_cast<float>(o * 0.15);
    float kh = GetKeyboardHeight();
    float H = static_cast<float>(engine.GetApplication().ScreenHeight());
    if (auto* grid = OptionsGridGO->GetComponent<engine::GridLayout>()) {
        grid->spacing = {s, s};
        grid->cellSize = {o, o};
    }
    float x = TokenButtonGO->GetPosition().x + h / 3;
    float y = kh + (H - h - kh) * 0.5f + (o + s) * 3 * 0.5f;
    OptionsGridGO->SetPosition({x, y});
    OptionsGridGO->depth = 0;
}

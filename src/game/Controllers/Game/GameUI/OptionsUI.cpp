#include "engine/Core/Engine.h"
#include "engine/UI/GridLayout.h"
#include "game/Controllers/Game/GameUI/ScreenFit.h"
#include "game/Controllers/Game/GameVC.h"

#include <algorithm>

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
    float x = TokenButtonGO->GetPosition().x + h / 3;
    float y = kh + (H - h - kh) * 0.5f + (o + s) * 3 * 0.5f;

    // The band is taken to reach the counter's strip, but the counter stands lower, level with the
    // points row: on very wide screens the column would reach over the counter. There it hangs from
    // below the counter and, where the band is too short for it, its cells shrink.
    float margin = screen_fit::Margin(GetButtonHeight());
    float highest = TokenButtonGO->GetWorldRect().y - margin;
    float lowest = KeyboardGridGO->GetPosition().y + kh + margin;
    if ((o + s) * 3 - s > highest - lowest) {
        o = (highest - lowest) / 3.3f;
        s = o * 0.15f;
    }
    float column = (o + s) * 3 - s;
    y = std::clamp(y, lowest + column, std::max(highest, lowest + column));

    if (auto* grid = OptionsGridGO->GetComponent<engine::GridLayout>()) {
        grid->spacing = {s, s};
        grid->cellSize = {o, o};
    }
    OptionsGridGO->SetPosition({x, y});
    OptionsGridGO->depth = 0;
}

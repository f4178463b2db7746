#include "engine/Core/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Text/Unicode.h"
#include "engine/UI/Text.h"
#include "game/Controllers/Game/GameUI/PanelText.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/Model/Constants.h"
#include "game/Model/Durations.h"
#include "game/Model/Keyboard.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Translations/Translations.h"
#include "game/Utils.h"

#include <string>

// h: the counter's height (0.8 play units), its width 2h; r: the margin the keyboard leaves at the right

// ---- Sizes ------------------------------------------------------------------------------------

float GameVC::GetTokensButtonHeight() const {
    return static_cast<float>(static_cast<double>(GetTermGridCellHeight()) * 0.8);
}

float GameVC::GetTokensButtonWidth() const {
    return 2 * GetTokensButtonHeight();
}

// Half the difference between the screen and the keyboard's width: the keys fill the safe area.
float GameVC::GetTokensRightOffset() const {
    int perRow = static_cast<int>(keyboard->GetLetters().size()) / Constants::numberOfKeyboardRows;
    float width = static_cast<float>(engine.GetApplication().ScreenWidth());
    return (width - (GetKeyboardLetterSize() + GetKeyboardSpacing()) * static_cast<float>(perRow)) * 0.5f;
}

// ---- The counter ------------------------------------------------------------------------------

// At the right of the play area, level with the points row; laid out once.
void GameVC::SetTokensUI() {
    float h = GetTokensButtonHeight();
    float r = GetTokensRightOffset();
    double width = engine.GetApplication().ScreenWidth();
    float x = static_cast<float>(width + h * -1.5 - r);
    engine::GameObject* points = BackgroundGO->FindChild("Points");
    float y = points ? points->GetPosition().y : TokenButtonGO->GetPosition().y;
    TokenButtonGO->SetPosition({x, y});
    TokenButtonGO->depth = 0;
    TokenButtonGO->SetSize({2 * h, h});
    if (engine::GameObject* picture = TokenButtonGO->FindChild("Image")) {
        float side = static_cast<float>(static_cast<double>(h) * 0.85);
        picture->SetSize({side, side});
    }
    RefreshTokensUI();
}

void GameVC::RefreshTokensUI() {
    engine::Text* text = panel_text::TextOf(TokenButtonGO->FindChild("Text"));
    if (!text)
        return;
    text->text = engine::ToUtf16(std::to_string(PlayerPrefsUtils::GetNumberOfTokens()));
    auto time = static_cast<float>(Durations::tokensAnimation);
    engine::GameObject& number = *text->Owner();
    engine.GetTweens().ScaleTo(number, {1.3f, 1.3f}, {.time = time, .ease = engine::Ease::OutCirc});
    engine.GetTweens().ScaleTo(number, {1, 1}, {.time = time, .delay = time, .ease = engine::Ease::OutCirc});
}

void GameVC::SetTokensButton() {
    SetOnClickAction(TokenButtonGO, [this] {
        Utils::PlayButtonSound();
        std::u16string balance = engine::ToUtf16(std::to_string(PlayerPrefsUtils::GetNumberOfTokens()));
        ShowOKDialog(Translations::Get(TranslationKey::tokensTitle),
                     Translations::Get(TranslationKey::tokensDescription, {balance}), nullptr);
    });
}

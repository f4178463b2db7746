#include "engine/Core/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/GridLayout.h"
#include "engine/UI/Image.h"
#include "engine/UI/Shadow.h"
#include "engine/UI/Text.h"
#include "game/Controllers/Game/GameUI/PanelText.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/Model/Constants.h"
#include "game/Model/Keyboard.h"

// k: the key size; W: the screen's width; d: the letters' shadow distance

namespace {

constexpr engine::Color keyLetterColor{251, 207, 153, 255};
constexpr uint8_t usedKeyAlpha = 38;
constexpr engine::Color keyFaceColor{46, 7, 58, 177};

} // namespace

// ---- Set-up -----------------------------------------------------------------------------------

void GameVC::SetKeyboardUI() {
    const float k = GetKeyboardLetterSize();
    if (auto* grid = KeyboardGridGO->GetComponent<engine::GridLayout>()) {
        grid->cellSize = {k, k};
        grid->spacing = {GetKeyboardSpacing(), GetKeyboardSpacing()};
        grid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
        grid->constraintCount =
            static_cast<int>(keyboard->GetLetters().size()) / Constants::numberOfKeyboardRows;
    }
    // Every set-up lifts from where the scene put the keyboard, so repeated set-ups never add up.
    if (!keyboardScenePosition)
        keyboardScenePosition = KeyboardGridGO->GetPosition();
    const float W = static_cast<float>(engine.GetApplication().ScreenWidth());
    if (W - engine.GetApplication().GetSafeArea().width != 0) {
        KeyboardGridGO->SetPosition({keyboardScenePosition->x, keyboardScenePosition->y + k / 10});
        KeyboardGridGO->depth = 0;
    }
}

// ---- Redraw -----------------------------------------------------------------------------------

void GameVC::RefreshKeyboardUI() {
    ResetGameObject(KeyboardGridGO);
    const auto d = static_cast<float>(GetKeyboardLetterSize() * 0.023);
    for (KeyboardLetter& letter : keyboard->GetLetters()) {
        engine::GameObject& key = engine::Instantiate(*KeyboardLetterPrefab, *KeyboardGridGO);
        if (engine::Text* text = panel_text::TextOf(&key)) {
            text->text = letter.GetValue();
            if (auto* shadow = text->Owner()->GetComponent<engine::Shadow>())
                shadow->effectDistance = {d, d};
            text->color = keyLetterColor;
            if (letter.IsUsed())
                text->color.a = usedKeyAlpha;
        }
        if (auto* face = key.FindChild("Image"))
            if (auto* image = face->GetComponent<engine::Image>())
                image->color = keyFaceColor;
        key.SetLocalScale({1, 1, 1});
        KeyboardLetter* tapped = &letter;
        SetOnClickAction(&key, [this, tapped] { OnKeyboardLetterTapped(*tapped); });
    }
}

void GameVC::ResetKeyboardLetters() {
    keyboard->ResetLetters();
    RefreshKeyboardUI();
}

// ---- The key tap ------------------------------------------------------------------------------

// One tap at a time: the gate shuts here and the guessing flow opens it again.
void GameVC::OnKeyboardLetterTapped(KeyboardLetter& letter) {
    if (!keyboardClicksAllowed)
        return;
    keyboardClicksAllowed = false;
    OnClickedLetter(letter);
}

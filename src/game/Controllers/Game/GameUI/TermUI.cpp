#include "engine/Core/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/GridLayout.h"
#include "engine/UI/Shadow.h"
#include "engine/UI/Text.h"
#include "game/Controllers/Game/GameUI/PanelText.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/Model/Delays.h"
#include "game/Model/Durations.h"
#include "game/Model/Milliseconds.h"
#include "game/Model/Term.h"
#include "game/Sounds.h"

#include <string>

// p: the play unit (W / 19.5); H: the screen's height; kh: the keyboard's height; hc: the category label's;
// d: the letters' shadow distance; D: the reveal's delay in seconds

namespace {

// A cell's look follows its state: the template's face shows a found letter, its "Hidden" face
// covers a letter still to find and its "Sign" face marks a sign shown from the start.
void ShowCellFace(engine::GameObject& cell, bool hidden, bool sign) {
    if (auto* face = cell.FindChild("Hidden"))
        face->SetActive(hidden);
    if (auto* face = cell.FindChild("Sign"))
        face->SetActive(sign);
}

void PulseLetter(engine::Tweens& tweens, engine::GameObject& letter) {
    auto time = static_cast<float>(Durations::letterAnimation);
    tweens.ScaleTo(letter, {1.3f, 1.3f}, {.time = time, .delay = 0, .ease = engine::Ease::OutCirc});
    tweens.ScaleTo(letter, {1, 1}, {.time = time, .delay = time, .ease = engine::Ease::OutCirc});
}

} // namespace

// ---- Set-up -----------------------------------------------------------------------------------

void GameVC::SetTermUI() {
    if (auto* grid = TermGridGO->GetComponent<engine::GridLayout>()) {
        float p = GetTermGridCellHeight();
        grid->cellSize = {p, p};
        grid->spacing = {0, GetTermGridCellPadding()};
    }
}

// ---- Reveal -----------------------------------------------------------------------------------

// A game's first term waits for the kangaroo to rise in; later terms show at once.
double GameVC::GetTermRevealingDelay() const {
    if (switchedTermJustUsed)
        return Delays::termSkippedDelay;
    if (pointsCount != 0)
        return 0;
    return Delays::hangmanAppear + Durations::hangmanAppear;
}

void GameVC::OnTermRevealing() {
    Sounds::PlaySound(Sounds::revealAudio);
}

// ---- Redraw -----------------------------------------------------------------------------------

engine::Task GameVC::RefreshTermUI(bool isInitial) {
    if (!theTerm)
        co_return;
    const std::shared_ptr<Term> drawn = theTerm;
    const float H = static_cast<float>(engine.GetApplication().ScreenHeight());
    if (isInitial) {
        if (auto* grid = TermGridGO->GetComponent<engine::GridLayout>()) {
            grid->constraint = engine::GridLayout::Constraint::FixedRowCount;
            grid->constraintCount = static_cast<int>(theTerm->GetTermRows().size());
        }
        float kh = GetKeyboardHeight();
        float hc = GetCategoryHeight();
        TermGridGO->SetPosition(
            {static_cast<float>(engine.GetApplication().ScreenWidth() / 2), kh + (H - kh - hc) * 0.5f});
        TermGridGO->depth = 1;
    }
    ResetGameObject(TermGridGO);

    const auto d = static_cast<float>(GetTermGridCellHeight() * 0.015);
    const double D = GetTermRevealingDelay();
    auto& tweens = engine.GetTweens();
    const std::span<const TermLetter> cells = theTerm->GetLetters();
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::u16string c = cells[i].GetValue();
        const bool sign = Term::IsSpecialTermSign(c);
        const bool placeholder = Term::IsPlaceholderSign(c);
        engine::GameObject& cell =
            engine::Instantiate(placeholder ? *PlaceholderLetterPrefab : *TermLetterPrefab, *TermGridGO);
        cell.SetName("Letter" + std::to_string(i));
        cell.SetLocalScale(isInitial ? engine::Vec3{0, 0, 0} : engine::Vec3{1, 1, 1});
        if (!placeholder) {
            const bool shown = cells[i].IsGuessed() || sign;
            ShowCellFace(cell, !shown, sign);
            if (auto* letter = cell.FindChild("Text")) {
                if (engine::Text* text = panel_text::TextOf(letter)) {
                    if (auto* shadow = text->Owner()->GetComponent<engine::Shadow>())
                        shadow->effectDistance = {d, d};
                    text->text = shown ? c : std::u16string();
                }
                if (theTerm->theLastGuessedLetter && c == *theTerm->theLastGuessedLetter)
                    PulseLetter(tweens, *letter);
            }
        }
        if (isInitial) {
            auto delay = static_cast<float>(D + Delays::termLetterRevealing * static_cast<double>(i + 1));
            tweens.ScaleTo(cell, {1, 1},
                           {.time = static_cast<float>(Durations::termLetterRevealing),
                            .delay = delay,
                            .onStart = [this] { OnTermRevealing(); }});
        }
    }

    co_await WaitFor(SecondsToMilliseconds(D));

    switchedTermJustUsed = false;
    // The term may have been replaced during the wait; the letter to clear is the current term's.
    if (theTerm)
        theTerm->theLastGuessedLetter.reset();
    // A replaced term's redraw leaves the keys and the label to the new term's own redraw, whose
    // cells have not appeared yet.
    if (theTerm == drawn) {
        RefreshCategoryUI();
        if (isInitial)
            letterGate.Settled(drawn);
    }
    OpenLetterGate(drawn);
}

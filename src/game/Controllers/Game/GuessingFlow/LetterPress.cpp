#include "engine/Log.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/Model/Keyboard.h"
#include "game/Model/Term.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Sounds.h"

// ---- One press --------------------------------------------------------------------------------

// A press and all that follows from it in the same call (a won or lost term, its points, tokens and
// achievements) are saved as one step.
void GameVC::OnClickedLetter(KeyboardLetter& letter) {
    auto step = PlayerPrefsUtils::SaveTogether();
    if (letter.IsUsed()) {
        engine::Log("Already used");
        OpenLetterGate();
        return;
    }
    if (IsTermLost()) {
        engine::Log("Already game over");
        OpenLetterGate();
        return;
    }
    // Once a term is won, and between terms, presses count for nothing.
    if (!theTerm || theTerm->IsGuessed()) {
        OpenLetterGate();
        return;
    }

    std::u16string value = letter.GetValue();
    bool found = false;
    for (TermLetter& cell : theTerm->GetLetters()) {
        if (!cell.IsGuessed() && cell.GetValue() == value) {
            cell.SetAsGuessed();
            found = true;
        }
    }
    theTerm->theLastGuessedLetter = found ? value : u"";
    RefreshTermUI(false);

    for (KeyboardLetter& key : keyboard->GetLetters()) {
        if (key.GetValue() == value) {
            key.SetAsUsed();
            PlayerPrefsUtils::SaveCurrentTermKeyboardLetters(*keyboard);
            break;
        }
    }
    RefreshKeyboardUI();
    if (found)
        PlayerPrefsUtils::SaveCurrentTermGuessedLetters(*theTerm);

    if (theTerm->IsGuessed())
        OnTermGuessed();
    else if (found)
        OnLetterGuess();
    else
        OnLetterMiss();
}

// ---- Found or missed --------------------------------------------------------------------------

// The kangaroo speaks at every second find (or miss) in a row, and at every one while a single
// error is left.
static bool KangarooSpeaks(int inARow, int errorsCount) {
    return inARow % 2 == 0 || errorsCount == PlayerPrefsUtils::GetErrorsLimit() - 1;
}

void GameVC::OnLetterGuess() {
    errorsInARow = 0;
    ++guessesInARow;
    Sounds::PlaySound(Sounds::goodLetterAudio);
    if (KangarooSpeaks(guessesInARow, errorsCount))
        Sounds::PlayKangarooSound(true);
    OpenLetterGate();
}

void GameVC::OnLetterMiss() {
    ++errorsCount;
    guessesInARow = 0;
    ++errorsInARow;
    RefreshErrorsUI();
    RefreshPointsUI();
    if (IsTermLost()) {
        OnGameOver();
        return;
    }
    Sounds::PlaySound(Sounds::badLetterAudio);
    if (KangarooSpeaks(errorsInARow, errorsCount))
        Sounds::PlayKangarooSound(false);
    OpenLetterGate();
}

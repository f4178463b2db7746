#include "support/Play.h"

#include "game/Model/Keyboard.h"
#include "game/Model/Term.h"
#include "game/PlayerPrefsUtils.h"
#include "support/GameProbe.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace testsupport {

std::vector<std::u16string> HiddenLetters(const testsupport::GameProbe& game) {
    std::vector<std::u16string> letters;
    if (!game.theTerm)
        return letters;
    for (const TermLetter& cell : game.theTerm->GetLetters()) {
        std::u16string value = cell.GetValue();
        if (!cell.HasValue() || Term::IsSpecialTermSign(value) || cell.IsGuessed())
            continue;
        if (std::find(letters.begin(), letters.end(), value) == letters.end())
            letters.push_back(value);
    }
    return letters;
}

std::vector<std::u16string> WrongLetters(const testsupport::GameProbe& game) {
    std::vector<std::u16string> letters;
    for (const KeyboardLetter& key : GameVC::keyboard->GetLetters()) {
        bool inTerm = false;
        for (const TermLetter& cell : game.theTerm->GetLetters())
            inTerm = inTerm || cell.GetValue() == key.GetValue();
        if (!inTerm && !key.IsUsed())
            letters.push_back(key.GetValue());
    }
    return letters;
}

::testing::AssertionResult SavedTermAgrees(const testsupport::GameProbe& game) {
    Term saved = PlayerPrefsUtils::GetCurrentTerm();
    if (saved.GetText() != game.theTerm->GetText())
        return ::testing::AssertionFailure() << "the saved term is another one";
    auto cells = game.theTerm->GetLetters();
    auto savedCells = saved.GetLetters();
    if (cells.size() != savedCells.size())
        return ::testing::AssertionFailure() << "the saved term has other cells";
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].IsGuessed() != savedCells[i].IsGuessed())
            return ::testing::AssertionFailure() << "saved cell " << i << " differs";
    return ::testing::AssertionSuccess();
}

bool WaitForGate(GameHarness& h, int ms) {
    for (int waited = 0; waited <= ms; waited += 16) {
        if (h.Game().keyboardClicksAllowed)
            return true;
        h.Frame();
    }
    return h.Game().keyboardClicksAllowed;
}

void SolveTerm(GameHarness& h) {
    for (const std::u16string& letter : HiddenLetters(h.Game())) {
        ASSERT_TRUE(WaitForGate(h));
        ASSERT_TRUE(h.TapKey(letter));
    }
    ASSERT_TRUE(h.Game().theTerm->IsGuessed());
}

void LoseTerm(GameHarness& h) {
    std::vector<std::u16string> wrong = WrongLetters(h.Game());
    int limit = PlayerPrefsUtils::GetErrorsLimit();
    ASSERT_GE(static_cast<int>(wrong.size()), limit);
    for (int i = h.Game().errorsCount; i < limit; ++i) {
        ASSERT_TRUE(WaitForGate(h));
        ASSERT_TRUE(h.TapKey(wrong[static_cast<size_t>(i)]));
    }
    ASSERT_EQ(h.Game().errorsCount, limit);
}

void ConfirmTermDialog(GameHarness& h) {
    h.Advance(600);
    ASSERT_TRUE(h.Get("TermDialogPanelGO").IsActiveSelf());
    ASSERT_TRUE(h.Tap("TermDialogPanelGO/Container/OK"));
    h.Advance(1100);
}

} // namespace testsupport

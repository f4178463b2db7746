#pragma once

#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace testsupport {

// Letters of the current term not yet found, each once, in the order they first appear.
std::vector<std::u16string> HiddenLetters(const testsupport::GameProbe& game);
// Letters of the current keyboard that the current term does not hold and that are not used yet.
std::vector<std::u16string> WrongLetters(const testsupport::GameProbe& game);

// The saved current term is the term in play: the same text, the same cells guessed.
::testing::AssertionResult SavedTermAgrees(const testsupport::GameProbe& game);

// Waits until the letter gate is open (the term's cells have settled), at most `ms`.
bool WaitForGate(GameHarness& h, int ms = 3000);
// Presses every hidden letter of the term; the term is then won.
void SolveTerm(GameHarness& h);
// Misses until the term is lost.
void LoseTerm(GameHarness& h);
// After a won or lost term: waits for the term dialog, confirms it and waits out the transition.
void ConfirmTermDialog(GameHarness& h);

} // namespace testsupport

#include "game/Controllers/Game/GameVC.h"
#include "game/Model/Term.h"
#include "game/PlayerPrefsUtils.h"

// ---- Won, lost or in play ---------------------------------------------------------------------

bool GameVC::IsTermLost(int errors) {
    return errors >= PlayerPrefsUtils::GetErrorsLimit();
}

bool GameVC::IsTermLost() const {
    return IsTermLost(errorsCount);
}

bool GameVC::IsTermInPlay() const {
    return theTerm && !theTerm->IsGuessed() && !IsTermLost();
}

// ---- The letter gate --------------------------------------------------------------------------

void GameVC::OpenLetterGate() {
    OpenLetterGate(theTerm);
}

void GameVC::OpenLetterGate(const std::shared_ptr<Term>& forTerm) {
    if (letterGate.MayOpen(forTerm, theTerm))
        keyboardClicksAllowed = true;
}

void GameVC::HoldLetterGateForHelp() {
    letterGate.Hold(theTerm);
    keyboardClicksAllowed = false;
}

bool GameVC::ReleaseHelpHold(const std::shared_ptr<Term>& term) {
    return letterGate.Release(term, theTerm);
}

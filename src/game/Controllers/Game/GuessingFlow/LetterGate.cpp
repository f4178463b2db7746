#include "game/Controllers/Game/GuessingFlow/LetterGate.h"

void LetterGate::Settled(const std::shared_ptr<Term>& term) {
    settled = term;
}

void LetterGate::Hold(const std::shared_ptr<Term>& term) {
    if (heldFor != term)
        holds = 0;
    heldFor = term;
    ++holds;
}

bool LetterGate::Release(const std::shared_ptr<Term>& term, const std::shared_ptr<Term>& current) {
    // The player replaced the term during the wait (a switch, a new game): the help is spent and the
    // new term's gate is not its to touch. A term won meanwhile still gets what was paid for.
    if (term != current || heldFor != term)
        return false;
    --holds;
    return true;
}

// A help or a press that ends before the term's cells were first shown leaves the keys to the
// reveal.
bool LetterGate::MayOpen(const std::shared_ptr<Term>& forTerm, const std::shared_ptr<Term>& current) const {
    return forTerm == current && IsSettled(current) && HelpsRunning(current) == 0;
}

int LetterGate::HelpsRunning(const std::shared_ptr<Term>& current) const {
    return current && heldFor == current ? holds : 0;
}

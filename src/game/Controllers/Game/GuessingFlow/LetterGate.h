#pragma once

#include <memory>

class Term;

// What may open the letter gate: only an opening meant for the term in play, once that term's
// reveal has settled, and, while helps run on that term, only the last of them to end. A hold
// belongs to one term; a new term drops it. The gate itself is the controller's
// `keyboardClicksAllowed`.
class LetterGate {
public:
    // The first showing of `term` has settled: its cells are about to pop in.
    void Settled(const std::shared_ptr<Term>& term);
    bool IsSettled(const std::shared_ptr<Term>& current) const { return settled == current; }
    // A help starts on `term`.
    void Hold(const std::shared_ptr<Term>& term);
    // The help started for `term` ends, with `current` in play: true when it may still act (its term
    // was not replaced); then its hold goes.
    bool Release(const std::shared_ptr<Term>& term, const std::shared_ptr<Term>& current);
    // An opening meant for `forTerm` may open the gate now.
    bool MayOpen(const std::shared_ptr<Term>& forTerm, const std::shared_ptr<Term>& current) const;
    // The helps still running on `current`.
    int HelpsRunning(const std::shared_ptr<Term>& current) const;

private:
    std::shared_ptr<Term> settled;
    std::shared_ptr<Term> heldFor;
    int holds = 0;
};

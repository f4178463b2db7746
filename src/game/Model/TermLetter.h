#pragma once

#include "game/Model/Letter.h"

#include <string>
#include <utility>

// One cell of a term. Once found it stays found: a term is replaced, never reset.
class TermLetter : public Letter {
public:
    explicit TermLetter(std::u16string value) : Letter(std::move(value)) {}

    bool IsGuessed() const { return guessed; }
    void SetAsGuessed() { guessed = true; }

private:
    bool guessed = false;
};

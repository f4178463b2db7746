#pragma once

#include "game/Model/KeyboardLetter.h"
#include "game/Model/Language.h"

#include <span>
#include <string>
#include <vector>

// The on-screen keyboard of one language: its alphabet in keyboard order and one key per letter.
class Keyboard {
public:
    explicit Keyboard(Language language);

    Language GetLanguage() const { return language; }
    const std::vector<std::u16string>& GetAlphabet() const { return alphabet; }
    // A span, not the vector: keys may be marked used but never added or removed.
    std::span<KeyboardLetter> GetLetters() { return letters; }
    std::span<const KeyboardLetter> GetLetters() const { return letters; }

    void ResetLetters();

    // A new array on every call, so a caller may change it freely.
    static std::vector<std::u16string> GetAlphabetForLanguage(Language language);

private:
    Language language;
    std::vector<std::u16string> alphabet;
    std::vector<KeyboardLetter> letters;
};

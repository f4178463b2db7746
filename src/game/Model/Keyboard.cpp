#include "game/Model/Keyboard.h"

#include <string_view>

// ---- Keys

Keyboard::Keyboard(Language language) : language(language), alphabet(GetAlphabetForLanguage(language)) {
    letters.reserve(alphabet.size());
    for (const std::u16string& letter : alphabet)
        letters.emplace_back(letter);
}

void Keyboard::ResetLetters() {
    for (KeyboardLetter& letter : letters)
        letter.SetAsNotUsed();
}

// ---- Alphabets

namespace {

constexpr std::u16string_view latin = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::u16string_view german = u"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜß";
// The Serbian Cyrillic alphabet in its standard order.
constexpr std::u16string_view serbian = u"АБВГДЂЕЖЗИЈКЛЉМНЊОПРСТЋУФХЦЧЏШ";

} // namespace

std::vector<std::u16string> Keyboard::GetAlphabetForLanguage(Language language) {
    std::u16string_view letters = latin;
    if (language == Language::serbian)
        letters = serbian;
    else if (language == Language::german)
        letters = german;
    std::vector<std::u16string> alphabet;
    alphabet.reserve(letters.size());
    for (char16_t letter : letters)
        alphabet.emplace_back(1, letter);
    return alphabet;
}

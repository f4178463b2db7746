#pragma once

#include "game/Model/Keyboard.h"
#include "game/Model/Language.h"
#include "game/Model/Term.h"
#include "game/Model/TermCategory.h"
#include "game/Model/TermLetter.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The controller of the game screen. Its members are defined across several files by concern.
class GameVC {
public:
    // ---- Term layout
    // Rows of the term's upper-cased text; only for a term whose words all fit a row.
    static std::vector<std::u16string> CreateTermRows(const Term& term);
    static std::vector<TermLetter> CreateTermLetters(const std::vector<std::u16string>& termRows);

    // ---- Languages and categories
    static std::u16string GetLanguageCode(Language language);
    static std::u16string GetLanguageTranslation(Language language);
    static int GetMinimumNumberOfCategoriesPerLanguage(Language language);
    static std::vector<TermCategory> GetAllCategories();
    static std::u16string GetCategoryTranslation(TermCategory category);
    static std::vector<TermCategory> GetNotExcludedAndNotEmptyCategories(Language language);

    // ---- The current keyboard: its language is the language of play. Made at start-up and replaced
    // on every language change; never null once set.
    static std::unique_ptr<Keyboard> keyboard;

private:
    static std::u16string RemoveLastCharIfSpace(std::u16string text);
    static std::vector<TermLetter> AddTermWord(std::u16string_view word, std::vector<TermLetter> termLetters);
    static std::vector<TermLetter> AddEmptyTermField(int count, std::vector<TermLetter> termLetters);
};

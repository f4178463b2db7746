#pragma once

#include "game/Model/Language.h"
#include "game/Model/TermCategory.h"

#include <string>
#include <vector>

// The small operations over languages and categories that the catalogue, the texts, the sounds and
// the panels share.
struct LanguagesAndCategories {
    // "EN", "RS", "PH", "DE": the code in the names of flags and voice clips.
    static std::u16string GetLanguageCode(Language language);
    // The language's own name, as its tile shows it.
    static std::u16string GetLanguageTranslation(Language language);
    // How many categories must stay included in the language.
    static int GetMinimumNumberOfCategoriesPerLanguage(Language language);
    // Every category in value order.
    static std::vector<TermCategory> GetAllCategories();
};

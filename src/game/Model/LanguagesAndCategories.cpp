#include "game/Model/LanguagesAndCategories.h"

// ---- Languages

std::u16string LanguagesAndCategories::GetLanguageCode(Language language) {
    switch (language) {
    case Language::english:
        return u"EN";
    case Language::serbian:
        return u"RS";
    case Language::filipino:
        return u"PH";
    case Language::german:
        return u"DE";
    }
    return u"";
}

std::u16string LanguagesAndCategories::GetLanguageTranslation(Language language) {
    switch (language) {
    case Language::serbian:
        return u" Српски ";
    case Language::filipino:
        return u"Pilipino";
    case Language::german:
        return u"Deutsch";
    case Language::english:
        break;
    }
    return u"English";
}

// ---- Categories

int LanguagesAndCategories::GetMinimumNumberOfCategoriesPerLanguage(Language language) {
    switch (language) {
    case Language::filipino:
        return 8;
    case Language::german:
        return 5;
    default:
        return 10;
    }
}

std::vector<TermCategory> LanguagesAndCategories::GetAllCategories() {
    std::vector<TermCategory> categories;
    for (int value = static_cast<int>(TermCategory::adjective);
         value <= static_cast<int>(TermCategory::eventHistorical); ++value)
        categories.push_back(static_cast<TermCategory>(value));
    return categories;
}

#include "game/Controllers/Game/GameVC.h"
#include "game/DB/DB.h"
#include "game/Model/TermLayout.h"
#include "game/Translations/Translations.h"

// The controller's static operations are the model's, the catalogue's and the texts' own.

std::vector<std::u16string> GameVC::CreateTermRows(const Term& term) {
    return TermLayout::CreateTermRows(term);
}

std::vector<TermLetter> GameVC::CreateTermLetters(const std::vector<std::u16string>& termRows) {
    return TermLayout::CreateTermLetters(termRows);
}

std::u16string GameVC::GetCategoryTranslation(TermCategory category) {
    return Translations::GetCategoryTranslation(category);
}

std::vector<TermCategory> GameVC::GetNotExcludedAndNotEmptyCategories(Language language) {
    return TermsDB::GetNotExcludedAndNotEmptyCategories(language);
}

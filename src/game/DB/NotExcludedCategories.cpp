#include "game/DB/DB.h"
#include "game/Model/LanguagesAndCategories.h"
#include "game/PlayerPrefsUtils.h"

// The categories the player can still play in `language`: kept by the category toggle above the
// language's minimum.
std::vector<TermCategory> TermsDB::GetNotExcludedAndNotEmptyCategories(Language language) {
    const std::vector<std::u16string> excluded = PlayerPrefsUtils::GetExcludedCategories();
    std::vector<TermCategory> categories;
    for (TermCategory category : LanguagesAndCategories::GetAllCategories()) {
        if (PlayerPrefsUtils::IsExcludedCategory(category, &excluded))
            continue;
        if (!TermsDB::GetTermsByLanguage(language, std::vector<TermCategory>{category}).empty())
            categories.push_back(category);
    }
    return categories;
}

#include "game/Translations/TextPieces.h"

#include "engine/Text/Unicode.h"
#include "game/Model/LanguagesAndCategories.h"
#include "game/PlayerPrefsUtils.h"

#include <string>

namespace TextPieces {

std::u16string Number(int value) {
    return engine::ToUtf16(std::to_string(value));
}

std::u16string ErrorsLimit() {
    return Number(PlayerPrefsUtils::GetErrorsLimit());
}

std::u16string ErrorsLimitMinusOne() {
    return Number(PlayerPrefsUtils::GetErrorsLimit() - 1);
}

std::u16string MinimumCategories(Language language) {
    return Number(LanguagesAndCategories::GetMinimumNumberOfCategoriesPerLanguage(language));
}

} // namespace TextPieces

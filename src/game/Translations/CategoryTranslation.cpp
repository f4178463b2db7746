#include "game/Model/EnumNames.h"
#include "game/Translations/Translations.h"

std::u16string Translations::GetCategoryTranslation(TermCategory category) {
    const auto key = Translations::FindKey(EnumName(category));
    return key ? Translations::Get(*key) : u"";
}

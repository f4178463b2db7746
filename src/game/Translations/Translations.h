#pragma once

#include "game/Model/Language.h"
#include "game/Model/TermCategory.h"
#include "game/Translations/TranslationKey.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The fixed texts of the interface in the four languages. Composed texts are built at every call, so
// they always state the current errors limit and the tuning values.
struct Translations {
    using TranslationKey = ::TranslationKey;
    // The caller's insertions by index; a missing one reads as "".
    using InterpolationStrings = std::vector<std::u16string>;

    // Without a language, the text follows the current keyboard's language.
    static std::u16string Get(TranslationKey key, const InterpolationStrings& interpolationStrings = {},
                              std::optional<Language> language = std::nullopt);

    static std::u16string GetEnglishTranslation(TranslationKey key,
                                                const InterpolationStrings& interpolationStrings);
    static std::u16string GetSerbianTranslation(TranslationKey key,
                                                const InterpolationStrings& interpolationStrings);
    static std::u16string GetFilipinoTranslation(TranslationKey key,
                                                 const InterpolationStrings& interpolationStrings);
    static std::u16string GetGermanTranslation(TranslationKey key,
                                               const InterpolationStrings& interpolationStrings);

    static std::u16string GetInterpolationString(int index, const InterpolationStrings& interpolationStrings);

    // The category's name in the keyboard language.
    static std::u16string GetCategoryTranslation(TermCategory category);

    // The key named after a category, a category followed by "Explanation", or an achievement.
    static std::optional<TranslationKey> FindKey(std::string_view name);

    // The address at which players reach us, named by the rules text; a setting of the game.
    static void SetContactAddress(std::u16string address);
    static const std::u16string& GetContactAddress();
};

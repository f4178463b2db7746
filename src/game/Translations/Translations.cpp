#include "game/Translations/Translations.h"

#include "game/Model/AchievementType.h"
#include "game/Model/CurrentKeyboard.h"
#include "game/Model/EnumNames.h"
#include "game/Model/Keyboard.h"
#include "game/Model/TermCategory.h"

#include <string>
#include <utility>

// ---- Lookup

std::u16string Translations::Get(TranslationKey key, const InterpolationStrings& interpolationStrings,
                                 std::optional<Language> language) {
    // Before the controller has made a keyboard there is no language of play yet.
    const Language chosen = language                    ? *language
                            : CurrentKeyboard::keyboard ? CurrentKeyboard::keyboard->GetLanguage()
                                                        : Language::english;
    switch (chosen) {
    case Language::serbian:
        return GetSerbianTranslation(key, interpolationStrings);
    case Language::filipino:
        return GetFilipinoTranslation(key, interpolationStrings);
    case Language::german:
        return GetGermanTranslation(key, interpolationStrings);
    case Language::english:
        break;
    }
    return GetEnglishTranslation(key, interpolationStrings);
}

std::u16string Translations::GetInterpolationString(int index,
                                                    const InterpolationStrings& interpolationStrings) {
    if (index < 0 || static_cast<size_t>(index) >= interpolationStrings.size())
        return u"";
    return interpolationStrings[static_cast<size_t>(index)];
}

// ---- Keys by name

namespace {

constexpr int ToInt(TranslationKey key) {
    return static_cast<int>(key);
}

constexpr std::string_view explanationSuffix = "Explanation";

// The key blocks named after other enumerations must stay as long as those enumerations.
static_assert(ToInt(TranslationKey::adjectiveExplanation) == EnumNames<TermCategory>::names.size());
static_assert(ToInt(TranslationKey::tokensTitle) == 2 * EnumNames<TermCategory>::names.size());
static_assert(ToInt(TranslationKey::termGuessWithoutError) - ToInt(TranslationKey::totalTermWins5) + 1 ==
              EnumNames<AchievementType>::names.size());

// The achievement keys keep the achievements' order, except that the error-free guess closes the block.
std::optional<TranslationKey> FindAchievementKey(std::string_view name) {
    const auto& names = EnumNames<AchievementType>::names;
    const std::string_view last = EnumName(AchievementType::termGuessWithoutError);
    if (name == last)
        return TranslationKey::termGuessWithoutError;
    int offset = 0;
    for (const std::string_view candidate : names) {
        if (candidate == last)
            continue;
        if (candidate == name)
            return static_cast<TranslationKey>(ToInt(TranslationKey::totalTermWins5) + offset);
        ++offset;
    }
    return std::nullopt;
}

} // namespace

std::optional<TranslationKey> Translations::FindKey(std::string_view name) {
    const auto& categories = EnumNames<TermCategory>::names;
    for (size_t i = 0; i < categories.size(); ++i) {
        const int index = static_cast<int>(i);
        if (name == categories[i])
            return static_cast<TranslationKey>(ToInt(TranslationKey::adjective) + index);
        if (name.size() == categories[i].size() + explanationSuffix.size() &&
            name.starts_with(categories[i]) && name.ends_with(explanationSuffix))
            return static_cast<TranslationKey>(ToInt(TranslationKey::adjectiveExplanation) + index);
    }
    return FindAchievementKey(name);
}

// ---- Contact address

namespace {
std::u16string& ContactAddress() {
    static std::u16string address;
    return address;
}
} // namespace

void Translations::SetContactAddress(std::u16string address) {
    ContactAddress() = std::move(address);
}

const std::u16string& Translations::GetContactAddress() {
    return ContactAddress();
}

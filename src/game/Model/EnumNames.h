#pragma once

#include "game/Model/AchievementType.h"
#include "game/Model/Language.h"
#include "game/Model/TermCategory.h"
#include "game/Model/TokenHelp.h"
#include "game/Model/TulvarApp.h"

#include <array>
#include <optional>
#include <string_view>

// The names of the shared enumerations belong to the saved format: one table per enumeration, in
// value order (value i is names[i]), read by the name helpers below and by whoever lists them.
template <class E> struct EnumNames;

template <> struct EnumNames<Language> {
    static constexpr std::array<std::string_view, 4> names = {"english", "serbian", "filipino", "german"};
};

template <> struct EnumNames<TermCategory> {
    static constexpr std::array<std::string_view, 30> names = {
        "adjective", "idiom",      "proverb",      "quote",      "tvHost",
        "movie",     "series",     "actor",        "actress",    "fictionalCharacter",
        "song",      "singerMale", "singerFemale", "band",       "book",
        "writer",    "artist",     "fashionBrand", "athlete",    "coach",
        "capitalEU", "capitalUS",  "capitalWorld", "landmark",   "geography",
        "dog",       "car",        "eventSport",   "eventMusic", "eventHistorical"};
};

template <> struct EnumNames<TokenHelp> {
    static constexpr std::array<std::string_view, 4> names = {"extraLetter", "switchTerm", "extraLife",
                                                              "rewardedAd"};
};

template <> struct EnumNames<AchievementType> {
    static constexpr std::array<std::string_view, 20> names = {
        "totalTermWins5",   "totalTermWins50",  "totalTermWins500",  "totalTermWins1000",
        "termWinsInARow2",  "termWinsInARow3",  "termWinsInARow4",   "termWinsInARow5",
        "termWinsInARow6",  "termWinsInARow7",  "termWinsInARow8",   "termWinsInARow9",
        "termWinsInARow20", "termWinsInARow50", "termWinsInARow100", "termGuessWithoutError",
        "totalGameWins1",   "totalGameWins5",   "totalGameWins50",   "totalGameWins100"};
};

template <> struct EnumNames<TulvarApp> {
    static constexpr std::array<std::string_view, 2> names = {"moplesh", "zintaro"};
};

// "" for a value outside the enumeration.
template <class E> constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<size_t>(value);
    return index < EnumNames<E>::names.size() ? EnumNames<E>::names[index] : std::string_view();
}

// Exact and case-sensitive, as the names were stored.
template <class E> constexpr std::optional<E> TryParseEnum(std::string_view name) {
    for (size_t i = 0; i < EnumNames<E>::names.size(); ++i)
        if (EnumNames<E>::names[i] == name)
            return static_cast<E>(i);
    return std::nullopt;
}

// A name that does not parse gives the first value.
template <class E> constexpr E ParseEnum(std::string_view name) {
    return TryParseEnum<E>(name).value_or(E{});
}

// ASCII case-insensitive equality; the names are ASCII.
constexpr bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

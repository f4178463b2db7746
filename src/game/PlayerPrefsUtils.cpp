#include "game/PlayerPrefsUtils.h"

#include "engine/Log.h"
#include "engine/Store/KeyValueStore.h"
#include "engine/Text/Unicode.h"
#include "game/Model/Constants.h"
#include "game/Model/Keyboard.h"
#include "game/Model/Term.h"

#include <algorithm>
#include <climits>
#include <map>

namespace {

// ---- Keys -------------------------------------------------------------------------------------

engine::KeyValueStore* store = nullptr;

std::string Key(PlayerPrefsKey key) {
    return PlayerPrefsUtils::keyPrefix + std::string(EnumName(key));
}

// Names are ASCII, so their UTF-16 form compares directly with the game's texts.
template <class E> std::u16string Name(E value) {
    return engine::ToUtf16(EnumName(value));
}

// ---- Store access -----------------------------------------------------------------------------

// An absent key, or one that holds an int, reads as `defaultValue`.
std::string ReadUtf8(const std::string& key, std::string_view defaultValue = "") {
    return store ? store->GetString(key, defaultValue) : std::string(defaultValue);
}

std::u16string ReadString(const std::string& key) {
    return engine::ToUtf16(ReadUtf8(key));
}

template <class E> E ReadEnum(PlayerPrefsKey key) {
    return ParseEnum<E>(ReadUtf8(Key(key)));
}

void WriteString(const std::string& key, std::u16string_view value) {
    if (store)
        store->SetString(key, engine::ToUtf8(value));
}

int ReadInt(const std::string& key, int defaultValue) {
    return store ? store->GetInt(key, defaultValue) : defaultValue;
}

void WriteInt(const std::string& key, int value) {
    if (store)
        store->SetInt(key, value);
}

bool ReadFlag(PlayerPrefsKey key) {
    return ReadUtf8(Key(key)) == "1";
}

// The two sound settings are on unless switched off explicitly, so an absent key means on.
bool ReadOnUnlessOff(PlayerPrefsKey key) {
    return ReadUtf8(Key(key), "1") != "0";
}

void WriteFlag(PlayerPrefsKey key, bool value) {
    WriteString(Key(key), value ? u"1" : u"0");
}

// A store edited elsewhere may hold a value at the int limits; stop there rather than overflow.
int AddWithinLimits(int value, int count) {
    long long sum = static_cast<long long>(value) + count;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// A number edited elsewhere, or left by an older version, may lie outside what the game ever writes:
// it reads as `value`, with a log line naming it. The line is not repeated while the same stored
// value keeps being read.
int Checked(PlayerPrefsKey key, int stored, int value) {
    static std::map<PlayerPrefsKey, int> reported; // per key, the stored value last logged
    if (value == stored) {
        reported.erase(key);
        return value;
    }
    auto [at, isNew] = reported.try_emplace(key, stored);
    if (isNew || at->second != stored)
        engine::Log("Saved " + std::string(EnumName(key)) + " " + std::to_string(stored) +
                    " is out of range; read as " + std::to_string(value));
    at->second = stored;
    return value;
}

int ReadWithin(PlayerPrefsKey key, int defaultValue, int low, int high) {
    int stored = ReadInt(Key(key), defaultValue);
    return Checked(key, stored, std::clamp(stored, low, high));
}

void Increment(PlayerPrefsKey key) {
    WriteInt(Key(key), AddWithinLimits(ReadInt(Key(key), 0), 1));
}

// ---- Lists ------------------------------------------------------------------------------------

// Every piece is an entry, an empty one too; only the empty string is the empty list.
std::vector<std::u16string> Split(std::u16string_view text) {
    std::vector<std::u16string> entries;
    if (text.empty())
        return entries;
    size_t start = 0;
    while (true) {
        size_t end = text.find(PlayerPrefsUtils::separator, start);
        if (end == std::u16string_view::npos) {
            entries.emplace_back(text.substr(start));
            return entries;
        }
        entries.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::u16string Join(const std::vector<std::u16string>& entries) {
    std::u16string text;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0)
            text += PlayerPrefsUtils::separator;
        text += entries[i];
    }
    return text;
}

std::vector<std::u16string> ReadList(const std::string& key) {
    return Split(ReadString(key));
}

void WriteList(const std::string& key, const std::vector<std::u16string>& entries) {
    WriteString(key, Join(entries));
}

bool Contains(const std::vector<std::u16string>& entries, std::u16string_view entry) {
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

// ---- Flag strings -----------------------------------------------------------------------------

template <typename Letters> std::u16string FlagString(const Letters& letters, auto isSet) {
    std::u16string flags;
    flags.reserve(letters.size());
    for (const auto& letter : letters)
        flags += isSet(letter) ? u'1' : u'0';
    return flags;
}

// A string of another length belongs to another term or keyboard and restores nothing.
template <typename Letters> void RestoreFlags(std::u16string_view flags, Letters letters, auto set) {
    if (flags.empty() || flags.size() != letters.size())
        return;
    for (size_t i = 0; i < flags.size(); ++i)
        if (flags[i] == u'1')
            set(letters[i]);
}

} // namespace

// ---- Store binding ----------------------------------------------------------------------------

void PlayerPrefsUtils::SetStore(engine::KeyValueStore* newStore) {
    store = newStore;
}

engine::KeyValueStore* PlayerPrefsUtils::GetStore() {
    return store;
}

PlayerPrefsUtils::Step PlayerPrefsUtils::SaveTogether() {
    return Step(store);
}

// ---- Settings ---------------------------------------------------------------------------------

void PlayerPrefsUtils::SetLanguage(Language language) {
    WriteString(Key(PlayerPrefsKey::languageSettings), Name(language));
}

Language PlayerPrefsUtils::GetLanguage() {
    return ReadEnum<Language>(PlayerPrefsKey::languageSettings);
}

void PlayerPrefsUtils::SetSoundSettings(bool on) {
    WriteFlag(PlayerPrefsKey::soundSettings, on);
}

bool PlayerPrefsUtils::ShouldPlaySounds() {
    return ReadOnUnlessOff(PlayerPrefsKey::soundSettings);
}

void PlayerPrefsUtils::SetKangarooSoundSettings(bool on) {
    WriteFlag(PlayerPrefsKey::kangarooSoundSettings, on);
}

bool PlayerPrefsUtils::ShouldPlayKangarooSounds() {
    return ReadOnUnlessOff(PlayerPrefsKey::kangarooSoundSettings);
}

void PlayerPrefsUtils::SetErrorsLimit(int value) {
    WriteInt(Key(PlayerPrefsKey::errorsLimit), value);
}

// Only 4 and 5 are limits the game offers; anything else reads as the default.
int PlayerPrefsUtils::GetErrorsLimit() {
    int stored = ReadInt(Key(PlayerPrefsKey::errorsLimit), Constants::defaultErrorsLimit);
    bool offered = stored == 4 || stored == 5;
    return Checked(PlayerPrefsKey::errorsLimit, stored, offered ? stored : Constants::defaultErrorsLimit);
}

// ---- Tokens -----------------------------------------------------------------------------------

void PlayerPrefsUtils::IncrementTokensCount(int count) {
    WriteInt(Key(PlayerPrefsKey::numberOfTokens), AddWithinLimits(GetNumberOfTokens(), count));
}

int PlayerPrefsUtils::GetNumberOfTokens() {
    return ReadInt(Key(PlayerPrefsKey::numberOfTokens), 0);
}

// ---- Latest terms -----------------------------------------------------------------------------

void PlayerPrefsUtils::AddTermToLatest(const Term& newTerm) {
    std::vector<std::u16string> latest = GetLatestTerms();
    if (latest.size() >= static_cast<size_t>(numberOfLatestTermsToTrack))
        latest.erase(latest.begin());
    latest.push_back(newTerm.GetText());
    WriteList(Key(PlayerPrefsKey::latestTerms), latest);
}

std::vector<std::u16string> PlayerPrefsUtils::GetLatestTerms() {
    return ReadList(Key(PlayerPrefsKey::latestTerms));
}

bool PlayerPrefsUtils::IsInTheLatestTerms(const Term& term) {
    return Contains(GetLatestTerms(), term.GetText());
}

// ---- Statistics -------------------------------------------------------------------------------

void PlayerPrefsUtils::IncrementTermsPlayedCount() {
    Increment(PlayerPrefsKey::termsPlayed);
}
void PlayerPrefsUtils::IncrementTermsWonCount() {
    Increment(PlayerPrefsKey::termsWon);
}
void PlayerPrefsUtils::IncrementTermsWonInARowCount() {
    Increment(PlayerPrefsKey::termsWonInARow);
}
void PlayerPrefsUtils::IncrementGamesWonCount() {
    Increment(PlayerPrefsKey::gamesWon);
}
int PlayerPrefsUtils::GetTermsPlayedCount() {
    return ReadInt(Key(PlayerPrefsKey::termsPlayed), 0);
}
int PlayerPrefsUtils::GetTermsWonCount() {
    return ReadInt(Key(PlayerPrefsKey::termsWon), 0);
}
int PlayerPrefsUtils::GetTermsWonInARowCount() {
    return ReadInt(Key(PlayerPrefsKey::termsWonInARow), 0);
}
int PlayerPrefsUtils::GetGamesWonCount() {
    return ReadInt(Key(PlayerPrefsKey::gamesWon), 0);
}
void PlayerPrefsUtils::ResetTermsWonInARowCount() {
    WriteInt(Key(PlayerPrefsKey::termsWonInARow), 0);
}

// ---- Achievements -----------------------------------------------------------------------------

void PlayerPrefsUtils::AddAchievementToWon(AchievementType achievement) {
    WriteString(Key(PlayerPrefsKey::achievmentsWon),
                GetAchievementsWon() + Name(achievement) + static_cast<char16_t>(separator));
}

std::u16string PlayerPrefsUtils::GetAchievementsWon() {
    return ReadString(Key(PlayerPrefsKey::achievmentsWon));
}

// A plain substring test: a saved longer name also marks the shorter name it begins with.
bool PlayerPrefsUtils::IsAchievementWon(AchievementType achievement) {
    return GetAchievementsWon().find(Name(achievement)) != std::u16string::npos;
}

// ---- Rating answer ----------------------------------------------------------------------------

void PlayerPrefsUtils::RememberUserAnswerToRateApp(bool accepted) {
    WriteFlag(accepted ? PlayerPrefsKey::saidYesToRateApp : PlayerPrefsKey::saidNoToRateApp, true);
}

bool PlayerPrefsUtils::UserSaidYesToRateApp() {
    return ReadFlag(PlayerPrefsKey::saidYesToRateApp);
}
bool PlayerPrefsUtils::UserSaidNoToRateApp() {
    return ReadFlag(PlayerPrefsKey::saidNoToRateApp);
}
bool PlayerPrefsUtils::WasUserAskedToRateApp() {
    return UserSaidYesToRateApp() || UserSaidNoToRateApp();
}

// ---- Excluded categories ----------------------------------------------------------------------

std::string PlayerPrefsUtils::GetExcludedCategoriesKey() {
    return Key(PlayerPrefsKey::excludedCategories) + "." + std::string(EnumName(GetLanguage()));
}

std::vector<std::u16string> PlayerPrefsUtils::GetExcludedCategories() {
    return ReadList(GetExcludedCategoriesKey());
}

bool PlayerPrefsUtils::IsExcludedCategory(TermCategory category,
                                          const std::vector<std::u16string>* excludedCategories) {
    if (excludedCategories)
        return Contains(*excludedCategories, Name(category));
    return Contains(GetExcludedCategories(), Name(category));
}

void PlayerPrefsUtils::AddCategoryToExcluded(TermCategory category) {
    std::string key = GetExcludedCategoriesKey();
    std::vector<std::u16string> excluded = ReadList(key);
    excluded.emplace_back(Name(category));
    WriteList(key, excluded);
}

void PlayerPrefsUtils::RemoveCategoryFromExcluded(TermCategory category) {
    std::string key = GetExcludedCategoriesKey();
    std::vector<std::u16string> excluded = ReadList(key);
    std::erase(excluded, Name(category));
    WriteList(key, excluded);
}

// ---- The saved game ---------------------------------------------------------------------------

void PlayerPrefsUtils::SetGameInProgressValue(bool inProgress) {
    WriteFlag(PlayerPrefsKey::gameInProgress, inProgress);
}

bool PlayerPrefsUtils::IsGameInProgress() {
    return ReadFlag(PlayerPrefsKey::gameInProgress);
}

void PlayerPrefsUtils::SetPointsCount(int count) {
    WriteInt(Key(PlayerPrefsKey::pointsCount), count);
}
int PlayerPrefsUtils::GetPointsCount() {
    return ReadWithin(PlayerPrefsKey::pointsCount, 0, 0, Constants::guessesNeededForTheWin);
}
void PlayerPrefsUtils::SetErrorsCount(int count) {
    WriteInt(Key(PlayerPrefsKey::errorsCount), count);
}
int PlayerPrefsUtils::GetErrorsCount() {
    return ReadWithin(PlayerPrefsKey::errorsCount, 0, 0, GetErrorsLimit());
}

void PlayerPrefsUtils::SetExtraLetterIsUsedForThisTerm(bool used) {
    WriteFlag(PlayerPrefsKey::extraLetterIsUsedForThisTerm, used);
}

bool PlayerPrefsUtils::IsExtraLetterIsUsedForThisTerm() {
    return ReadFlag(PlayerPrefsKey::extraLetterIsUsedForThisTerm);
}

void PlayerPrefsUtils::SetSwitchedTermIsUsedForThisGame(bool used) {
    WriteFlag(PlayerPrefsKey::switchedTermIsUsedForThisGame, used);
}

bool PlayerPrefsUtils::IsSwitchedTermIsUsedForThisGame() {
    return ReadFlag(PlayerPrefsKey::switchedTermIsUsedForThisGame);
}

void PlayerPrefsUtils::SetExtraLifeIsUsedForThisTerm(bool used) {
    WriteFlag(PlayerPrefsKey::extraLifeIsUsedForThisTerm, used);
}

bool PlayerPrefsUtils::IsExtraLifeIsUsedForThisTerm() {
    return ReadFlag(PlayerPrefsKey::extraLifeIsUsedForThisTerm);
}

void PlayerPrefsUtils::SetExtraLetterIsPendingForThisTerm(bool pending) {
    WriteFlag(PlayerPrefsKey::extraLetterIsPendingForThisTerm, pending);
}

bool PlayerPrefsUtils::IsExtraLetterIsPendingForThisTerm() {
    return ReadFlag(PlayerPrefsKey::extraLetterIsPendingForThisTerm);
}

void PlayerPrefsUtils::SetExtraLifeIsPendingForThisTerm(bool pending) {
    WriteFlag(PlayerPrefsKey::extraLifeIsPendingForThisTerm, pending);
}

bool PlayerPrefsUtils::IsExtraLifeIsPendingForThisTerm() {
    return ReadFlag(PlayerPrefsKey::extraLifeIsPendingForThisTerm);
}

void PlayerPrefsUtils::SaveCategoriesUsedInThisGame(const std::vector<TermCategory>& categories) {
    std::vector<std::u16string> names;
    names.reserve(categories.size());
    for (TermCategory category : categories)
        names.emplace_back(Name(category));
    WriteList(Key(PlayerPrefsKey::categoriesUsedInThisGame), names);
}

std::vector<TermCategory> PlayerPrefsUtils::GetCategoriesUsedInThisGame() {
    std::vector<TermCategory> categories;
    for (const std::u16string& name : ReadList(Key(PlayerPrefsKey::categoriesUsedInThisGame)))
        if (!name.empty())
            categories.push_back(ParseEnum<TermCategory>(engine::ToUtf8(name)));
    return categories;
}

void PlayerPrefsUtils::SaveCurrentTerm(const Term& term) {
    WriteString(Key(PlayerPrefsKey::currentTermCategory), Name(term.GetCategory()));
    WriteString(Key(PlayerPrefsKey::currentTermText), term.GetText());
    WriteString(Key(PlayerPrefsKey::currentTermDetails), term.GetDetails());
    SaveCurrentTermGuessedLetters(term);
}

void PlayerPrefsUtils::SaveCurrentTermGuessedLetters(const Term& term) {
    WriteString(Key(PlayerPrefsKey::currentTermGuessedLetters),
                FlagString(term.GetLetters(), [](const TermLetter& cell) { return cell.IsGuessed(); }));
}

Term PlayerPrefsUtils::GetCurrentTerm() {
    Term term(ReadEnum<TermCategory>(PlayerPrefsKey::currentTermCategory),
              ReadString(Key(PlayerPrefsKey::currentTermText)),
              ReadString(Key(PlayerPrefsKey::currentTermDetails)));
    RestoreFlags(ReadString(Key(PlayerPrefsKey::currentTermGuessedLetters)), term.GetLetters(),
                 [](TermLetter& cell) { cell.SetAsGuessed(); });
    return term;
}

void PlayerPrefsUtils::SaveCurrentTermKeyboardLetters(const Keyboard& keyboard) {
    WriteString(Key(PlayerPrefsKey::currentTermKeyboardLetters),
                FlagString(keyboard.GetLetters(), [](const KeyboardLetter& key) { return key.IsUsed(); }));
}

Keyboard& PlayerPrefsUtils::SetCurrentTermKeyboardLetters(Keyboard& keyboard) {
    RestoreFlags(ReadString(Key(PlayerPrefsKey::currentTermKeyboardLetters)), keyboard.GetLetters(),
                 [](KeyboardLetter& key) { key.SetAsUsed(); });
    return keyboard;
}

// ---- Other games ------------------------------------------------------------------------------

void PlayerPrefsUtils::SetGameAsAdvertised(TulvarApp app) {
    WriteInt(Key(PlayerPrefsKey::tulvarApp_) + std::string(EnumName(app)), 1);
}

bool PlayerPrefsUtils::IsGameAdvertised(TulvarApp app) {
    return ReadInt(Key(PlayerPrefsKey::tulvarApp_) + std::string(EnumName(app)), 0) == 1;
}

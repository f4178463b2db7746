#pragma once

#include "engine/Store/KeyValueStore.h"
#include "game/Model/AchievementType.h"
#include "game/Model/EnumNames.h"
#include "game/Model/Language.h"
#include "game/Model/TermCategory.h"
#include "game/Model/TulvarApp.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class Keyboard;
class Term;

// The names of the saved values; only the names reach the store, never the numbers.
enum class PlayerPrefsKey {
    languageSettings,
    soundSettings,
    kangarooSoundSettings,
    latestTerms,
    termsPlayed,
    termsWon,
    termsWonInARow,
    gamesWon,
    numberOfTokens,
    achievmentsWon,
    saidYesToRateApp,
    saidNoToRateApp,
    excludedCategories,
    errorsLimit,
    gameInProgress,
    pointsCount,
    errorsCount,
    extraLetterIsUsedForThisTerm,
    switchedTermIsUsedForThisGame,
    extraLifeIsUsedForThisTerm,
    extraLetterIsPendingForThisTerm,
    extraLifeIsPendingForThisTerm,
    categoriesUsedInThisGame,
    currentTermCategory,
    currentTermText,
    currentTermDetails,
    currentTermGuessedLetters,
    currentTermKeyboardLetters,
    tulvarApp_,
};

template <> struct EnumNames<PlayerPrefsKey> {
    static constexpr std::array<std::string_view, 29> names = {
        "languageSettings",
        "soundSettings",
        "kangarooSoundSettings",
        "latestTerms",
        "termsPlayed",
        "termsWon",
        "termsWonInARow",
        "gamesWon",
        "numberOfTokens",
        "achievmentsWon",
        "saidYesToRateApp",
        "saidNoToRateApp",
        "excludedCategories",
        "errorsLimit",
        "gameInProgress",
        "pointsCount",
        "errorsCount",
        "extraLetterIsUsedForThisTerm",
        "switchedTermIsUsedForThisGame",
        "extraLifeIsUsedForThisTerm",
        "extraLetterIsPendingForThisTerm",
        "extraLifeIsPendingForThisTerm",
        "categoriesUsedInThisGame",
        "currentTermCategory",
        "currentTermText",
        "currentTermDetails",
        "currentTermGuessedLetters",
        "currentTermKeyboardLetters",
        "tulvarApp_",
    };
};

// Everything kept between runs. Nothing is cached here: every read goes to the store and every change
// is written in the same call, so the store's content is the state. Main thread only.
// Numbers that the game keeps in a range (the errors limit, the saved points and errors) read within
// it whatever the store holds.
struct PlayerPrefsUtils {
    static inline const std::string keyPrefix = "HANGMAN.";
    static constexpr int numberOfLatestTermsToTrack = 100;
    static constexpr char separator = ';';

    // The store every operation uses; bound once by the controller at creation (and by tests).
    // Unbound, reads give their defaults and writes are dropped.
    static void SetStore(engine::KeyValueStore* store);
    static engine::KeyValueStore* GetStore();
    // One step of the game: the values it writes while this scope lives commit together when the
    // outermost such scope ends, so a restart finds the state as of the last completed step.
    using Step = engine::KeyValueStore::Transaction;
    [[nodiscard]] static Step SaveTogether();

    // Settings
    static void SetLanguage(Language language);
    static Language GetLanguage();
    static void SetSoundSettings(bool on);
    static bool ShouldPlaySounds();
    static void SetKangarooSoundSettings(bool on);
    static bool ShouldPlayKangarooSounds();
    static void SetErrorsLimit(int value);
    static int GetErrorsLimit();

    // Tokens
    static void IncrementTokensCount(int count);
    static int GetNumberOfTokens();

    // Latest terms
    static void AddTermToLatest(const Term& newTerm);
    static std::vector<std::u16string> GetLatestTerms();
    static bool IsInTheLatestTerms(const Term& term);

    // Statistics
    static void IncrementTermsPlayedCount();
    static void IncrementTermsWonCount();
    static void IncrementTermsWonInARowCount();
    static void IncrementGamesWonCount();
    static int GetTermsPlayedCount();
    static int GetTermsWonCount();
    static int GetTermsWonInARowCount();
    static int GetGamesWonCount();
    static void ResetTermsWonInARowCount();

    // Achievements
    static void AddAchievementToWon(AchievementType achievement);
    static std::u16string GetAchievementsWon();
    static bool IsAchievementWon(AchievementType achievement);

    // Rating answer
    static void RememberUserAnswerToRateApp(bool accepted);
    static bool UserSaidYesToRateApp();
    static bool UserSaidNoToRateApp();
    static bool WasUserAskedToRateApp();

    // Excluded categories, one list per saved language
    static std::string GetExcludedCategoriesKey();
    static std::vector<std::u16string> GetExcludedCategories();
    // `excludedCategories` null reads the saved language's list now.
    static bool IsExcludedCategory(TermCategory category,
                                   const std::vector<std::u16string>* excludedCategories = nullptr);
    static void AddCategoryToExcluded(TermCategory category);
    static void RemoveCategoryFromExcluded(TermCategory category);

    // The saved game
    static void SetGameInProgressValue(bool inProgress);
    static bool IsGameInProgress();
    static void SetPointsCount(int count);
    static int GetPointsCount();
    static void SetErrorsCount(int count);
    static int GetErrorsCount();
    static void SetExtraLetterIsUsedForThisTerm(bool used);
    static bool IsExtraLetterIsUsedForThisTerm();
    static void SetSwitchedTermIsUsedForThisGame(bool used);
    static bool IsSwitchedTermIsUsedForThisGame();
    static void SetExtraLifeIsUsedForThisTerm(bool used);
    static bool IsExtraLifeIsUsedForThisTerm();
    // A help charged whose effect is still to come: a restart that resumes its term delivers it.
    static void SetExtraLetterIsPendingForThisTerm(bool pending);
    static bool IsExtraLetterIsPendingForThisTerm();
    static void SetExtraLifeIsPendingForThisTerm(bool pending);
    static bool IsExtraLifeIsPendingForThisTerm();
    static void SaveCategoriesUsedInThisGame(const std::vector<TermCategory>& categories);
    static std::vector<TermCategory> GetCategoriesUsedInThisGame();
    static void SaveCurrentTerm(const Term& term);
    static void SaveCurrentTermGuessedLetters(const Term& term);
    static Term GetCurrentTerm();
    static void SaveCurrentTermKeyboardLetters(const Keyboard& keyboard);
    static Keyboard& SetCurrentTermKeyboardLetters(Keyboard& keyboard);

    // Other games
    static void SetGameAsAdvertised(TulvarApp app);
    static bool IsGameAdvertised(TulvarApp app);
};

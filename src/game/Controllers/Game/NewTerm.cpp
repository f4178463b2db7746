#include "engine/Log.h"
#include "engine/Scene/GameObject.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/DB/DB.h"
#include "game/Model/Keyboard.h"
#include "game/Model/Term.h"
#include "game/PlayerPrefsUtils.h"

// ---- A new term -------------------------------------------------------------------------------

// The term, its keys, the categories and the cleared term state are saved as one step.
void GameVC::SetNewTerm() {
    auto step = PlayerPrefsUtils::SaveTogether();
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    if (!isStoreGameButtonSet)
        SetStoreGameButtonUI();
    ResetSingleGame();
    theTerm = std::make_shared<Term>(TermsDB::GetRandomTerm(keyboard->GetLanguage(), categoriesUsedInGame));
    PlayerPrefsUtils::SaveCurrentTerm(*theTerm);
    PlayerPrefsUtils::SaveCurrentTermKeyboardLetters(*keyboard);
    engine::Log(u"TERM: " + theTerm->GetText() + u", " + theTerm->GetDetails());
    categoriesUsedInGame.push_back(theTerm->GetCategory());
    PlayerPrefsUtils::SaveCategoriesUsedInThisGame(categoriesUsedInGame);
    RefreshTermUI(true);
    PlayerPrefsUtils::SetGameInProgressValue(true);
    AskForRatingIfNeeded();
}

// ---- Resets -----------------------------------------------------------------------------------

void GameVC::ResetSingleGame() {
    extraLetterIsUsedForThisTerm = false;
    PlayerPrefsUtils::SetExtraLetterIsUsedForThisTerm(false);
    extraLifeIsUsedForThisTerm = false;
    PlayerPrefsUtils::SetExtraLifeIsUsedForThisTerm(false);
    PlayerPrefsUtils::SetExtraLetterIsPendingForThisTerm(false);
    PlayerPrefsUtils::SetExtraLifeIsPendingForThisTerm(false);
    keyboardClicksAllowed = false;
    ResetKeyboardLetters();
    guessesInARow = 0;
    errorsInARow = 0;
    errorsCount = 0;
    RefreshErrorsUI();
    ResetCategoryText();
    theTerm = nullptr;
    ResetGameObject(TermGridGO);
    ResetGameObject(GetTermDialogAchievementsGrid());
}

void GameVC::ResetEntireGame() {
    auto step = PlayerPrefsUtils::SaveTogether();
    categoriesUsedInGame.clear();
    PlayerPrefsUtils::SaveCategoriesUsedInThisGame(categoriesUsedInGame);
    switchedTermIsUsedForThisGame = false;
    PlayerPrefsUtils::SetSwitchedTermIsUsedForThisGame(false);
    switchedTermJustUsed = false;
    ResetSingleGame();
    RefreshHangmanUI();
    pointsCount = 0;
    RefreshPointsUI();
}

void GameVC::StartNewGame() {
    auto step = PlayerPrefsUtils::SaveTogether();
    ResetEntireGame();
    SetNewTerm();
}

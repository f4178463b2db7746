#pragma once

#include "game/Controllers/Game/GameVC.h"

#include <memory>
#include <utility>
#include <vector>

namespace services {
class AdsClient;
class DemoAdPanel;
struct DemoAdSettings;
} // namespace services

namespace testsupport {

// A call of the controller's operation of the same name, whatever its arguments.
#define ZOBRINEL_PROBE_CALL(name)                                                                            \
    template <class... Args> decltype(auto) name(Args&&... args) const {                                     \
        return game.name(std::forward<Args>(args)...);                                                       \
    }

// The tests' one way into the controller beyond what a player can do: the state of the game as it
// stands, the operations a test calls directly, and the advertising client it starts with. Scene
// objects are not here: a test finds them by path through the harness. A probe is a view: copies
// see the same controller.
class GameProbe {
    GameVC& game; // first: the references below are bound to its fields

public:
    explicit GameProbe(GameVC& game) : game(game) {}

    // Before start-up: the advertising client to play with; a client of the demo network comes with
    // its panel.
    void UseAdsClient(std::unique_ptr<services::AdsClient> client,
                      std::shared_ptr<services::DemoAdPanel> panel = nullptr) const;
    // Before start-up: the demo network, with `settings`.
    void UseDemoAds(const services::DemoAdSettings& settings) const;

    // The helps still running on the term in play, or on `term`.
    int HelpsRunning() const { return HelpsRunningOn(game.theTerm); }
    int HelpsRunningOn(const std::shared_ptr<Term>& term) const { return game.letterGate.HelpsRunning(term); }
    // The term in play was first shown and its reveal's wait is over.
    bool TermSettled() const { return game.letterGate.IsSettled(game.theTerm); }

    // The controller's static helpers.
    template <class... Args> static void SetOnClickAction(Args&&... args) {
        GameVC::SetOnClickAction(std::forward<Args>(args)...);
    }
    static void ResetGameObject(engine::GameObject* obj) { GameVC::ResetGameObject(obj); }
    static void ScrollToTop(engine::GameObject* obj) { GameVC::ScrollToTop(obj); }
    static std::vector<Language> GetAllowedLanguages() { return GameVC::GetAllowedLanguages(); }

    // New terms and games (NewTerm.cpp)
    ZOBRINEL_PROBE_CALL(SetNewTerm)
    ZOBRINEL_PROBE_CALL(ResetEntireGame)
    ZOBRINEL_PROBE_CALL(StartNewGame)

    // Screen units, set-up order and shared helpers (GameUI/UIHelpers.cpp)
    ZOBRINEL_PROBE_CALL(GetButtonHeight)
    ZOBRINEL_PROBE_CALL(GetButtonWidth)
    ZOBRINEL_PROBE_CALL(GetMaxLargerTextSize)
    ZOBRINEL_PROBE_CALL(GetMaxSmallerTextSize)
    ZOBRINEL_PROBE_CALL(GetMaxMessageTextSize)
    ZOBRINEL_PROBE_CALL(GetTermGridCellHeight)
    ZOBRINEL_PROBE_CALL(GetTermGridCellPadding)
    ZOBRINEL_PROBE_CALL(GetKeyboardLetterSize)
    ZOBRINEL_PROBE_CALL(GetKeyboardSpacing)
    ZOBRINEL_PROBE_CALL(GetKeyboardHeight)
    ZOBRINEL_PROBE_CALL(GetCategoryWidth)
    ZOBRINEL_PROBE_CALL(GetCategoryHeight)
    ZOBRINEL_PROBE_CALL(GetPointsCellSize)

    // Term grid (GameUI/TermUI.cpp)
    ZOBRINEL_PROBE_CALL(RefreshTermUI)

    // Keyboard (GameUI/KeyboardUI.cpp)
    ZOBRINEL_PROBE_CALL(SetKeyboardUI)
    ZOBRINEL_PROBE_CALL(RefreshKeyboardUI)
    ZOBRINEL_PROBE_CALL(ResetKeyboardLetters)

    // Category label, errors row, points row (GameUI/CategoryUI.cpp, ErrorsUI.cpp, PointsUI.cpp)
    ZOBRINEL_PROBE_CALL(RefreshCategoryUI)
    ZOBRINEL_PROBE_CALL(RefreshErrorsUI)
    ZOBRINEL_PROBE_CALL(RefreshPointsUI)
    ZOBRINEL_PROBE_CALL(GetCategoryText)
    ZOBRINEL_PROBE_CALL(SetCategoryText)

    // Kangaroo (GameUI/HangmanUI.cpp)
    ZOBRINEL_PROBE_CALL(RefreshHangmanUI)
    ZOBRINEL_PROBE_CALL(HangTheKangaroo)
    ZOBRINEL_PROBE_CALL(FreeTheKangaroo)

    // Dialogs (GameUI/DialogUI.cpp) and the end-of-term dialog (GameUI/TermDialogUI.cpp)
    ZOBRINEL_PROBE_CALL(ShowOKDialog)
    ZOBRINEL_PROBE_CALL(ShowNoYesDialog)
    ZOBRINEL_PROBE_CALL(GetDialogContainerWidth)
    ZOBRINEL_PROBE_CALL(GetDialogContainerHeight)
    ZOBRINEL_PROBE_CALL(ShowTermDialog)
    ZOBRINEL_PROBE_CALL(GetTermDialogCenterY)
    ZOBRINEL_PROBE_CALL(GetTermDialogContainerHeight)
    ZOBRINEL_PROBE_CALL(GetTermDialogContainerWidth)
    ZOBRINEL_PROBE_CALL(GetTermDialogButtonHeight)
    ZOBRINEL_PROBE_CALL(GetTermDialogText)

    // Guessing flow (GuessingFlow/)
    ZOBRINEL_PROBE_CALL(IsTermInPlay)
    ZOBRINEL_PROBE_CALL(OnClickedLetter)

    // Achievements panel (GameUI/AchievementsUI.cpp)
    void AddNewAchievements(const std::vector<AchievementType>& achievements) const {
        game.AddNewAchievements(achievements);
    }

    // Tokens (Tokens.cpp) and the helps they buy (UsingHelps.cpp)
    ZOBRINEL_PROBE_CALL(IncrementTokens)
    ZOBRINEL_PROBE_CALL(GetNumberOfTokensByHelpType)
    ZOBRINEL_PROBE_CALL(OnTokenHelpClicked)
    ZOBRINEL_PROBE_CALL(UseTokenHelp)

    // Tokens counter (GameUI/TokensUI.cpp)
    ZOBRINEL_PROBE_CALL(GetTokensButtonHeight)
    ZOBRINEL_PROBE_CALL(GetTokensButtonWidth)

    // Shop (GameUI/ShopUI.cpp) and rewarded advertisements (GameAds/)
    ZOBRINEL_PROBE_CALL(GetShopItemHeight)
    ZOBRINEL_PROBE_CALL(GetShopItemWidth)
    ZOBRINEL_PROBE_CALL(GetShopSidePadding)
    ZOBRINEL_PROBE_CALL(GetShopGridSpacing)
    ZOBRINEL_PROBE_CALL(ShowRewardedAd)
    ZOBRINEL_PROBE_CALL(RequestRewardedAd)
    ZOBRINEL_PROBE_CALL(CanShowRewardedAd)
    ZOBRINEL_PROBE_CALL(OnRewardedAdClosed)

    // Menu (GameUI/MenuUI.cpp)
    ZOBRINEL_PROBE_CALL(OpenCategoriesFromMenu)
    ZOBRINEL_PROBE_CALL(OpenLanguagesFromMenu)
    ZOBRINEL_PROBE_CALL(ChangeErrorsLimit)
    ZOBRINEL_PROBE_CALL(AskToExit)
    ZOBRINEL_PROBE_CALL(GetMenuCellSize)

    // Languages (GameUI/LanguageUI.cpp, LanguageChange.cpp), welcome (GameUI/WelcomeUI.cpp), rules
    ZOBRINEL_PROBE_CALL(RefreshLanguagesUI)
    ZOBRINEL_PROBE_CALL(GetFlagForLanguage)
    ZOBRINEL_PROBE_CALL(RefreshRulesUIAfterErrorsLimitChange)
    ZOBRINEL_PROBE_CALL(ShowRules)

    // Categories selection (GameUI/CategoriesSelectionUI.cpp)
    ZOBRINEL_PROBE_CALL(RefreshCategoriesSelectionUI)
    ZOBRINEL_PROBE_CALL(ToggleCategory)

    // The game in progress, as the controller holds it.
    decltype(GameVC::closedRewardAd)& closedRewardAd = game.closedRewardAd;
    decltype(GameVC::wonReward)& wonReward = game.wonReward;
    decltype(GameVC::temporarySelectedLanguage)& temporarySelectedLanguage = game.temporarySelectedLanguage;
    decltype(GameVC::theTerm)& theTerm = game.theTerm;
    decltype(GameVC::pointsCount)& pointsCount = game.pointsCount;
    decltype(GameVC::errorsCount)& errorsCount = game.errorsCount;
    decltype(GameVC::categoriesUsedInGame)& categoriesUsedInGame = game.categoriesUsedInGame;
    decltype(GameVC::extraLetterIsUsedForThisTerm)& extraLetterIsUsedForThisTerm =
        game.extraLetterIsUsedForThisTerm;
    decltype(GameVC::switchedTermIsUsedForThisGame)& switchedTermIsUsedForThisGame =
        game.switchedTermIsUsedForThisGame;
    decltype(GameVC::extraLifeIsUsedForThisTerm)& extraLifeIsUsedForThisTerm =
        game.extraLifeIsUsedForThisTerm;
    decltype(GameVC::isFirstLaunch)& isFirstLaunch = game.isFirstLaunch;
    decltype(GameVC::isStoreGameButtonSet)& isStoreGameButtonSet = game.isStoreGameButtonSet;
    decltype(GameVC::keyboardClicksAllowed)& keyboardClicksAllowed = game.keyboardClicksAllowed;
    decltype(GameVC::kangarooIsOffTheScreen)& kangarooIsOffTheScreen = game.kangarooIsOffTheScreen;
    decltype(GameVC::guessesInARow)& guessesInARow = game.guessesInARow;
    decltype(GameVC::switchedTermJustUsed)& switchedTermJustUsed = game.switchedTermJustUsed;
    decltype(GameVC::keyboardScenePosition)& keyboardScenePosition = game.keyboardScenePosition;
};

#undef ZOBRINEL_PROBE_CALL

} // namespace testsupport

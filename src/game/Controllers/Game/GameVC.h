#pragma once

#include "engine/Core/Behaviour.h"
#include "engine/Core/Math.h"
#include "engine/Time/Timers.h"
#include "game/Controllers/Game/GameAds/RewardedAdType.h"
#include "game/Controllers/Game/GameUI/TermDialogType.h"
#include "game/Controllers/Game/GuessingFlow/LetterGate.h"
#include "game/Controllers/Game/InterstitialAdType.h"
#include "game/Model/AchievementType.h"
#include "game/Model/CurrentKeyboard.h"
#include "game/Model/Language.h"
#include "game/Model/LanguagesAndCategories.h"
#include "game/Model/TermCategory.h"
#include "game/Model/TokenHelp.h"
#include "game/Model/TulvarApp.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Only named here: each file of the controller includes what it uses.
namespace engine {
class Button;
class Engine;
class GameObject;
class Settings;
struct Sprite;
class Text;
} // namespace engine
namespace services {
struct DemoAdSettings;
}
namespace testsupport {
class GameProbe;
}
class Keyboard;
class KeyboardLetter;
class RewardedAdSlot;
class Term;
class TermLetter;

// The controller of the game's one screen: it holds the game in progress and the screen's panels.
// The engine calls it at creation (Awake), before the first frame (Start) and every frame (Update).
// Its members are defined across several files by concern; each section below names its file.
// Public is what the engine and other classes call; the tests reach the rest through their one
// friend, testsupport::GameProbe. The current keyboard is the static `keyboard` it has from
// CurrentKeyboard: its language is the language of play. Its static operations over languages and
// categories are those of LanguagesAndCategories, which the model's users reach without it.
class GameVC : public engine::Behaviour, public CurrentKeyboard, public LanguagesAndCategories {
public:
    using Action = std::function<void()>;

    // The scene must hold every object and template named below; a missing one throws a
    // std::runtime_error that names it.
    explicit GameVC(engine::Engine& engine);
    ~GameVC() override;

    // ---- Engine callbacks (GameVC.cpp)
    void Awake() override;
    void Start() override;
    void Update() override;

    // ---- The term transition after a closed term dialog (GuessingFlow/TermTransition.cpp)
    void ShowInterstitialIfNeeded(InterstitialAdType type);
    engine::Task TriggerActionAfterInterstitial();

    // ==== Static operations of the model (ModelOperations.cpp) =================================
    // The model's own, reachable through the controller; they use none of its state. Those over
    // languages and categories alone come from LanguagesAndCategories.

    static std::vector<std::u16string> CreateTermRows(const Term& term);
    static std::vector<TermLetter> CreateTermLetters(const std::vector<std::u16string>& termRows);
    static std::u16string GetCategoryTranslation(TermCategory category);
    static std::vector<TermCategory> GetNotExcludedAndNotEmptyCategories(Language language);

private:
    friend class testsupport::GameProbe;

    engine::Engine& engine;

    // ==== The game in progress, with the values it is created with ==============================

    InterstitialAdType interstitialAdType = InterstitialAdType::newTerm;
    RewardedAdType rewardedAdType{}; // not yet set
    // Set by the advertising client's callbacks on its own thread, polled by the frame.
    std::atomic<bool> closedRewardAd{false};
    std::atomic<bool> wonReward{false};
    std::atomic<bool> rewardAdFailedToShow{false};
    Language temporarySelectedLanguage = Language::english;

    // ==== Scene objects and templates (bound by name at construction) ==========================

    engine::GameObject* BackgroundGO = nullptr;
    engine::GameObject* TermGridGO = nullptr;
    engine::GameObject* KeyboardGridGO = nullptr;
    engine::GameObject* OptionsGridGO = nullptr;
    engine::GameObject* AchievementsButtonGO = nullptr;
    engine::GameObject* WelcomePanelGO = nullptr;
    engine::GameObject* LanguagePanelGO = nullptr;
    engine::GameObject* RulesPanelGO = nullptr;
    engine::GameObject* TermDialogPanelGO = nullptr;
    engine::GameObject* DialogPanelGO = nullptr;
    engine::GameObject* MenuButtonGO = nullptr;
    engine::GameObject* MenuPanelGO = nullptr;
    engine::GameObject* ShopButtonGO = nullptr;
    engine::GameObject* ShopPanelGO = nullptr;
    engine::GameObject* TokenButtonGO = nullptr;
    engine::GameObject* AchievementsPanelGO = nullptr;
    engine::GameObject* CategoriesSelectionPanelGO = nullptr;
    const engine::GameObject* CategoryPrefab = nullptr;
    const engine::GameObject* PointsPrefab = nullptr;
    const engine::GameObject* ErrorsPrefab = nullptr;
    const engine::GameObject* ErrorPrefab = nullptr;
    const engine::GameObject* KeyboardLetterPrefab = nullptr;
    const engine::GameObject* TermLetterPrefab = nullptr;
    const engine::GameObject* PlaceholderLetterPrefab = nullptr;
    const engine::GameObject* HangmanPrefab = nullptr;
    const engine::GameObject* LanguagePrefab = nullptr;
    const engine::GameObject* AchievementPrefab = nullptr;
    const engine::GameObject* AchievementSmallPrefab = nullptr;
    const engine::GameObject* CategorySelectionItemPrefab = nullptr;
    const engine::GameObject* StoreGameButtonPrefab = nullptr;

    // ==== The game in progress (continued) =======================================================

    // The current term; none from ResetSingleGame until SetNewTerm draws the next one. Held by a
    // shared pointer so a timed sequence can keep the term it was started for and tell whether it
    // is still the current one.
    std::shared_ptr<Term> theTerm;
    int pointsCount = 0;
    int errorsCount = 0;
    std::vector<TermCategory> categoriesUsedInGame;
    bool extraLetterIsUsedForThisTerm = false;
    bool switchedTermIsUsedForThisGame = false;
    bool extraLifeIsUsedForThisTerm = false;
    bool isFirstLaunch = false;
    bool isStoreGameButtonSet = false;
    bool keyboardClicksAllowed = false;
    bool kangarooIsOffTheScreen = true;
    int guessesInARow = 0;
    int errorsInARow = 0;
    bool switchedTermJustUsed = false;

    // ---- Start-up and rating (GameVC.cpp)
    void InitSounds();
    void InitFirebase();
    void AskForRatingIfNeeded();
    // A wait of whole milliseconds for the timed sequences; 0 goes on at once.
    engine::Timers::Wait WaitFor(int delay);

    // ---- New terms and games (NewTerm.cpp)
    void SetNewTerm();
    void ResetSingleGame();
    void ResetEntireGame();
    void StartNewGame();

    // ---- Screen units, set-up order and shared helpers (GameUI/UIHelpers.cpp)
    float GetButtonHeight() const;
    float GetButtonWidth() const;
    int GetMaxLargerTextSize() const;
    int GetMaxSmallerTextSize() const;
    int GetMaxMessageTextSize() const;
    float GetTermGridCellHeight() const;
    float GetTermGridCellPadding() const;
    float GetKeyboardLetterSize() const;
    float GetKeyboardSpacing() const;
    float GetKeyboardHeight() const;
    float GetCategoryWidth() const;
    float GetCategoryHeight() const;
    float GetPointsCellSize() const;
    void SetUI();
    void SetActions();
    static void SetOnClickAction(engine::GameObject* obj, Action action);
    static void SetOnClickAction(engine::Button* button, Action action);
    static void ResetGameObject(engine::GameObject* obj);
    static void ScrollToTop(engine::GameObject* obj);
    // The frame shared by the achievements, languages, rules and categories panels.
    float GetFrameWidth() const;
    float GetFrameHeight() const;
    void SetFrameUI(engine::GameObject* container, engine::GameObject* title) const;

    // ---- The options column (GameUI/OptionsUI.cpp)
    void SetOptionsUI();

    // ---- Term grid (GameUI/TermUI.cpp)
    void SetTermUI();
    // Returns at its wait; the gate opens and the category shows when the wait is over, unless the
    // term was replaced meanwhile. Until a term's first showing has waited its delay, nothing opens
    // the gate.
    engine::Task RefreshTermUI(bool isInitial);
    double GetTermRevealingDelay() const;
    void OnTermRevealing();

    // ---- Keyboard (GameUI/KeyboardUI.cpp)
    void SetKeyboardUI();
    void RefreshKeyboardUI();
    void ResetKeyboardLetters();
    void OnKeyboardLetterTapped(KeyboardLetter& letter);
    // Where the scene put the keyboard, taken at its first set-up: every lift starts from there.
    std::optional<engine::Vec2> keyboardScenePosition;

    // ---- Category label, errors row, points row (GameUI/CategoryUI.cpp, ErrorsUI.cpp, PointsUI.cpp)
    void SetCategoryUI();
    void SetCategoryButton();
    void RefreshCategoryUI();
    void ResetCategoryText();
    void SetErrorsUI();
    void SetErrorsButton();
    void RefreshErrorsUI();
    engine::GameObject* GetErrorsGrid();
    void SetPointsUI();
    void SetPointsButton();
    void RefreshPointsUI();
    engine::Text* GetCategoryText();
    void SetCategoryText(const std::u16string& text);
    void AddErrorObj(bool isUsed, int index);
    void SetWinIndicator(bool visible, int i);
    void SetLossIndicator(bool visible, int i);

    // ---- Kangaroo (GameUI/HangmanUI.cpp)
    void SetHangmanUI();
    void RefreshHangmanUI();
    void HangTheKangaroo();
    void FreeTheKangaroo();
    engine::GameObject* GetHangmanObject();
    void PlaySwooshSound();

    // ---- Dialogs (GameUI/DialogUI.cpp) and the end-of-term dialog (GameUI/TermDialogUI.cpp)
    // Each dialog's actions live in its buttons' handlers until another dialog replaces them.
    void SetDialogUI();
    void ShowOKDialog(const std::u16string& title, const std::u16string& message, Action okAction);
    void ShowNoYesDialog(const std::u16string& title, const std::u16string& message, Action noAction,
                         Action yesAction, Action okAction, bool showTokensImage);
    void ShowDialog(const std::u16string& title, const std::u16string& message, Action noAction,
                    Action yesAction, Action okAction, bool showTokensImage);
    float GetDialogContainerWidth() const;
    float GetDialogContainerHeight() const;
    engine::GameObject* GetDialogContainer() const;
    engine::GameObject* GetDialogTitleButton() const;
    engine::GameObject* GetDialogNoButton() const;
    engine::GameObject* GetDialogYesButton() const;
    engine::GameObject* GetDialogOKButton() const;
    engine::GameObject* GetDialogMessage() const;
    void SetTermDialogUI();
    void RefreshTermDialogSizeAndPosition();
    void ShowTermDialog(TermDialogType type, const std::u16string& title, const std::u16string& message,
                        Action okAction, bool hasNewAchievements, const std::u16string& OKButtonText);
    void CloseTermDialogPanel();
    float GetTermDialogCenterY() const;
    float GetTermDialogContainerHeight() const;
    float GetTermDialogContainerWidth() const;
    float GetTermDialogButtonHeight() const;
    engine::GameObject* GetTermDialogContainer() const;
    engine::GameObject* GetTermDialogTitleButton() const;
    engine::GameObject* GetTermDialogOKButton() const;
    engine::GameObject* GetTermDialogNoButton() const;
    engine::GameObject* GetTermDialogYesButton() const;
    engine::GameObject* GetTermDialogContent() const;
    engine::Text* GetTermDialogText() const;
    engine::GameObject* GetTermDialogHappyImage() const;
    engine::GameObject* GetTermDialogSadImage() const;
    engine::GameObject* GetTermDialogAchievementsGrid() const;

    // ---- Guessing flow (GuessingFlow/): won, lost or in play and the letter gate (TermInPlay.cpp),
    // presses (LetterPress.cpp), the term's end (TermEnd.cpp)
    // The term's errors reached the limit: lost until the next term. The start-up asks it of the
    // saved count, before that count is taken.
    bool IsTermLost() const;
    static bool IsTermLost(int errors);
    // A term in play: drawn, not yet won, not yet lost. Only such a term takes a priced help.
    bool IsTermInPlay() const;
    // Every opening of the letter gate goes through here, for the term it was meant for (the current
    // one unless named): while helps run on the term in play, only the last one to end opens it.
    void OpenLetterGate();
    void OpenLetterGate(const std::shared_ptr<Term>& forTerm);
    void HoldLetterGateForHelp();
    // True when the help started for `term` may still act on it; then its hold is released.
    bool ReleaseHelpHold(const std::shared_ptr<Term>& term);
    LetterGate letterGate;
    void OnClickedLetter(KeyboardLetter& letter);
    void OnLetterGuess();
    void OnLetterMiss();
    void OnTermGuessed();
    engine::Task onSingleTermWin();
    engine::Task OnEntireGameWin();
    void OnGameOver();
    void OnDefiniteGameOver();
    // What a won term's sequence keeps when it starts, so that its dialog states what was won even
    // when the term is replaced during the wait (a language or errors-limit change).
    struct WonTerm {
        std::shared_ptr<Term> term;
        int points = 0;
        int errors = 0;
        std::vector<AchievementType> newAchievements;
    };
    WonTerm KeepWonTerm();
    Action IfStillCurrent(std::shared_ptr<Term> term, Action action);

    // ---- Achievements panel (GameUI/AchievementsUI.cpp)
    // What a panel item keeps from the moment it was built: its dialog tells the won mark of that
    // moment, with the counts of the moment of the tap.
    struct AchievementItem {
        AchievementType achievementType{};
        std::u16string name;
        int value = 0;
        bool isWon = false;
    };
    void AddNewAchievements(const std::vector<AchievementType>& newAchievements);
    void SetAchievementsUI();
    void SetAchievementsButtons();
    void RefreshAchievementsUI();
    void OnAchievementClicked(const AchievementItem& item);
    static std::u16string GetAchievementItemText(AchievementType type);
    float GetAchievementsContainerWidth() const;
    float GetAchievementsContainerHeight() const;
    engine::GameObject* GetAchievementsCloseButton() const;
    engine::GameObject* GetAchievementsContainer() const;
    engine::GameObject* GetAchievementsTitleButton() const;
    engine::GameObject* GetAchievementsScrollContainer() const;
    engine::GameObject* GetAchievementsGrid() const;

    // ---- Tokens (Tokens.cpp) and the helps they buy (UsingHelps.cpp)
    void IncrementTokens(int value);
    void DecrementTokens(TokenHelp type);
    int GetNumberOfTokensByHelpType(TokenHelp type) const;
    bool HasEnoughTokens(TokenHelp type) const;
    std::u16string GetTokenHelpTitle(TokenHelp type) const;
    std::u16string GetTokenHelpDescription(TokenHelp type) const;
    void OnTokenHelpClicked(TokenHelp type, int errorsCount);
    void ShowTokenHelpConfirmDialog(TokenHelp type);
    void UseTokenHelp(TokenHelp type);
    engine::Task GetExtraLetter();
    engine::Task GetExtraLife();

    // ---- Tokens counter (GameUI/TokensUI.cpp)
    void SetTokensUI();
    void RefreshTokensUI();
    void SetTokensButton();
    float GetTokensButtonHeight() const;
    float GetTokensButtonWidth() const;
    float GetTokensRightOffset() const;

    // ---- Shop (GameUI/ShopUI.cpp) and rewarded advertisements (GameAds/)
    void SetShopUI();
    void SetHelpsUI();
    void SetHelpButton(TokenHelp type, float width, Action action);
    void RefreshHelpsUI();
    void RefreshShopAvailability();
    void SetShopButtons();
    float GetShopItemHeight() const;
    float GetShopItemWidth() const;
    int GetShopSidePadding() const;
    float GetShopGridSpacing() const;
    engine::GameObject* GetShopContainer() const;
    engine::GameObject* GetShopTitleButton() const;
    engine::GameObject* GetHelpsList() const;
    engine::GameObject* GetShopCloseButton() const;
    engine::GameObject* GetExtraLetterButton() const;
    engine::GameObject* GetSwitchTermButton() const;
    engine::GameObject* GetExtraLifeButton() const;
    engine::GameObject* GetRewardedAdButton() const;
    // The shop's answer to a tap on the item would be the help itself, not a refusal.
    bool IsHelpAvailable(TokenHelp type) const;

    void InitAds();
    void ShowRewardedAd(RewardedAdType type);
    void RequestRewardedAd();
    void TriggerActionAfterRewarded();
    // An advertisement is loaded and the client says it can be shown now.
    bool CanShowRewardedAd() const;
    // The client's callbacks; they may come on its own thread.
    void OnRewardedAdFailedToShow();
    void OnRewardedAdClosed();
    void SignalRewardedAdClosed();
    void OnRewardEarned();
    // The demo network's behaviour, read from the settings.
    static services::DemoAdSettings ReadDemoAdSettings(const engine::Settings& settings);
    std::string rewardedAdUnitId;
    // The advertising client and the advertisement it loaded; the demo network unless another client
    // is handed in before start-up.
    std::unique_ptr<RewardedAdSlot> rewardedAd;

    // ---- Menu (GameUI/MenuUI.cpp)
    void SetMenuUI();
    void SetMenuButtons();
    void SetMenuButton(std::string_view name, float height, bool isSquare, Action action);
    void RefreshMenuUI();
    void RefreshSoundUI();
    void RefreshKangarooSoundUI();
    void RefreshGameModeUI();
    void OpenCategoriesFromMenu();
    void OpenLanguagesFromMenu();
    void ToggleSound();
    void ToggleKangarooSound();
    void AskToChangeErrorsLimit();
    // Switches the errors limit between 4 and 5 and starts a new game.
    void ChangeErrorsLimit();
    void AskToExit();
    // The side of a menu cell: W / 8.5.
    float GetMenuCellSize() const;
    engine::GameObject* GetMenuCloseButton();
    engine::GameObject* GetMenuContainer();
    engine::GameObject* GetMenuTitleButton();
    engine::GameObject* GetMenuList();
    engine::GameObject* GetMenuItem(std::string_view name);
    engine::GameObject* GetRulesButton();
    engine::GameObject* GetCategoriesButton();
    engine::GameObject* GetModeButton();
    engine::GameObject* GetSoundButton();
    engine::GameObject* GetKangarooSoundButton();
    engine::GameObject* GetLanguageButton();
    engine::GameObject* GetRateButton();
    engine::GameObject* GetOtherGamesButton();
    engine::GameObject* GetExitButton();

    // ---- Languages (GameUI/LanguageUI.cpp, LanguageChange.cpp), welcome (GameUI/WelcomeUI.cpp), rules
    // (GameUI/RulesUI.cpp)
    void SetLanguageUI();
    void SetLanguageButtons();
    void RefreshLanguagesUI();
    static std::vector<Language> GetAllowedLanguages();
    std::shared_ptr<const engine::Sprite> GetFlagForLanguage(Language language);
    engine::GameObject* GetLanguagesContainer();
    engine::GameObject* GetLanguagesTitleButton();
    engine::GameObject* GetLanguagesMessage();
    engine::GameObject* GetLanguagesGrid();
    engine::GameObject* GetLanguagesCancelButton();
    engine::GameObject* GetLanguagesOKButton();
    float GetLanguagesContainerWidth() const;
    float GetLanguagesContainerHeight() const;
    // A tile of `language` made in `grid`, its tap bound to `onTap`; shared with the welcome panel.
    engine::GameObject& MakeLanguageTile(engine::GameObject& grid, Language language, Action onTap);
    static void ShowSelectedLanguageTile(engine::GameObject& grid, Language selected);
    void ChangeLanguage(Language language);
    void RefreshGameAfterLanguageChange(Language language);

    engine::Task SetWelcomeUI();
    void RefreshWelcomeUI();
    engine::GameObject* GetWelcomeLanguagesGrid();
    engine::GameObject* GetWelcomeDescriptionText();
    engine::GameObject* GetWelcomeStartButton();

    void SetRulesUI();
    void SetRulesButtons();
    void RefreshRulesUI(Language language);
    // The rules quote the errors limit, so the limit's switch has them produced again.
    void RefreshRulesUIAfterErrorsLimitChange();
    void ShowRules();
    engine::GameObject* GetRulesContainer();
    engine::GameObject* GetRulesTitleButton();
    engine::GameObject* GetRulesMessage();
    engine::GameObject* GetRulesCloseButton();
    float GetRulesContainerWidth() const;
    float GetRulesContainerHeight() const;

    // ---- Categories selection (GameUI/CategoriesSelectionUI.cpp)
    void SetCategoriesSelectionUI();
    void SetCategoriesSelectionButtons();
    void RefreshCategoriesSelectionUI();
    // Shows the item's "On" look for an included category and its "Off" look for an excluded one.
    static void RefreshCategorySelectionItem(engine::GameObject* obj, bool isExcluded);
    void CloseCategoriesSelectionPanel();
    void ToggleCategory(TermCategory category, engine::GameObject* item);
    engine::GameObject* GetCategoriesSelectionContainer();
    engine::GameObject* GetCategoriesSelectionTitleButton();
    engine::GameObject* GetCategoriesSelectionScrollContainer();
    engine::GameObject* GetCategoriesVerticalLayout();
    engine::GameObject* GetCategoriesSelectionMessage();
    engine::GameObject* GetCategoriesSelectionGrid();
    engine::GameObject* GetCategoriesSelectionCloseButton();
    float GetCategoriesSelectionContainerWidth() const;
    float GetCategoriesSelectionContainerHeight() const;

    // ---- Other-game button (GameUI/StoreGameButtonUI.cpp)
    void SetStoreGameButtonUI();
    void OnStoreGameButtonClicked(TulvarApp app, engine::GameObject* button);

    // ---- Construction and resume (GameVC.cpp)
    static bool KeysMatchCells(const Keyboard& keys, const Term& term);
    engine::GameObject* SceneObject(const char* name);
    const engine::GameObject* SceneTemplate(const char* name);
};

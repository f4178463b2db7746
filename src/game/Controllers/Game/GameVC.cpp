#include "game/Controllers/Game/GameVC.h"

#include "engine/Core/Engine.h"
#include "engine/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/Text/Unicode.h"
#include "game/Controllers/Game/GameAds/RewardedAdSlot.h"
#include "game/FBDatabaseManager.h"
#include "game/Model/Constants.h"
#include "game/Model/Keyboard.h"
#include "game/Model/Term.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Sounds.h"
#include "game/Translations/Translations.h"
#include "game/Utils.h"
#include "services/remote/RealtimeDatabase.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

// ---- Construction -----------------------------------------------------------------------------

GameVC::GameVC(engine::Engine& engine)
    : engine(engine), BackgroundGO(SceneObject("BackgroundGO")), TermGridGO(SceneObject("TermGridGO")),
      KeyboardGridGO(SceneObject("KeyboardGridGO")), OptionsGridGO(SceneObject("OptionsGridGO")),
      AchievementsButtonGO(SceneObject("AchievementsButtonGO")),
      WelcomePanelGO(SceneObject("WelcomePanelGO")), LanguagePanelGO(SceneObject("LanguagePanelGO")),
      RulesPanelGO(SceneObject("RulesPanelGO")), TermDialogPanelGO(SceneObject("TermDialogPanelGO")),
      DialogPanelGO(SceneObject("DialogPanelGO")), MenuButtonGO(SceneObject("MenuButtonGO")),
      MenuPanelGO(SceneObject("MenuPanelGO")), ShopButtonGO(SceneObject("ShopButtonGO")),
      ShopPanelGO(SceneObject("ShopPanelGO")), TokenButtonGO(SceneObject("TokenButtonGO")),
      AchievementsPanelGO(SceneObject("AchievementsPanelGO")),
      CategoriesSelectionPanelGO(SceneObject("CategoriesSelectionPanelGO")),
      CategoryPrefab(SceneTemplate("CategoryPrefab")), PointsPrefab(SceneTemplate("PointsPrefab")),
      ErrorsPrefab(SceneTemplate("ErrorsPrefab")), ErrorPrefab(SceneTemplate("ErrorPrefab")),
      KeyboardLetterPrefab(SceneTemplate("KeyboardLetterPrefab")),
      TermLetterPrefab(SceneTemplate("TermLetterPrefab")),
      PlaceholderLetterPrefab(SceneTemplate("PlaceholderLetterPrefab")),
      HangmanPrefab(SceneTemplate("HangmanPrefab")), LanguagePrefab(SceneTemplate("LanguagePrefab")),
      AchievementPrefab(SceneTemplate("AchievementPrefab")),
      AchievementSmallPrefab(SceneTemplate("AchievementSmallPrefab")),
      CategorySelectionItemPrefab(SceneTemplate("CategorySelectionItemPrefab")),
      StoreGameButtonPrefab(SceneTemplate("StoreGameButtonPrefab")),
      rewardedAd(std::make_unique<RewardedAdSlot>(engine, ReadDemoAdSettings(engine.GetSettings()))) {}

// The advertising client's thread ends before any field its callbacks reach goes.
GameVC::~GameVC() {
    rewardedAd->StopClient();
}

// Scene objects sit anywhere in the tree (the option buttons stand in their column's grid), so they
// are found by name depth first.
static engine::GameObject* FindByName(engine::GameObject& object, std::string_view name) {
    if (object.Name() == name)
        return &object;
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (engine::GameObject* found = FindByName(*object.Child(i), name))
            return found;
    return nullptr;
}

engine::GameObject* GameVC::SceneObject(const char* name) {
    engine::GameObject* object = FindByName(engine.GetScene().Root(), name);
    if (!object)
        throw std::runtime_error(std::string("The scene has no object ") + name);
    return object;
}

const engine::GameObject* GameVC::SceneTemplate(const char* name) {
    const engine::GameObject* object = engine.GetScene().Template(name);
    if (!object)
        throw std::runtime_error(std::string("The scene has no template ") + name);
    return object;
}

// ---- Engine callbacks -------------------------------------------------------------------------

void GameVC::Awake() {
    InitSounds();
    keyboard = std::make_unique<Keyboard>(PlayerPrefsUtils::GetLanguage());
}

void GameVC::Start() {
    auto step = PlayerPrefsUtils::SaveTogether();
    InitAds();
    InitFirebase();
    isFirstLaunch = PlayerPrefsUtils::GetTermsPlayedCount() == 0;
    WelcomePanelGO->SetActive(isFirstLaunch);
    SetUI();
    if (isFirstLaunch)
        return;
    if (!PlayerPrefsUtils::IsGameInProgress()) {
        StartNewGame();
        return;
    }

    pointsCount = PlayerPrefsUtils::GetPointsCount();
    // Only an older version, killed inside the step of the tenth point, could leave a won game in
    // progress: it is over.
    if (pointsCount >= Constants::guessesNeededForTheWin) {
        engine::Log("Game from interrupted run was already won. Starting a new one.");
        StartNewGame();
        return;
    }
    categoriesUsedInGame = PlayerPrefsUtils::GetCategoriesUsedInThisGame();
    switchedTermIsUsedForThisGame = PlayerPrefsUtils::IsSwitchedTermIsUsedForThisGame();
    RefreshPointsUI();
    RefreshHangmanUI();

    auto saved = std::make_shared<Term>(PlayerPrefsUtils::GetCurrentTerm());
    if (saved->IsGuessed()) {
        engine::Log("Term from interrupted game was guessed. Making new one.");
        SetNewTerm();
        return;
    }
    theTerm = saved;
    PlayerPrefsUtils::SetCurrentTermKeyboardLetters(*keyboard);
    if (!KeysMatchCells(*keyboard, *theTerm)) {
        engine::Log("Keyboard not matching with term state. Making new one.");
        SetNewTerm();
        return;
    }
    // Likewise a term lost by an older version killed inside its last miss.
    if (IsTermLost(PlayerPrefsUtils::GetErrorsCount())) {
        engine::Log("Term from interrupted game was already lost. Starting a new game.");
        StartNewGame();
        return;
    }
    engine::Log(u"Term from interrupted game: " + theTerm->GetText() + u", " + theTerm->GetDetails());

    errorsCount = PlayerPrefsUtils::GetErrorsCount();
    extraLetterIsUsedForThisTerm = PlayerPrefsUtils::IsExtraLetterIsUsedForThisTerm();
    extraLifeIsUsedForThisTerm = PlayerPrefsUtils::IsExtraLifeIsUsedForThisTerm();
    RefreshErrorsUI();
    RefreshTermUI(true);
    RefreshKeyboardUI();
    // A help paid for whose wait the last run did not live to see out is given now.
    if (PlayerPrefsUtils::IsExtraLetterIsPendingForThisTerm())
        GetExtraLetter();
    if (PlayerPrefsUtils::IsExtraLifeIsPendingForThisTerm()) {
        if (errorsCount > 0)
            GetExtraLife();
        else
            PlayerPrefsUtils::SetExtraLifeIsPendingForThisTerm(false);
    }
}

// A saved term resumes only with keys that agree with its cells: each key is used exactly when its
// cells are revealed, and every letter cell has a key on this keyboard (a term of another language
// could never be finished).
bool GameVC::KeysMatchCells(const Keyboard& keys, const Term& term) {
    for (const TermLetter& cell : term.GetLetters()) {
        const std::u16string value = cell.GetValue();
        if (Term::IsPlaceholderSign(value) || Term::IsSpecialTermSign(value))
            continue;
        auto key = std::find_if(keys.GetLetters().begin(), keys.GetLetters().end(),
                                [&](const KeyboardLetter& k) { return k.GetValue() == value; });
        if (key == keys.GetLetters().end() || key->IsUsed() != cell.IsGuessed())
            return false;
    }
    return true;
}

void GameVC::Update() {
    if (closedRewardAd) {
        closedRewardAd = false;
        RequestRewardedAd();
        TriggerActionAfterRewarded();
        return;
    }
    if (Utils::IsAndroid() && Utils::IsBackButton())
        Utils::CloseAndroidApp();
}

// The device services and the texts read the engine and the settings; the sounds load here.
void GameVC::InitSounds() {
    Sounds::SetEngine(&engine);
    Utils::SetEngine(&engine);
    Translations::SetContactAddress(engine::ToUtf16(engine.GetSettings().GetString("contactAddress")));
    Sounds::InitSounds();
}

// The remote click counter works once the database's root is handed in; without a database URL
// there is none and the counter does nothing.
void GameVC::InitFirebase() {
    const engine::Settings& settings = engine.GetSettings();
    services::DatabaseConfig config;
    config.url = settings.GetStringOrEnv("ZOBRINEL_DATABASE_URL", "databaseUrl");
    config.accessToken = settings.GetString("databaseAuthToken");
    auto database = services::RealtimeDatabase::DefaultInstance(config);
    if (!database)
        return;
    database->SetPersistenceEnabled(false);
    FBDatabaseManager::reference = database->RootReference();
}

// ---- Timed waits ------------------------------------------------------------------------------

engine::Timers::Wait GameVC::WaitFor(int delay) {
    return engine.GetTimers().WaitFor(delay);
}

// ---- The rating prompt ------------------------------------------------------------------------

void GameVC::AskForRatingIfNeeded() {
    if (pointsCount != 1 || PlayerPrefsUtils::GetTermsWonCount() <= 30 ||
        PlayerPrefsUtils::WasUserAskedToRateApp())
        return;
    ShowNoYesDialog(
        Translations::Get(TranslationKey::feedbackTitle), Translations::Get(TranslationKey::feedbackMessage),
        [] { PlayerPrefsUtils::RememberUserAnswerToRateApp(false); },
        [] {
            PlayerPrefsUtils::RememberUserAnswerToRateApp(true);
            Utils::GoToStoreToRateApp();
        },
        nullptr, false);
}

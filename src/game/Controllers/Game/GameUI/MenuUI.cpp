#include "engine/Core/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Text/Unicode.h"
#include "engine/UI/GridLayout.h"
#include "engine/UI/Image.h"
#include "game/Controllers/Game/GameUI/PanelText.h"
#include "game/Controllers/Game/GameUI/ScreenFit.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/Model/Constants.h"
#include "game/Model/GONames.h"
#include "game/Model/Keyboard.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Translations/Translations.h"
#include "game/Utils.h"

#include <algorithm>
#include <string>

using panel_text::SetBestFitMax;
using panel_text::SetText;

// W, H: the screen; u: the panel unit; c: an item's side (W / 8.5); a: the spacing (0.15c); b: a truncated

// ---- Objects ----------------------------------------------------------------------------------

engine::GameObject* GameVC::GetMenuCloseButton() {
    return MenuPanelGO->FindChild("CloseButton");
}

engine::GameObject* GameVC::GetMenuContainer() {
    return MenuPanelGO->FindChild("Container");
}

engine::GameObject* GameVC::GetMenuTitleButton() {
    return MenuPanelGO->Find("Container/Title");
}

engine::GameObject* GameVC::GetMenuList() {
    return MenuPanelGO->Find("Container/Grid");
}

engine::GameObject* GameVC::GetMenuItem(std::string_view name) {
    return GetMenuList()->FindChild(name);
}

engine::GameObject* GameVC::GetRulesButton() {
    return GetMenuItem(GONames::menuRulesButton);
}

engine::GameObject* GameVC::GetCategoriesButton() {
    return GetMenuItem(GONames::menuCategoriesButton);
}

engine::GameObject* GameVC::GetModeButton() {
    return GetMenuItem(GONames::menuModeButton);
}

engine::GameObject* GameVC::GetSoundButton() {
    return GetMenuItem(GONames::menuSoundButton);
}

engine::GameObject* GameVC::GetKangarooSoundButton() {
    return GetMenuItem(GONames::menuKangarooSoundButton);
}

engine::GameObject* GameVC::GetLanguageButton() {
    return GetMenuItem(GONames::menuLanguageButton);
}

engine::GameObject* GameVC::GetRateButton() {
    return GetMenuItem(GONames::menuReviewButton);
}

engine::GameObject* GameVC::GetOtherGamesButton() {
    return GetMenuItem(GONames::menuAppsButton);
}

engine::GameObject* GameVC::GetExitButton() {
    return GetMenuItem(GONames::menuExitButton);
}

float GameVC::GetMenuCellSize() const {
    return static_cast<float>(engine.GetApplication().ScreenWidth() / 8.5);
}

// ---- Layout -----------------------------------------------------------------------------------

void GameVC::SetMenuUI() {
    int W = engine.GetApplication().ScreenWidth();
    int H = engine.GetApplication().ScreenHeight();
    float u = GetButtonHeight();
    float c = GetMenuCellSize();
    double a = c * 0.15;
    int b = static_cast<int>(a);

    engine::GameObject* list = GetMenuList();
    if (auto* grid = list->GetComponent<engine::GridLayout>()) {
        grid->padding = {.left = b, .right = b, .top = 0, .bottom = 0};
        grid->spacing = {static_cast<float>(a), static_cast<float>(a)};
        grid->cellSize = {c, c};
    }

    SetMenuButton(GONames::menuRulesButton, c, true, [this] { ShowRules(); });
    SetMenuButton(GONames::menuCategoriesButton, c, true, [this] { OpenCategoriesFromMenu(); });
    SetMenuButton(GONames::menuModeButton, c, false, [this] { AskToChangeErrorsLimit(); });
    SetMenuButton(GONames::menuSoundButton, c, true, [this] { ToggleSound(); });
    SetMenuButton(GONames::menuKangarooSoundButton, c, true, [this] { ToggleKangarooSound(); });
    SetMenuButton(GONames::menuLanguageButton, c, false, [this] { OpenLanguagesFromMenu(); });
    SetMenuButton(GONames::menuReviewButton, c, true, [] { Utils::GoToStoreToRateApp(); });
    SetMenuButton(GONames::menuAppsButton, c, true, [] { Utils::GoToOurOtherApps(); });
    SetMenuButton(GONames::menuExitButton, c, true, [this] { AskToExit(); });

    list->SetPosition({static_cast<float>(W / 2), static_cast<float>((H / 2) + u * 0.25)});
    list->depth = 0;

    engine::GameObject* container = GetMenuContainer();
    // The title row, centred on the frame's top edge, stays on the screen.
    float menuHeight = std::min(c * 3 + u, H - u - 2 * screen_fit::Margin(u));
    container->SetPosition({static_cast<float>(W / 2), static_cast<float>(H / 2)});
    container->depth = 1;
    container->SetSize({2 * b + (c + 2 * b) * 5, menuHeight});

    engine::GameObject* title = GetMenuTitleButton();
    title->SetLocalScale({1, 1, 1});
    title->SetPosition({static_cast<float>(W / 2), static_cast<float>((H / 2) + menuHeight * 0.5)});
    title->depth = 1;
    title->SetSize({u * 5, u});
    SetBestFitMax(title, GetMaxLargerTextSize());

    // Two thirds of a unit above the frame's bottom edge.
    engine::GameObject* close = GetMenuCloseButton();
    close->SetPosition({static_cast<float>(W / 2), static_cast<float>((u / 3) * 2 + (H - menuHeight) * 0.5)});
    close->depth = 1;
    close->SetSize({u * 3, u});
    SetBestFitMax(close, GetMaxSmallerTextSize());

    RefreshMenuUI();
}

void GameVC::SetMenuButton(std::string_view name, float height, bool isSquare, Action action) {
    engine::GameObject* item = GetMenuItem(name);
    if (!item)
        return;
    engine::Vec2 picture;
    if (isSquare) {
        float side = static_cast<float>(0.6 * height);
        picture = {side, side};
    } else {
        // The flag is smaller than the errors-limit picture; both are wider than high.
        double k = name == GONames::menuLanguageButton ? 0.4 : 0.6;
        picture = {static_cast<float>(1.4 * k * height), static_cast<float>(k * height)};
    }
    SetBestFitMax(item, GetMaxSmallerTextSize());
    if (engine::GameObject* image = item->FindChild("Image"))
        image->SetSize(picture);
    SetOnClickAction(item, std::move(action));
}

void GameVC::SetMenuButtons() {
    SetOnClickAction(MenuButtonGO, [this] {
        Utils::PlayButtonSound();
        MenuPanelGO->SetActive(!MenuPanelGO->IsActiveSelf());
    });
    auto close = [this] {
        Utils::PlayButtonSound();
        MenuPanelGO->SetActive(false);
    };
    SetOnClickAction(GetMenuCloseButton(), close);
    SetOnClickAction(MenuPanelGO->FindChild(GONames::backgroundCloseButton), close);
}

// ---- Texts ------------------------------------------------------------------------------------
// Looked up in the keyboard language, so a language change relabels the menu through here.

static std::u16string Label(TranslationKey key) {
    return engine::ToUpper(Translations::Get(key));
}

void GameVC::RefreshMenuUI() {
    SetText(GetMenuTitleButton(), Label(TranslationKey::menuTitle));
    SetText(GetMenuCloseButton(), Label(TranslationKey::close));
    SetText(GetRulesButton(), Label(TranslationKey::rulesTitle));
    SetText(GetLanguageButton(), Label(TranslationKey::languagesMenuTitle));
    if (engine::GameObject* flag = GetLanguageButton()->FindChild("Image"))
        if (auto* image = flag->GetComponent<engine::Image>())
            image->sprite = GetFlagForLanguage(keyboard->GetLanguage());
    SetText(GetCategoriesButton(), Label(TranslationKey::menuCategories));
    SetText(GetRateButton(), Label(TranslationKey::menuRateUs));
    SetText(GetOtherGamesButton(), Label(TranslationKey::menuOtherApps));
    SetText(GetExitButton(), Label(TranslationKey::menuExit));
    RefreshSoundUI();
    RefreshKangarooSoundUI();
    RefreshGameModeUI();
}

void GameVC::RefreshSoundUI() {
    SetText(GetSoundButton(), Label(PlayerPrefsUtils::ShouldPlaySounds() ? TranslationKey::soundIsOn
                                                                         : TranslationKey::soundIsOff));
}

void GameVC::RefreshKangarooSoundUI() {
    SetText(GetKangarooSoundButton(),
            Label(PlayerPrefsUtils::ShouldPlayKangarooSounds() ? TranslationKey::kangarooSoundIsOn
                                                               : TranslationKey::kangarooSoundIsOff));
}

void GameVC::RefreshGameModeUI() {
    SetText(GetModeButton(), Label(PlayerPrefsUtils::GetErrorsLimit() == 4 ? TranslationKey::menuMode4
                                                                           : TranslationKey::menuMode5));
}

// ---- Item actions -----------------------------------------------------------------------------
// The menu stays open beneath the panels its items open.

void GameVC::OpenCategoriesFromMenu() {
    Utils::PlayButtonSound();
    CategoriesSelectionPanelGO->SetActive(true);
    RefreshCategoriesSelectionUI();
    ScrollToTop(GetCategoriesSelectionScrollContainer());
}

void GameVC::OpenLanguagesFromMenu() {
    Utils::PlayButtonSound();
    temporarySelectedLanguage = keyboard->GetLanguage();
    RefreshLanguagesUI();
    LanguagePanelGO->SetActive(true);
}

// The click is heard only when the sound has just been turned on.
void GameVC::ToggleSound() {
    PlayerPrefsUtils::SetSoundSettings(!PlayerPrefsUtils::ShouldPlaySounds());
    RefreshSoundUI();
    Utils::PlayButtonSound();
}

void GameVC::ToggleKangarooSound() {
    PlayerPrefsUtils::SetKangarooSoundSettings(!PlayerPrefsUtils::ShouldPlayKangarooSounds());
    RefreshKangarooSoundUI();
    Utils::PlayButtonSound();
}

void GameVC::AskToChangeErrorsLimit() {
    Utils::PlayButtonSound();
    bool isDefault = PlayerPrefsUtils::GetErrorsLimit() == Constants::defaultErrorsLimit;
    ShowNoYesDialog(
        Translations::Get(TranslationKey::modeTitle),
        Translations::Get(isDefault ? TranslationKey::modeMessage4 : TranslationKey::modeMessage5), nullptr,
        [this] { ChangeErrorsLimit(); }, nullptr, false);
}

// The game in progress is dropped at once, without the term transition; the rules quote the limit,
// so they are produced again.
void GameVC::ChangeErrorsLimit() {
    auto step = PlayerPrefsUtils::SaveTogether();
    PlayerPrefsUtils::SetErrorsLimit(PlayerPrefsUtils::GetErrorsLimit() == 4 ? 5 : 4);
    RefreshGameModeUI();
    RefreshRulesUIAfterErrorsLimitChange();
    MenuPanelGO->SetActive(false);
    StartNewGame();
}

// The game goes to the background as it stands and carries on when the player returns.
void GameVC::AskToExit() {
    ShowNoYesDialog(
        Translations::Get(TranslationKey::menuExit), Translations::Get(TranslationKey::menuExitConfirmation),
        nullptr,
        [this] {
            MenuPanelGO->SetActive(false);
            Utils::CloseAndroidApp();
        },
        nullptr, false);
}

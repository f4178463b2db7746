#include "engine/Core/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Text/Unicode.h"
#include "engine/UI/GridLayout.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Controllers/Game/GameUI/PanelText.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/Model/EnumNames.h"
#include "game/Model/GONames.h"
#include "game/Model/Keyboard.h"
#include "game/Translations/Translations.h"
#include "game/Utils.h"

#include <string>

using panel_text::SetBestFitMax;
using panel_text::SetText;
using panel_text::TextOf;

// W, H: the screen; u: the panel unit (H / 9); B: the panel button width (2.3u); G: a tile's width

// ---- Languages and flags ----------------------------------------------------------------------

std::vector<Language> GameVC::GetAllowedLanguages() {
    return {Language::english, Language::serbian, Language::filipino, Language::german};
}

std::shared_ptr<const engine::Sprite> GameVC::GetFlagForLanguage(Language language) {
    return engine.GetResources().LoadSprite("Images/" + engine::ToUtf8(GetLanguageCode(language)));
}

// ---- Objects ----------------------------------------------------------------------------------

engine::GameObject* GameVC::GetLanguagesContainer() {
    return LanguagePanelGO->Find("Container");
}

engine::GameObject* GameVC::GetLanguagesTitleButton() {
    return LanguagePanelGO->Find("Container/Title");
}

engine::GameObject* GameVC::GetLanguagesMessage() {
    return LanguagePanelGO->Find("Container/Message");
}

engine::GameObject* GameVC::GetLanguagesGrid() {
    return LanguagePanelGO->Find("Container/Grid");
}

engine::GameObject* GameVC::GetLanguagesCancelButton() {
    return LanguagePanelGO->Find("Container/CancelButton");
}

engine::GameObject* GameVC::GetLanguagesOKButton() {
    return LanguagePanelGO->Find("Container/OKButton");
}

float GameVC::GetLanguagesContainerWidth() const {
    return GetFrameWidth();
}

float GameVC::GetLanguagesContainerHeight() const {
    return GetFrameHeight();
}

// ---- Tiles ------------------------------------------------------------------------------------
// A tile is named after its language, so that a refresh finds it again.

engine::GameObject& GameVC::MakeLanguageTile(engine::GameObject& grid, Language language, Action onTap) {
    engine::GameObject& tile = engine::Instantiate(*LanguagePrefab, grid);
    tile.SetName(std::string(EnumName(language)));
    SetText(tile.FindChild("Name"), engine::ToUpper(GetLanguageTranslation(language)));
    if (auto* flag = tile.FindChild("Flag")->GetComponent<engine::Image>())
        flag->sprite = GetFlagForLanguage(language);
    SetOnClickAction(&tile, std::move(onTap));
    return tile;
}

void GameVC::ShowSelectedLanguageTile(engine::GameObject& grid, Language selected) {
    for (Language language : GetAllowedLanguages())
        if (engine::GameObject* tile = grid.FindChild(EnumName(language)))
            if (engine::GameObject* mark = tile->Find("Indicator/Selected"))
                mark->SetActive(language == selected);
}

// ---- Layout -----------------------------------------------------------------------------------

void GameVC::SetLanguageUI() {
    int W = engine.GetApplication().ScreenWidth();
    int H = engine.GetApplication().ScreenHeight();
    float u = GetButtonHeight();
    float B = GetButtonWidth();
    SetFrameUI(GetLanguagesContainer(), GetLanguagesTitleButton());

    float y = static_cast<float>((H - H / 8 * 6) * 0.5) + u / 3 * 2;
    float center = static_cast<float>(W / 2);
    for (auto [button, x] : {std::pair{GetLanguagesCancelButton(), center - B / 7 * 4},
                             std::pair{GetLanguagesOKButton(), center + B / 7 * 4}}) {
        button->SetPosition({x, y});
        button->SetSize({B, u});
        SetBestFitMax(button, GetMaxSmallerTextSize());
    }
    SetBestFitMax(GetLanguagesMessage(), GetMaxSmallerTextSize());

    engine::GameObject* grid = GetLanguagesGrid();
    float G = static_cast<float>(GetLanguagesContainerWidth() * 0.125);
    for (Language language : GetAllowedLanguages()) {
        engine::GameObject& tile = MakeLanguageTile(*grid, language, [this, language] {
            Utils::PlayButtonSound();
            temporarySelectedLanguage = language;
            RefreshLanguagesUI();
        });
        if (engine::Text* name = TextOf(tile.FindChild("Name"))) {
            name->color = {251, 207, 153, 255};
            name->maxSize = GetMaxSmallerTextSize();
        }
        tile.SetLocalScale({1, 1, 1});
        if (auto* layout = grid->GetComponent<engine::GridLayout>()) {
            layout->cellSize = {G, static_cast<float>(G * 0.5 * 3)};
            layout->spacing = {static_cast<float>(G * 0.5), static_cast<float>(G * 0.5)};
        }
    }
    RefreshLanguagesUI();
}

// Cancel and the backdrop put the rules back in the language of play, so that a tile tapped and
// cancelled leaves no trace.
void GameVC::SetLanguageButtons() {
    auto cancel = [this] {
        Utils::PlayButtonSound();
        LanguagePanelGO->SetActive(false);
        RefreshRulesUI(keyboard->GetLanguage());
    };
    SetOnClickAction(GetLanguagesCancelButton(), cancel);
    SetOnClickAction(LanguagePanelGO->FindChild(GONames::backgroundCloseButton), cancel);
    SetOnClickAction(GetLanguagesOKButton(), [this] {
        Utils::PlayButtonSound();
        LanguagePanelGO->SetActive(false);
        ChangeLanguage(temporarySelectedLanguage);
    });
}

// ---- Texts ------------------------------------------------------------------------------------
// The panel reads itself in the language on offer, not the one in play.

void GameVC::RefreshLanguagesUI() {
    Language L = temporarySelectedLanguage;
    SetText(GetLanguagesMessage(), Translations::Get(TranslationKey::languagesMessage, {}, L));
    auto setUpper = [L](engine::GameObject* obj, TranslationKey key) {
        SetText(obj, engine::ToUpper(Translations::Get(key, {}, L)));
    };
    setUpper(GetLanguagesTitleButton(), TranslationKey::languagesTitle);
    setUpper(GetLanguagesCancelButton(), TranslationKey::languagesCancel);
    setUpper(GetLanguagesOKButton(), TranslationKey::languagesConfirm);
    ShowSelectedLanguageTile(*GetLanguagesGrid(), L);
    RefreshRulesUI(L);
}

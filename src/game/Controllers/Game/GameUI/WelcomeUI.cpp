#include "engine/Core/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Text/Unicode.h"
#include "engine/UI/GridLayout.h"
#include "game/Controllers/Game/GameUI/PanelText.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/Model/Durations.h"
#include "game/Model/Milliseconds.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Sounds.h"
#include "game/Translations/Translations.h"
#include "game/Utils.h"

using panel_text::SetBestFitMax;
using panel_text::SetText;

// W, H: the screen; s: the key size; c: a language tile's height (H / 4); d: the animation's step in seconds

// ---- Objects ----------------------------------------------------------------------------------

engine::GameObject* GameVC::GetWelcomeLanguagesGrid() {
    return WelcomePanelGO->FindChild("Grid");
}

engine::GameObject* GameVC::GetWelcomeDescriptionText() {
    return WelcomePanelGO->FindChild("Text");
}

engine::GameObject* GameVC::GetWelcomeStartButton() {
    return WelcomePanelGO->FindChild("StartButton");
}

// ---- The welcome sequence ---------------------------------------------------------------------
// The panel has no selection of its own: a tile saves its language at once, while the keyboard, and
// with it every other text, keeps the language it was made with until Start.

engine::Task GameVC::SetWelcomeUI() {
    int W = engine.GetApplication().ScreenWidth();
    int H = engine.GetApplication().ScreenHeight();
    float s = GetKeyboardLetterSize();
    float d = static_cast<float>(Durations::welcomeLanguagesAnimation);
    engine::GameObject* grid = GetWelcomeLanguagesGrid();
    engine::GameObject* description = GetWelcomeDescriptionText();
    engine::GameObject* rulesButton = WelcomePanelGO->FindChild("RulesButton");
    engine::GameObject* startButton = GetWelcomeStartButton();

    SetOnClickAction(rulesButton, [this] { ShowRules(); });
    SetOnClickAction(startButton, [this] {
        Utils::PlayButtonSound();
        WelcomePanelGO->SetActive(false);
        RefreshGameAfterLanguageChange(PlayerPrefsUtils::GetLanguage());
    });

    float rulesSize = static_cast<float>(s * 0.8);
    description->SetSize({static_cast<float>(W), s});
    SetBestFitMax(description, GetMaxLargerTextSize());
    startButton->SetSize({static_cast<float>(W), s});
    SetBestFitMax(startButton, static_cast<int>(GetMaxLargerTextSize() * 1.2));
    rulesButton->SetSize({rulesSize, rulesSize});
    if (auto* layout = grid->GetComponent<engine::GridLayout>()) {
        double c = H * 0.25;
        layout->cellSize = {static_cast<float>(0.7 * c), static_cast<float>(c)};
        float spacing = static_cast<float>(0.4 * (0.7 * c));
        layout->spacing = {spacing, spacing};
    }

    auto& tweens = engine.GetTweens();
    std::vector<Language> languages = GetAllowedLanguages();
    for (size_t i = 0; i < languages.size(); ++i) {
        Language language = languages[i];
        engine::GameObject& tile = MakeLanguageTile(*grid, language, [this, language] {
            Utils::PlayButtonSound();
            PlayerPrefsUtils::SetLanguage(language);
            RefreshWelcomeUI();
        });
        tweens.ScaleTo(tile, {0, 0}, {.time = 0, .delay = 0});
        tile.SetLocalScale({1, 1, 1});
        tweens.ScaleTo(tile, {1, 1},
                       {.time = d, .delay = d * static_cast<float>(i + 1), .ease = engine::Ease::OutCirc});
    }
    RefreshWelcomeUI();

    float centre = static_cast<float>(W / 2);
    tweens.MoveTo(*grid, {centre, static_cast<float>(0.62 * H)},
                  {.time = d, .delay = d, .ease = engine::Ease::OutCirc});
    tweens.MoveTo(*description, {centre, static_cast<float>(0.35 * H)},
                  {.time = 2 * d, .delay = 4 * d, .ease = engine::Ease::Linear});
    tweens.MoveTo(*startButton, {centre, static_cast<float>(0.1 * H)},
                  {.time = 2 * d, .delay = 5 * d, .ease = engine::Ease::Linear});
    tweens.MoveTo(*rulesButton, {W - rulesSize, H - rulesSize},
                  {.time = 2 * d, .delay = 5 * d, .ease = engine::Ease::Linear});

    co_await WaitFor(SecondsToMilliseconds(Durations::welcomeLanguagesAnimation));
    Sounds::PlaySound(Sounds::winAudio);
}

// ---- Texts ------------------------------------------------------------------------------------

void GameVC::RefreshWelcomeUI() {
    Language L = PlayerPrefsUtils::GetLanguage();
    ShowSelectedLanguageTile(*GetWelcomeLanguagesGrid(), L);
    RefreshRulesUI(L);
    SetText(GetWelcomeDescriptionText(), Translations::Get(TranslationKey::welcomeDescription, {}, L));
    SetText(GetWelcomeStartButton(),
            engine::ToUpper(Translations::Get(TranslationKey::welcomeStartButton, {}, L)));
}

#include "engine/Core/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Text/Unicode.h"
#include "engine/UI/VerticalLayout.h"
#include "game/Controllers/Game/GameUI/PanelText.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/Model/GONames.h"
#include "game/Model/Keyboard.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Translations/Translations.h"
#include "game/Utils.h"

using panel_text::SetBestFitMax;
using panel_text::SetText;

// W, H: the screen; u: the panel unit (H / 9); k: the close button's inset from the frame's corner (2u / 3)

// ---- Objects ----------------------------------------------------------------------------------

engine::GameObject* GameVC::GetRulesContainer() {
    return RulesPanelGO->Find("Container");
}

engine::GameObject* GameVC::GetRulesTitleButton() {
    return RulesPanelGO->Find("Container/Title");
}

engine::GameObject* GameVC::GetRulesMessage() {
    return RulesPanelGO->Find("Container/Message");
}

engine::GameObject* GameVC::GetRulesCloseButton() {
    return RulesPanelGO->Find("CloseButton");
}

float GameVC::GetRulesContainerWidth() const {
    return GetFrameWidth();
}

float GameVC::GetRulesContainerHeight() const {
    return GetFrameHeight();
}

// ---- Layout -----------------------------------------------------------------------------------

void GameVC::SetRulesUI() {
    int W = engine.GetApplication().ScreenWidth();
    int H = engine.GetApplication().ScreenHeight();
    float u = GetButtonHeight();
    SetFrameUI(GetRulesContainer(), GetRulesTitleButton());

    float k = (u + u) / 3;
    engine::GameObject* close = GetRulesCloseButton();
    close->SetPosition({static_cast<float>(W - (W - GetRulesContainerWidth()) * 0.5 - k),
                        static_cast<float>(H - (H - GetRulesContainerHeight()) * 0.5 - k)});
    close->SetSize({u, u});

    engine::GameObject* message = GetRulesMessage();
    SetBestFitMax(message, GetMaxMessageTextSize());
    if (auto* layout = message->Find("Container")->GetComponent<engine::VerticalLayout>()) {
        layout->padding.top = static_cast<int>((u + u) / 3);
        layout->padding.bottom = static_cast<int>((u + u) / 3);
    }
    RefreshRulesUI(PlayerPrefsUtils::GetLanguage());
}

void GameVC::SetRulesButtons() {
    auto close = [this] {
        Utils::PlayButtonSound();
        RulesPanelGO->SetActive(false);
    };
    SetOnClickAction(GetRulesCloseButton(), close);
    SetOnClickAction(RulesPanelGO->FindChild(GONames::backgroundCloseButton), close);
}

// ---- Texts ------------------------------------------------------------------------------------

// The rules are produced here only; opening the panel shows what was produced last.
void GameVC::RefreshRulesUI(Language language) {
    SetText(GetRulesTitleButton(),
            engine::ToUpper(Translations::Get(TranslationKey::rulesTitle, {}, language)));
    SetText(GetRulesMessage(), Translations::Get(TranslationKey::rulesMessage, {}, language));
}

void GameVC::RefreshRulesUIAfterErrorsLimitChange() {
    RefreshRulesUI(keyboard->GetLanguage());
}

void GameVC::ShowRules() {
    Utils::PlayButtonSound();
    RulesPanelGO->SetActive(true);
    ScrollToTop(GetRulesMessage());
}

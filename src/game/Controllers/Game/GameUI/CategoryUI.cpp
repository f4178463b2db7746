#include "engine/Core/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Text/Unicode.h"
#include "engine/UI/Shadow.h"
#include "engine/UI/Text.h"
#include "game/Controllers/Game/GameUI/PanelText.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/Model/EnumNames.h"
#include "game/Model/GONames.h"
#include "game/Model/Term.h"
#include "game/Translations/Translations.h"
#include "game/Utils.h"

#include <string>

// W, H: the screen; h: the label's height ((W / 4) / 4.3); s: its text's shadow distance

// ---- Set-up -----------------------------------------------------------------------------------

void GameVC::SetCategoryUI() {
    const int W = engine.GetApplication().ScreenWidth();
    const int H = engine.GetApplication().ScreenHeight();
    const float h = GetCategoryHeight();
    engine::GameObject& label = engine::Instantiate(*CategoryPrefab, *BackgroundGO);
    label.SetName(std::string(GONames::categoryGO));
    label.SetLocalScale({1, 1, 1});
    label.SetPosition({static_cast<float>(W / 2), H - h * 0.5f});
    label.depth = 1;
    label.SetSize({GetCategoryWidth(), h});

    engine::Text* text = GetCategoryText();
    if (!text)
        return;
    if (auto* shadow = text->Owner()->GetComponent<engine::Shadow>()) {
        const float s = static_cast<float>(h * 0.015);
        shadow->effectDistance = {s, s};
    }
    text->maxSize = static_cast<int>(h * 0.4);
}

// The label names a term only while one is current: before the welcome panel's start there is
// none, and the tap does nothing.
void GameVC::SetCategoryButton() {
    SetOnClickAction(BackgroundGO->FindChild(GONames::categoryGO), [this] {
        if (!theTerm)
            return;
        Utils::PlayButtonSound();
        const TermCategory category = theTerm->GetCategory();
        std::u16string name = engine::ToUpper(GetCategoryTranslation(category));
        std::u16string message = Translations::Get(TranslationKey::categoryExplanationMessage, {name});
        if (auto key = Translations::FindKey(std::string(EnumName(category)) + "Explanation")) {
            std::u16string explanation = Translations::Get(*key);
            if (!explanation.empty())
                message += u"\n\n" + explanation;
        }
        ShowOKDialog(Translations::Get(TranslationKey::categoryExplanationTitle), message, nullptr);
    });
}

// ---- The label's text -------------------------------------------------------------------------

engine::Text* GameVC::GetCategoryText() {
    return panel_text::TextOf(BackgroundGO->FindChild(GONames::categoryGO));
}

void GameVC::SetCategoryText(const std::u16string& text) {
    if (engine::Text* label = GetCategoryText())
        label->text = engine::ToUpper(text);
}

void GameVC::RefreshCategoryUI() {
    if (theTerm)
        SetCategoryText(GetCategoryTranslation(theTerm->GetCategory()));
}

void GameVC::ResetCategoryText() {
    SetCategoryText(u"");
}

#include "engine/Core/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Text/Unicode.h"
#include "engine/UI/Text.h"
#include "engine/UI/VerticalLayout.h"
#include "game/Controllers/Game/GameUI/PanelText.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/Model/GONames.h"
#include "game/Translations/Translations.h"
#include "game/Utils.h"

using panel_text::SetBestFitMax;
using panel_text::SetText;
using panel_text::TextOf;

// W, H: the screen; Hc: the frame's height (H / 8 * 5); u: the panel unit (H / 9)

// ---- Layout -----------------------------------------------------------------------------------

float GameVC::GetDialogContainerWidth() const {
    return static_cast<float>(engine.GetApplication().ScreenWidth() / 8 * 5);
}

float GameVC::GetDialogContainerHeight() const {
    return static_cast<float>(engine.GetApplication().ScreenHeight() / 8 * 5);
}

void GameVC::SetDialogUI() {
    int W = engine.GetApplication().ScreenWidth();
    int H = engine.GetApplication().ScreenHeight();
    int Hc = H / 8 * 5;
    double u = GetButtonHeight();
    float containerWidth = GetDialogContainerWidth();
    float containerHeight = GetDialogContainerHeight();

    engine::GameObject* container = GetDialogContainer();
    container->SetPosition({static_cast<float>(W / 2), static_cast<float>(H / 2)});
    container->SetSize({containerWidth, containerHeight});
    container->depth = 1;

    engine::GameObject* title = GetDialogTitleButton();
    title->SetLocalScale({1, 1, 1});
    title->SetPosition({static_cast<float>(W / 2), static_cast<float>(H / 2 + Hc * 0.5)});
    title->SetSize({static_cast<float>(containerWidth * 0.5), static_cast<float>(u)});
    title->depth = 1;
    SetBestFitMax(title, GetMaxLargerTextSize());

    engine::GameObject* no = GetDialogNoButton();
    no->SetPosition({static_cast<float>(W / 2 - 1.2 * u), static_cast<float>((H - Hc) * 0.5 + 0.8 * u)});
    no->SetSize({static_cast<float>(2 * u), static_cast<float>(u)});
    no->depth = 1;
    // Yes and OK stand on the line of No, as read back from it.
    for (auto [button, x] : {std::pair{GetDialogYesButton(), static_cast<float>(W / 2 + 1.2 * u)},
                             std::pair{GetDialogOKButton(), static_cast<float>(W / 2)}}) {
        button->SetPosition({x, no->GetPosition().y});
        button->SetSize(no->GetSize());
        button->depth = 1;
    }

    engine::GameObject* message = GetDialogMessage();
    if (engine::Text* text = TextOf(message)) {
        text->minSize = GetMaxMessageTextSize();
        text->maxSize = GetMaxMessageTextSize();
    }
    if (engine::GameObject* content = message->FindChild("Container"))
        if (auto* layout = content->GetComponent<engine::VerticalLayout>()) {
            layout->padding.top = H / 9;
            layout->padding.bottom = static_cast<int>(1.3 * u);
        }

    for (engine::GameObject* button : {GetDialogNoButton(), GetDialogYesButton(), GetDialogOKButton()})
        SetBestFitMax(button, GetMaxSmallerTextSize());

    if (engine::GameObject* tokens = container->FindChild(GONames::tokensImage))
        tokens->SetSize({static_cast<float>(u), static_cast<float>(u)});
}

// ---- Showing ----------------------------------------------------------------------------------

void GameVC::ShowOKDialog(const std::u16string& title, const std::u16string& message, Action okAction) {
    GetDialogNoButton()->SetActive(false);
    GetDialogYesButton()->SetActive(false);
    GetDialogOKButton()->SetActive(true);
    GetDialogTitleButton()->SetActive(!title.empty());
    ShowDialog(title, message, nullptr, nullptr, std::move(okAction), false);
}

void GameVC::ShowNoYesDialog(const std::u16string& title, const std::u16string& message, Action noAction,
                             Action yesAction, Action okAction, bool showTokensImage) {
    GetDialogNoButton()->SetActive(true);
    GetDialogYesButton()->SetActive(true);
    GetDialogOKButton()->SetActive(false);
    GetDialogTitleButton()->SetActive(!title.empty());
    ShowDialog(title, message, std::move(noAction), std::move(yesAction), std::move(okAction),
               showTokensImage);
}

void GameVC::ShowDialog(const std::u16string& title, const std::u16string& message, Action noAction,
                        Action yesAction, Action okAction, bool showTokensImage) {
    if (engine::GameObject* tokens = GetDialogContainer()->FindChild(GONames::tokensImage))
        tokens->SetActive(showTokensImage);

    SetText(GetDialogTitleButton(), engine::ToUpper(title));
    SetText(GetDialogMessage(), message);
    SetText(GetDialogNoButton(), engine::ToUpper(Translations::Get(TranslationKey::no)));
    SetText(GetDialogYesButton(), engine::ToUpper(Translations::Get(TranslationKey::yes)));
    SetText(GetDialogOKButton(), engine::ToUpper(Translations::Get(TranslationKey::ok)));

    // The panel closes before the caller's action runs, so that action may open the next dialog.
    auto handler = [this](Action action) {
        return [this, action = std::move(action)] {
            Utils::PlayButtonSound();
            DialogPanelGO->SetActive(false);
            if (action)
                action();
        };
    };
    SetOnClickAction(GetDialogNoButton(), handler(std::move(noAction)));
    SetOnClickAction(GetDialogYesButton(), handler(std::move(yesAction)));
    SetOnClickAction(GetDialogOKButton(), handler(std::move(okAction)));

    DialogPanelGO->SetActive(true);
    ScrollToTop(GetDialogMessage());
}

// ---- Objects ----------------------------------------------------------------------------------

engine::GameObject* GameVC::GetDialogContainer() const {
    return DialogPanelGO->FindChild("Container");
}

engine::GameObject* GameVC::GetDialogTitleButton() const {
    return DialogPanelGO->Find("Container/Title");
}

engine::GameObject* GameVC::GetDialogNoButton() const {
    return DialogPanelGO->Find("Container/No");
}

engine::GameObject* GameVC::GetDialogYesButton() const {
    return DialogPanelGO->Find("Container/Yes");
}

engine::GameObject* GameVC::GetDialogOKButton() const {
    return DialogPanelGO->Find("Container/OK");
}

engine::GameObject* GameVC::GetDialogMessage() const {
    return DialogPanelGO->Find("Container/Message");
}

#include "engine/Core/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Text/Unicode.h"
#include "engine/UI/GridLayout.h"
#include "engine/UI/Text.h"
#include "engine/UI/VerticalLayout.h"
#include "game/Controllers/Game/GameUI/PanelText.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/Translations/Translations.h"
#include "game/Utils.h"

#include <algorithm>
#include <initializer_list>
#include <string>

using panel_text::SetBestFitMax;
using panel_text::SetText;
using panel_text::TextOf;

// cy: the frame's centre y; Hc: its height; u: the panel unit (H / 9); b: the No and Yes buttons' height

namespace {

// The smallest share of their full size to which the new achievements' tiles shrink with the
// message: their names stay readable.
constexpr int smallestTileTwentieths = 12;

void Place(engine::GameObject* obj, engine::Vec2 position) {
    obj->SetPosition(position);
    obj->depth = 0;
}

engine::Vec2 AchievementCell(double u, double share = 1) {
    return {static_cast<float>(2 * u * 2.08 * share), static_cast<float>(2 * u * share)};
}

// The content fills the band between the title row and the buttons on show, less a margin at either
// end, so that however much it holds it never runs behind either or touches them; its layout fits
// the message into what the rest leaves.
void FitBetween(engine::GameObject* content, const engine::GameObject* title,
                std::initializer_list<const engine::GameObject*> buttons, float margin) {
    float top = title->GetWorldRect().Bottom() - margin;
    float bottom = content->Parent()->GetWorldRect().Bottom();
    for (const engine::GameObject* button : buttons)
        if (button->IsActiveSelf())
            bottom = std::max(bottom, button->GetWorldRect().Top());
    bottom += margin;
    content->SetSize({content->GetSize().x, top - bottom});
    content->SetPosition({content->GetPosition().x, bottom + content->pivot.y * (top - bottom)});
}

// The message and the tiles of new achievements share the content's height: where both do not fit
// at full size, the tiles shrink by the share by which the message's largest size shrinks, so that
// neither is left much smaller than the other.
void ShareHeight(engine::GameObject* content, engine::Text* message, engine::GameObject* tiles, double u,
                 int messageCap, engine::FontMetrics& metrics) {
    auto* grid = tiles->GetComponent<engine::GridLayout>();
    auto* stack = content->GetComponent<engine::VerticalLayout>();
    int count = 0;
    for (size_t i = 0; i < tiles->ChildCount(); ++i)
        count += tiles->Child(i)->IsActiveSelf();
    int twentieths = 20;
    if (grid && stack && count > 0) {
        float room = content->GetSize().y - static_cast<float>(stack->padding.top + stack->padding.bottom);
        int shown = 0;
        for (size_t i = 0; i < content->ChildCount(); ++i) {
            engine::GameObject* child = content->Child(i);
            if (!child->IsActiveSelf())
                continue;
            ++shown;
            if (child != message->Owner() && child != tiles)
                room -= child->GetSize().y;
        }
        room -= stack->spacing * static_cast<float>(shown - 1);
        for (; twentieths > smallestTileTwentieths; --twentieths) {
            double share = twentieths / 20.0;
            grid->cellSize = AchievementCell(u, share);
            float needed =
                grid->PreferredSize(count, tiles->GetSize().x).y +
                engine::LayoutText(message->text, message->Style(), static_cast<int>(messageCap * share),
                                   message->Owner()->GetSize().x, metrics)
                    .size.y;
            if (needed <= room)
                break;
        }
    }
    if (grid)
        grid->cellSize = AchievementCell(u, twentieths / 20.0);
    message->maxSize = static_cast<int>(messageCap * (twentieths / 20.0));
}

} // namespace

// ---- Sizes ------------------------------------------------------------------------------------

float GameVC::GetTermDialogCenterY() const {
    return static_cast<float>(static_cast<float>(engine.GetApplication().ScreenHeight()) * 0.5);
}

// The frame leaves a strip of 50 pixels and one panel unit free, half above and half below it.
float GameVC::GetTermDialogContainerHeight() const {
    return static_cast<float>(engine.GetApplication().ScreenHeight()) - 50 - GetButtonHeight();
}

float GameVC::GetTermDialogContainerWidth() const {
    return static_cast<float>(engine.GetApplication().ScreenWidth() / 8 * 5);
}

float GameVC::GetTermDialogButtonHeight() const {
    return static_cast<float>(GetButtonHeight() * 1.7);
}

// ---- Layout -----------------------------------------------------------------------------------

void GameVC::RefreshTermDialogSizeAndPosition() {
    float centreX = static_cast<float>(engine.GetApplication().ScreenWidth() / 2);
    float cy = GetTermDialogCenterY();
    float Hc = GetTermDialogContainerHeight();
    float halfHc = static_cast<float>(Hc * 0.5);
    double u = GetButtonHeight();
    double b = GetTermDialogButtonHeight();

    engine::GameObject* container = GetTermDialogContainer();
    Place(container, {centreX, cy});
    container->SetSize({GetTermDialogContainerWidth(), Hc});
    Place(GetTermDialogTitleButton(), {centreX, cy + halfHc});
    Place(GetTermDialogOKButton(), {centreX, cy - halfHc + static_cast<float>(0.8 * u)});
    engine::GameObject* no = GetTermDialogNoButton();
    Place(no, {centreX - static_cast<float>(1.1 * b), cy - halfHc + static_cast<float>(0.6 * b)});
    Place(GetTermDialogYesButton(), {centreX + static_cast<float>(1.1 * b), no->GetPosition().y});
}

void GameVC::SetTermDialogUI() {
    RefreshTermDialogSizeAndPosition();
    double u = GetButtonHeight();
    float b = GetTermDialogButtonHeight();

    engine::GameObject* title = GetTermDialogTitleButton();
    title->SetLocalScale({1, 1, 1});
    title->SetSize({static_cast<float>(GetTermDialogContainerWidth() * 0.5), static_cast<float>(u)});
    SetBestFitMax(title, GetMaxLargerTextSize());

    GetTermDialogOKButton()->SetSize({static_cast<float>(2 * u), static_cast<float>(u)});
    GetTermDialogNoButton()->SetSize({2 * b, b});
    GetTermDialogYesButton()->SetSize(GetTermDialogNoButton()->GetSize());

    if (engine::Text* text = GetTermDialogText())
        text->maxSize = GetMaxMessageTextSize();
    for (engine::GameObject* button :
         {GetTermDialogNoButton(), GetTermDialogYesButton(), GetTermDialogOKButton()})
        SetBestFitMax(button, GetMaxSmallerTextSize());

    float happy = static_cast<float>(1.2 * u);
    GetTermDialogHappyImage()->SetSize({happy, happy});
    GetTermDialogSadImage()->SetSize({static_cast<float>(u), static_cast<float>(u)});

    if (engine::GameObject* area = GetTermDialogAchievementsGrid())
        if (auto* grid = area->GetComponent<engine::GridLayout>()) {
            grid->cellSize = AchievementCell(u);
            grid->spacing = {0, 0};
            grid->padding.top = 0;
        }
}

// ---- Showing ----------------------------------------------------------------------------------

void GameVC::ShowTermDialog(TermDialogType type, const std::u16string& title, const std::u16string& message,
                            Action okAction, bool hasNewAchievements, const std::u16string& OKButtonText) {
    RefreshTermDialogSizeAndPosition();
    GetTermDialogHappyImage()->SetActive(type != TermDialogType::loss && !hasNewAchievements);
    GetTermDialogSadImage()->SetActive(type == TermDialogType::loss);
    SetText(GetTermDialogTitleButton(), engine::ToUpper(title));
    if (engine::Text* text = GetTermDialogText())
        text->text = message;

    // Asked once, now: the offer stays even if the advertisement is lost before the tap.
    bool offer = type == TermDialogType::loss && pointsCount > 0 && CanShowRewardedAd();
    GetTermDialogNoButton()->SetActive(offer);
    GetTermDialogYesButton()->SetActive(offer);
    GetTermDialogOKButton()->SetActive(!offer);
    if (offer) {
        SetText(GetTermDialogNoButton(),
                engine::ToUpper(Translations::Get(TranslationKey::gameLossActionNo)));
        SetText(GetTermDialogYesButton(),
                engine::ToUpper(Translations::Get(TranslationKey::gameLossActionYes,
                                                  {engine::ToUtf16(std::to_string(pointsCount + 1))})));
        SetOnClickAction(GetTermDialogNoButton(), [this] {
            Utils::PlayButtonSound();
            CloseTermDialogPanel();
            OnDefiniteGameOver();
            StartNewGame();
        });
        SetOnClickAction(GetTermDialogYesButton(), [this] {
            Utils::PlayButtonSound();
            CloseTermDialogPanel();
            ShowRewardedAd(RewardedAdType::repeatTheLevel);
        });
    } else {
        std::u16string label = OKButtonText.empty() ? Translations::Get(TranslationKey::ok) : OKButtonText;
        SetText(GetTermDialogOKButton(), engine::ToUpper(label));
        SetOnClickAction(GetTermDialogOKButton(), [this, okAction = std::move(okAction)] {
            Utils::PlayButtonSound();
            CloseTermDialogPanel();
            if (okAction)
                okAction();
        });
    }
    float u = GetButtonHeight();
    FitBetween(GetTermDialogContent(), GetTermDialogTitleButton(),
               {GetTermDialogOKButton(), GetTermDialogNoButton(), GetTermDialogYesButton()}, u * 0.2f);
    if (engine::Text* text = GetTermDialogText())
        ShareHeight(GetTermDialogContent(), text, GetTermDialogAchievementsGrid(), u, GetMaxMessageTextSize(),
                    engine.GetFontMetrics());
    TermDialogPanelGO->SetActive(true);
}

void GameVC::CloseTermDialogPanel() {
    TermDialogPanelGO->SetActive(false);
}

// ---- Objects ----------------------------------------------------------------------------------

engine::GameObject* GameVC::GetTermDialogContainer() const {
    return TermDialogPanelGO->FindChild("Container");
}

engine::GameObject* GameVC::GetTermDialogTitleButton() const {
    return TermDialogPanelGO->Find("Container/Title");
}

engine::GameObject* GameVC::GetTermDialogOKButton() const {
    return TermDialogPanelGO->Find("Container/OK");
}

engine::GameObject* GameVC::GetTermDialogNoButton() const {
    return TermDialogPanelGO->Find("Container/No");
}

engine::GameObject* GameVC::GetTermDialogYesButton() const {
    return TermDialogPanelGO->Find("Container/Yes");
}

engine::GameObject* GameVC::GetTermDialogContent() const {
    return TermDialogPanelGO->Find("Container/Content");
}

engine::Text* GameVC::GetTermDialogText() const {
    return TextOf(TermDialogPanelGO->Find("Container/Content/Text"));
}

engine::GameObject* GameVC::GetTermDialogHappyImage() const {
    return TermDialogPanelGO->Find("Container/Content/Happy");
}

engine::GameObject* GameVC::GetTermDialogSadImage() const {
    return TermDialogPanelGO->Find("Container/Content/Sad");
}

engine::GameObject* GameVC::GetTermDialogAchievementsGrid() const {
    return TermDialogPanelGO->Find("Container/Content/Achievements");
}

#include "engine/Core/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Text/Unicode.h"
#include "engine/UI/GridLayout.h"
#include "game/Controllers/Game/GameUI/PanelText.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/Model/Achievement.h"
#include "game/Model/EnumNames.h"
#include "game/Model/GONames.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Translations/Translations.h"
#include "game/Utils.h"

#include <optional>
#include <string>

// W, H: the screen; W6, H6: the frame (W / 8 * 6, H / 8 * 6); u: the panel unit (H / 9); c: an item's width

namespace {

std::u16string Number(int value) {
    return engine::ToUtf16(std::to_string(value));
}

// The count line of an item's dialog, read at the tap: the total, streak or wins that the
// achievement counts; none for the term guessed without an error.
std::optional<std::u16string> CurrentCountText(AchievementType type) {
    switch (type) {
    case AchievementType::totalTermWins5:
    case AchievementType::totalTermWins50:
    case AchievementType::totalTermWins500:
    case AchievementType::totalTermWins1000:
        return Translations::Get(TranslationKey::achievementCurrentTermsCount,
                                 {Number(PlayerPrefsUtils::GetTermsWonCount())});
    case AchievementType::totalGameWins1:
    case AchievementType::totalGameWins5:
    case AchievementType::totalGameWins50:
    case AchievementType::totalGameWins100:
        return Translations::Get(TranslationKey::achievementCurrentWinsCount,
                                 {Number(PlayerPrefsUtils::GetGamesWonCount())});
    case AchievementType::termGuessWithoutError:
        return std::nullopt;
    default:
        return Translations::Get(TranslationKey::achievementCurrentTermsInARowCount,
                                 {Number(PlayerPrefsUtils::GetTermsWonInARowCount())});
    }
}

} // namespace

// ---- New achievements -------------------------------------------------------------------------

// Each is won and paid before the term dialog opens; the counter pulses once for all of them.
void GameVC::AddNewAchievements(const std::vector<AchievementType>& newAchievements) {
    engine::GameObject* grid = GetTermDialogAchievementsGrid();
    for (AchievementType achievement : newAchievements) {
        int value = Achievement::GetAchievementValue(achievement);
        PlayerPrefsUtils::AddAchievementToWon(achievement);
        PlayerPrefsUtils::IncrementTokensCount(value);
        if (grid && AchievementSmallPrefab) {
            engine::GameObject& item = engine::Instantiate(*AchievementSmallPrefab, *grid);
            item.SetLocalScale({1, 1, 1});
            panel_text::SetText(&item, GetAchievementItemText(achievement));
        }
    }
    RefreshTokensUI();
}

std::u16string GameVC::GetAchievementItemText(AchievementType type) {
    return engine::ToUpper(Achievement::GetAchievementTranslation(type)) + u"\n(" +
           Translations::Get(TranslationKey::achievementsTokensReward,
                             {Number(Achievement::GetAchievementValue(type))}) +
           u")";
}

// ---- The panel --------------------------------------------------------------------------------

float GameVC::GetAchievementsContainerWidth() const {
    return static_cast<float>(engine.GetApplication().ScreenWidth() / 8 * 6);
}

float GameVC::GetAchievementsContainerHeight() const {
    return static_cast<float>(engine.GetApplication().ScreenHeight() / 8 * 6);
}

engine::GameObject* GameVC::GetAchievementsCloseButton() const {
    return AchievementsPanelGO->FindChild("CloseButton");
}

engine::GameObject* GameVC::GetAchievementsContainer() const {
    return AchievementsPanelGO->FindChild("Container");
}

engine::GameObject* GameVC::GetAchievementsTitleButton() const {
    return AchievementsPanelGO->Find("Container/Title");
}

engine::GameObject* GameVC::GetAchievementsScrollContainer() const {
    return AchievementsPanelGO->Find("Container/Scroll");
}

engine::GameObject* GameVC::GetAchievementsGrid() const {
    return AchievementsPanelGO->Find("Container/Scroll/Grid");
}

void GameVC::SetAchievementsUI() {
    const int W = engine.GetApplication().ScreenWidth();
    const int H = engine.GetApplication().ScreenHeight();
    const int W6 = W / 8 * 6;
    const int H6 = H / 8 * 6;
    const float u = GetButtonHeight();

    if (engine::GameObject* container = GetAchievementsContainer()) {
        container->SetPosition({static_cast<float>(W / 2), static_cast<float>(H / 2)});
        container->SetSize({static_cast<float>(W6), static_cast<float>(H6)});
        container->depth = 1;
    }

    if (engine::GameObject* title = GetAchievementsTitleButton()) {
        title->SetLocalScale({1, 1, 1});
        title->SetPosition({static_cast<float>(W / 2), static_cast<float>(H / 2 + H6 * 0.5)});
        title->SetSize({static_cast<float>(W6 * 0.5), u});
        title->depth = 1;
        panel_text::SetBestFitMax(title, GetMaxLargerTextSize());
    }

    if (engine::GameObject* close = GetAchievementsCloseButton()) {
        const float twoThirds = u * 2 / 3;
        close->SetPosition({static_cast<float>(W - (W - W6) * 0.5 - twoThirds),
                            static_cast<float>(H - (H - H6) * 0.5 - twoThirds)});
        close->SetSize({u, u});
        close->depth = 1;
    }

    engine::GameObject* grid = GetAchievementsGrid();
    if (auto* layout = grid ? grid->GetComponent<engine::GridLayout>() : nullptr) {
        const auto c = static_cast<float>((W6 - u) * 0.25);
        layout->cellSize = {c, static_cast<float>(c * 0.63)};
        layout->spacing = {0, static_cast<float>(u * 0.5)};
        layout->padding.top = static_cast<int>(u * 0.7);
        layout->padding.bottom = H / 9;
    }

    RefreshAchievementsUI();
}

// Rebuilt at every opening, so the names follow the keyboard language and the marks the saved list.
void GameVC::RefreshAchievementsUI() {
    panel_text::SetText(GetAchievementsTitleButton(),
                        engine::ToUpper(Translations::Get(TranslationKey::achievementsTitle)));

    engine::GameObject* grid = GetAchievementsGrid();
    ResetGameObject(grid);
    for (size_t i = 0; grid && AchievementPrefab && i < EnumNames<AchievementType>::names.size(); ++i) {
        const auto type = static_cast<AchievementType>(i);
        AchievementItem kept{type, engine::ToUpper(Achievement::GetAchievementTranslation(type)),
                             Achievement::GetAchievementValue(type),
                             PlayerPrefsUtils::IsAchievementWon(type)};
        engine::GameObject& item = engine::Instantiate(*AchievementPrefab, *grid);
        item.SetLocalScale({1, 1, 1});
        panel_text::SetText(&item, GetAchievementItemText(type));
        if (engine::GameObject* won = item.FindChild("WonImage"))
            won->SetActive(kept.isWon);
        if (engine::GameObject* locked = item.FindChild("Locked"))
            locked->SetActive(!kept.isWon);
        SetOnClickAction(&item, [this, kept] { OnAchievementClicked(kept); });
    }

    ScrollToTop(GetAchievementsScrollContainer());
}

void GameVC::OnAchievementClicked(const AchievementItem& item) {
    Utils::PlayButtonSound();
    std::u16string message = Translations::Get(item.isWon ? TranslationKey::achievementAlreadyWon
                                                          : TranslationKey::achievementNotWon,
                                               {item.name, Number(item.value)});
    if (auto count = CurrentCountText(item.achievementType))
        message += *count;
    ShowOKDialog(u"", message, nullptr);
}

// ---- Buttons ----------------------------------------------------------------------------------

void GameVC::SetAchievementsButtons() {
    SetOnClickAction(AchievementsButtonGO, [this] {
        Utils::PlayButtonSound();
        AchievementsPanelGO->SetActive(true);
        RefreshAchievementsUI();
    });
    auto close = [this] {
        Utils::PlayButtonSound();
        AchievementsPanelGO->SetActive(false);
    };
    SetOnClickAction(GetAchievementsCloseButton(), close);
    SetOnClickAction(AchievementsPanelGO->FindChild(GONames::backgroundCloseButton), close);
}

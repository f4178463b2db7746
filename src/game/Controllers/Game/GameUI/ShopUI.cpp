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
#include "game/Translations/Translations.h"
#include "game/Utils.h"

#include <string>

using panel_text::SetBestFitMax;
using panel_text::SetText;
using panel_text::TextOf;

// W, H: the screen; u: the panel unit; w, h: an item; p: the side padding; g: the gap; ch: the frame's height

// ---- Sizes ------------------------------------------------------------------------------------

float GameVC::GetShopItemHeight() const {
    return static_cast<float>(engine.GetApplication().ScreenHeight() / 3.2);
}

float GameVC::GetShopItemWidth() const {
    return static_cast<float>(static_cast<double>(GetShopItemHeight()) * 0.9);
}

int GameVC::GetShopSidePadding() const {
    return static_cast<int>(GetTermGridCellHeight()) / 2;
}

float GameVC::GetShopGridSpacing() const {
    return static_cast<float>(static_cast<int>(GetTermGridCellHeight()) / 3);
}

// ---- Objects ----------------------------------------------------------------------------------

engine::GameObject* GameVC::GetShopContainer() const {
    return ShopPanelGO->FindChild("Container");
}

engine::GameObject* GameVC::GetShopTitleButton() const {
    return GetShopContainer()->FindChild("Title");
}

engine::GameObject* GameVC::GetHelpsList() const {
    return GetShopContainer()->FindChild("HelpsGrid");
}

engine::GameObject* GameVC::GetShopCloseButton() const {
    return ShopPanelGO->FindChild("CloseButton");
}

static std::string ItemName(TokenHelp type) {
    std::u16string name = engine::ToUpper(engine::ToUtf16(EnumName(type)));
    return engine::ToUtf8(name);
}

engine::GameObject* GameVC::GetExtraLetterButton() const {
    return GetHelpsList()->FindChild(ItemName(TokenHelp::extraLetter));
}

engine::GameObject* GameVC::GetSwitchTermButton() const {
    return GetHelpsList()->FindChild(ItemName(TokenHelp::switchTerm));
}

engine::GameObject* GameVC::GetExtraLifeButton() const {
    return GetHelpsList()->FindChild(ItemName(TokenHelp::extraLife));
}

engine::GameObject* GameVC::GetRewardedAdButton() const {
    return GetHelpsList()->FindChild(ItemName(TokenHelp::rewardedAd));
}

// ---- Layout -----------------------------------------------------------------------------------

void GameVC::SetShopUI() {
    int W = engine.GetApplication().ScreenWidth();
    int H = engine.GetApplication().ScreenHeight();
    float u = GetButtonHeight();
    float h = GetShopItemHeight();
    float w = GetShopItemWidth();
    auto p = static_cast<float>(GetShopSidePadding());
    auto ch = static_cast<float>(static_cast<double>(h) * 2.6);

    engine::GameObject* container = GetShopContainer();
    container->SetPosition({static_cast<float>(W / 2), static_cast<float>(H / 2)});
    container->depth = 1;
    container->SetSize({2 * p + 4 * (w + 2 * p), ch});

    engine::GameObject* title = GetShopTitleButton();
    title->SetLocalScale({1, 1, 1});
    title->SetPosition({static_cast<float>(W / 2), static_cast<float>(H / 2 + ch * 0.5)});
    title->depth = 1;
    title->SetSize({5 * u, u});
    SetBestFitMax(title, GetMaxLargerTextSize());

    engine::GameObject* close = GetShopCloseButton();
    close->SetPosition({static_cast<float>(W / 2), static_cast<float>(u / 3 * 2 + (H - ch) * 0.5)});
    close->depth = 0;
    close->SetSize({3 * u, u});
    SetBestFitMax(close, GetMaxSmallerTextSize());

    SetHelpsUI();
}

void GameVC::SetHelpsUI() {
    int W = engine.GetApplication().ScreenWidth();
    int H = engine.GetApplication().ScreenHeight();
    float u = GetButtonHeight();
    float h = GetShopItemHeight();
    float w = GetShopItemWidth();
    int p = GetShopSidePadding();
    float g = GetShopGridSpacing();

    engine::GameObject* grid = GetHelpsList();
    if (auto* layout = grid->GetComponent<engine::GridLayout>()) {
        layout->padding = {.left = p, .right = p, .top = 0, .bottom = 0};
        layout->spacing = {g, g};
        layout->cellSize = {w, h};
    }

    SetHelpButton(TokenHelp::extraLetter, w, [this] { OnTokenHelpClicked(TokenHelp::extraLetter, 0); });
    SetHelpButton(TokenHelp::switchTerm, w, [this] { OnTokenHelpClicked(TokenHelp::switchTerm, 0); });
    // The errors as they stand at the tap, not at start-up.
    SetHelpButton(TokenHelp::extraLife, w, [this] { OnTokenHelpClicked(TokenHelp::extraLife, errorsCount); });
    SetHelpButton(TokenHelp::rewardedAd, w, [this] { OnTokenHelpClicked(TokenHelp::rewardedAd, 0); });

    grid->SetPosition({static_cast<float>(W / 2), static_cast<float>(H / 2 + h * 0.5 + u * 0.25)});
    grid->depth = 0;
    RefreshHelpsUI();
}

void GameVC::SetHelpButton(TokenHelp type, float width, Action action) {
    engine::GameObject* item = GetHelpsList()->FindChild(ItemName(type));
    if (!item)
        return;
    auto picture = static_cast<float>(0.45 * width);
    if (engine::GameObject* image = item->FindChild("Image"))
        image->SetSize({picture, picture});

    engine::GameObject* button = item->FindChild("Button");
    SetBestFitMax(button, GetMaxSmallerTextSize());
    engine::GameObject* tokens = button->FindChild("Tokens");
    engine::GameObject* tokenImage = button->FindChild("TokenImage");
    engine::GameObject* price = button->FindChild("Price");
    SetBestFitMax(tokens, GetMaxLargerTextSize());

    if (type == TokenHelp::rewardedAd) {
        if (price)
            price->SetActive(true);
    } else if (tokens && tokenImage) {
        SetText(tokens, engine::ToUtf16(std::to_string(GetNumberOfTokensByHelpType(type))));
        tokens->SetActive(true);
        tokenImage->SetActive(true);
        auto side = static_cast<float>(0.2 * picture);
        tokenImage->SetSize({side, side});
    }
    SetOnClickAction(item, std::move(action));
}

// ---- Texts ------------------------------------------------------------------------------------

void GameVC::RefreshHelpsUI() {
    auto upper = [](TranslationKey key) { return engine::ToUpper(Translations::Get(key)); };
    SetText(GetShopTitleButton(), upper(TranslationKey::tokensShop));
    SetText(GetShopCloseButton(), upper(TranslationKey::close));
    SetText(GetExtraLetterButton(), upper(TranslationKey::tokensExtraLetterName));
    SetText(GetSwitchTermButton(), upper(TranslationKey::tokensSkipTheTermName));
    SetText(GetExtraLifeButton(), upper(TranslationKey::tokensExtraLifeName));
    SetText(GetRewardedAdButton(), upper(TranslationKey::tokensRewardedAdName));
    SetText(GetRewardedAdButton()->Find("Button/Price"), Translations::Get(TranslationKey::watchAd));
}

// ---- Availability -----------------------------------------------------------------------------

// Agrees with the refusals of OnTokenHelpClicked; a priced help also needs a term in play, since
// until then its tap does nothing.
bool GameVC::IsHelpAvailable(TokenHelp type) const {
    if (!HasEnoughTokens(type))
        return false;
    switch (type) {
    case TokenHelp::extraLetter:
        return IsTermInPlay() && !extraLetterIsUsedForThisTerm;
    case TokenHelp::switchTerm:
        return IsTermInPlay() && !switchedTermIsUsedForThisGame;
    case TokenHelp::extraLife:
        return IsTermInPlay() && errorsCount != 0 && !extraLifeIsUsedForThisTerm;
    case TokenHelp::rewardedAd:
        return true;
    }
    return false;
}

static std::optional<TokenHelp> ParseHelpIgnoringCase(std::string_view name) {
    for (size_t i = 0; i < EnumNames<TokenHelp>::names.size(); ++i)
        if (EqualsIgnoringCase(EnumNames<TokenHelp>::names[i], name))
            return static_cast<TokenHelp>(i);
    return std::nullopt;
}

void GameVC::RefreshShopAvailability() {
    engine::GameObject* grid = GetHelpsList();
    for (size_t i = 0; i < grid->ChildCount(); ++i) {
        engine::GameObject* item = grid->Child(i);
        std::optional<TokenHelp> type = ParseHelpIgnoringCase(item->Name());
        if (!type)
            continue;
        uint8_t alpha = IsHelpAvailable(*type) ? 255 : 127;
        auto tint = [alpha](engine::GameObject* obj, engine::Color color) {
            color.a = alpha;
            if (!obj)
                return;
            if (auto* image = obj->GetComponent<engine::Image>())
                image->color = color;
            else if (auto* text = obj->GetComponent<engine::Text>())
                text->color = color;
        };
        const engine::Color white{255, 255, 255, 255};
        const engine::Color letter{251, 207, 153, 255};
        engine::GameObject* button = item->FindChild("Button");
        tint(item->FindChild("Image"), white);
        tint(button->FindChild("Text"), letter);
        tint(button->FindChild("Tokens"), letter);
        tint(button->FindChild("TokenImage"), white);
        tint(button, {90, 44, 39, 255});
    }
}

// ---- Buttons ----------------------------------------------------------------------------------

void GameVC::SetShopButtons() {
    SetOnClickAction(ShopButtonGO, [this] {
        Utils::PlayButtonSound();
        RefreshShopAvailability();
        ShopPanelGO->SetActive(true);
    });
    auto close = [this] {
        Utils::PlayButtonSound();
        ShopPanelGO->SetActive(false);
    };
    SetOnClickAction(GetShopCloseButton(), close);
    SetOnClickAction(ShopPanelGO->FindChild(GONames::backgroundCloseButton), close);
}

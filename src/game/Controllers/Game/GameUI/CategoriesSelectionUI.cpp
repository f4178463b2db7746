#include "engine/Core/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Text/Collator.h"
#include "engine/Text/Unicode.h"
#include "engine/UI/GridLayout.h"
#include "engine/UI/Text.h"
#include "engine/UI/VerticalLayout.h"
#include "game/Controllers/Game/GameUI/PanelText.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/DB/DB.h"
#include "game/Model/EnumNames.h"
#include "game/Model/GONames.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Translations/Translations.h"
#include "game/Utils.h"

#include <algorithm>
#include <string>
#include <utility>

using panel_text::SetBestFitMax;
using panel_text::SetText;
using panel_text::TextOf;

// W, H: the screen; u: the panel unit (H / 9); k: the close button's inset from the frame's corner (2u / 3)

// ---- Layout -----------------------------------------------------------------------------------

void GameVC::SetCategoriesSelectionUI() {
    const int W = engine.GetApplication().ScreenWidth();
    const int H = engine.GetApplication().ScreenHeight();
    const float u = GetButtonHeight();
    const int frameWidth = W / 8 * 6;
    const int frameHeight = H / 8 * 6;

    engine::GameObject* container = GetCategoriesSelectionContainer();
    container->SetPosition({static_cast<float>(W / 2), static_cast<float>(H / 2)});
    container->SetSize({GetCategoriesSelectionContainerWidth(), GetCategoriesSelectionContainerHeight()});

    engine::GameObject* title = GetCategoriesSelectionTitleButton();
    title->SetLocalScale({1, 1, 1});
    title->SetPosition({static_cast<float>(W / 2), static_cast<float>(H / 2 + frameHeight * 0.5)});
    title->SetSize({static_cast<float>(frameWidth * 0.5), u});
    SetBestFitMax(title, GetMaxLargerTextSize());

    const float k = (u + u) / 3;
    engine::GameObject* close = GetCategoriesSelectionCloseButton();
    close->SetPosition({static_cast<float>(W - (W - frameWidth) * 0.5 - k),
                        static_cast<float>(H - (H - frameHeight) * 0.5 - k)});
    close->SetSize({u, u});

    if (auto* grid = GetCategoriesSelectionGrid()->GetComponent<engine::GridLayout>()) {
        grid->cellSize = {(static_cast<float>(frameWidth) - u) / 3, u};
        grid->spacing = {0, static_cast<float>(u * 0.25)};
        grid->padding.top = static_cast<int>(u * 0.3);
        grid->padding.bottom = static_cast<int>(u * 0.2);
        grid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
        grid->constraintCount = 3;
    }

    if (auto* column = GetCategoriesVerticalLayout()->GetComponent<engine::VerticalLayout>()) {
        column->padding.top = static_cast<int>(u * 0.75);
        column->padding.bottom = column->padding.top / 2;
        column->padding.left = static_cast<int>(u * 0.1);
        column->padding.right = column->padding.left;
    }

    SetBestFitMax(GetCategoriesSelectionMessage(), GetMaxSmallerTextSize());

    RefreshCategoriesSelectionUI();
}

void GameVC::SetCategoriesSelectionButtons() {
    SetOnClickAction(GetCategoriesSelectionCloseButton(), [this] { CloseCategoriesSelectionPanel(); });
    SetOnClickAction(CategoriesSelectionPanelGO->FindChild(GONames::backgroundCloseButton),
                     [this] { CloseCategoriesSelectionPanel(); });
}

// ---- Filling ----------------------------------------------------------------------------------

void GameVC::RefreshCategoriesSelectionUI() {
    SetText(GetCategoriesSelectionTitleButton(),
            engine::ToUpper(Translations::Get(TranslationKey::categorySelectionTitle)));
    SetText(GetCategoriesSelectionMessage(), Translations::Get(TranslationKey::categorySelectionMessage));

    engine::GameObject* grid = GetCategoriesSelectionGrid();
    ResetGameObject(grid);

    const float u = GetButtonHeight();
    const engine::Vec2 lookSize{static_cast<float>(u * 0.5), static_cast<float>(u * 0.5)};

    // The names are those of the keyboard language, ordered as the device's locale reads them.
    std::vector<std::pair<std::u16string, TermCategory>> named;
    for (TermCategory category : GetAllCategories())
        named.emplace_back(GetCategoryTranslation(category), category);
    const engine::Collator collator;
    std::sort(named.begin(), named.end(),
              [&collator](const auto& a, const auto& b) { return collator.Less(a.first, b.first); });

    const Language language = PlayerPrefsUtils::GetLanguage();
    const std::vector<std::u16string> excludedCategories = PlayerPrefsUtils::GetExcludedCategories();
    for (const auto& [name, category] : named) {
        if (TermsDB::GetTermsByLanguage(language, std::vector<TermCategory>{category}).empty())
            continue;
        const bool excluded = PlayerPrefsUtils::IsExcludedCategory(category, &excludedCategories);

        engine::GameObject& item = engine::Instantiate(*CategorySelectionItemPrefab, *grid);
        item.SetLocalScale({1, 1, 1});
        item.SetName(std::string(EnumName(category)));
        if (engine::Text* text = TextOf(&item)) {
            text->text = name;
            text->maxSize = GetMaxSmallerTextSize();
        }
        RefreshCategorySelectionItem(&item, excluded);
        for (const char* look : {"On", "Off"})
            if (engine::GameObject* child = item.FindChild(look))
                child->SetSize(lookSize);
        engine::GameObject* itemObject = &item;
        SetOnClickAction(itemObject, [this, category, itemObject] { ToggleCategory(category, itemObject); });
    }
}

void GameVC::RefreshCategorySelectionItem(engine::GameObject* obj, bool isExcluded) {
    if (!obj)
        return;
    if (engine::GameObject* on = obj->FindChild("On"))
        on->SetActive(!isExcluded);
    if (engine::GameObject* off = obj->FindChild("Off"))
        off->SetActive(isExcluded);
}

// ---- Taps -------------------------------------------------------------------------------------

// The list and the minimum are those of the saved language; the change reaches the game at the
// next term drawn.
void GameVC::ToggleCategory(TermCategory category, engine::GameObject* item) {
    Utils::PlayButtonSound();
    if (PlayerPrefsUtils::IsExcludedCategory(category)) {
        PlayerPrefsUtils::RemoveCategoryFromExcluded(category);
        RefreshCategorySelectionItem(item, false);
        return;
    }
    const Language language = PlayerPrefsUtils::GetLanguage();
    const auto selectable = static_cast<int>(GetNotExcludedAndNotEmptyCategories(language).size());
    if (selectable > GetMinimumNumberOfCategoriesPerLanguage(language)) {
        PlayerPrefsUtils::AddCategoryToExcluded(category);
        RefreshCategorySelectionItem(item, true);
        return;
    }
    ShowOKDialog(u"", Translations::Get(TranslationKey::categoryExcludingNotAllowed), nullptr);
    RefreshCategorySelectionItem(item, false);
}

void GameVC::CloseCategoriesSelectionPanel() {
    Utils::PlayButtonSound();
    CategoriesSelectionPanelGO->SetActive(false);
}

// ---- Objects ----------------------------------------------------------------------------------

engine::GameObject* GameVC::GetCategoriesSelectionContainer() {
    return CategoriesSelectionPanelGO->Find("Container");
}

engine::GameObject* GameVC::GetCategoriesSelectionTitleButton() {
    return CategoriesSelectionPanelGO->Find("Container/Title");
}

engine::GameObject* GameVC::GetCategoriesSelectionScrollContainer() {
    return CategoriesSelectionPanelGO->Find("Container/Scroll");
}

engine::GameObject* GameVC::GetCategoriesVerticalLayout() {
    return CategoriesSelectionPanelGO->Find("Container/Scroll/VerticalLayout");
}

engine::GameObject* GameVC::GetCategoriesSelectionMessage() {
    return CategoriesSelectionPanelGO->Find("Container/Scroll/VerticalLayout/Text");
}

engine::GameObject* GameVC::GetCategoriesSelectionGrid() {
    return CategoriesSelectionPanelGO->Find("Container/Scroll/VerticalLayout/Grid");
}

engine::GameObject* GameVC::GetCategoriesSelectionCloseButton() {
    return CategoriesSelectionPanelGO->FindChild("CloseButton");
}

float GameVC::GetCategoriesSelectionContainerWidth() const {
    return static_cast<float>(engine.GetApplication().ScreenWidth() / 8 * 6);
}

float GameVC::GetCategoriesSelectionContainerHeight() const {
    return static_cast<float>(engine.GetApplication().ScreenHeight() / 8 * 6);
}

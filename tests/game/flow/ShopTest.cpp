#include "engine/Text/Unicode.h"
#include "engine/UI/GridLayout.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Model/Keyboard.h"
#include "game/Model/Term.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Translations/Translations.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Vec2;

const std::string helps = "ShopPanelGO/Container/HelpsGrid/";

class ShopPanel : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefsUtils::IncrementTermsPlayedCount();
        game = &h.Launch();
    }

    void SetTokens(int count) {
        PlayerPrefsUtils::IncrementTokensCount(count - PlayerPrefsUtils::GetNumberOfTokens());
    }
    // A letter that is not in the term.
    void Miss() {
        for (KeyboardLetter& key : GameVC::keyboard->GetLetters()) {
            bool inTerm = false;
            for (const TermLetter& cell : game->theTerm->GetLetters())
                inTerm = inTerm || cell.GetValue() == key.GetValue();
            if (!key.IsUsed() && !inTerm) {
                game->OnClickedLetter(key);
                return;
            }
        }
        FAIL() << "no letter left to miss";
    }
    void Open() {
        h.TapAt(h.Get("OptionsGridGO/ShopButtonGO").GetWorldRect().Center());
        ASSERT_TRUE(h.Get("ShopPanelGO").IsActiveSelf());
    }
    engine::GameObject& Item(const char* name) { return h.Get(helps + name); }
    Color ImageColor(const std::string& path) { return h.Get(path).GetComponent<engine::Image>()->color; }
    Color TextColor(const std::string& path) { return h.Get(path).GetComponent<engine::Text>()->color; }
    std::u16string TextAt(const std::string& path) {
        return h.Get(path).GetComponentInChildren<engine::Text>()->text;
    }
    bool DialogOpen() const { return h.Get("DialogPanelGO").IsActiveSelf(); }

    testsupport::GameHarness h{1920, 1080};
    testsupport::GameProbe* game = nullptr;
};

TEST_F(ShopPanel, IsLaidOutFromTheScreenAt1920x1080) {
    // h = 1080 / 3.2, w = 0.9 h; the play unit 98.46 gives side padding 49 and spacing 32.
    EXPECT_FLOAT_EQ(game->GetShopItemHeight(), 337.5f);
    EXPECT_FLOAT_EQ(game->GetShopItemWidth(), 303.75f);
    EXPECT_EQ(game->GetShopSidePadding(), 49);
    EXPECT_FLOAT_EQ(game->GetShopGridSpacing(), 32);
    struct Case {
        const char* name;
        engine::GameObject* object;
        Vec2 position, size;
    } cases[] = {
        {"container", &h.Get("ShopPanelGO/Container"), {960, 540}, {1705, 877.5f}},
        {"title", &h.Get("ShopPanelGO/Container/Title"), {960, 978.75f}, {600, 120}},
        {"close", &h.Get("ShopPanelGO/CloseButton"), {960, 181.25f}, {360, 120}},
        {"grid", &h.Get("ShopPanelGO/Container/HelpsGrid"), {960, 738.75f}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.object->GetPosition().x, c.position.x, 1e-3);
        EXPECT_NEAR(c.object->GetPosition().y, c.position.y, 1e-3);
        if (c.size != Vec2{}) {
            EXPECT_NEAR(c.object->GetSize().x, c.size.x, 1e-3);
            EXPECT_NEAR(c.object->GetSize().y, c.size.y, 1e-3);
        }
    }
    auto* grid = h.Get("ShopPanelGO/Container/HelpsGrid").GetComponent<engine::GridLayout>();
    EXPECT_EQ(grid->cellSize, (Vec2{303.75f, 337.5f}));
    EXPECT_EQ(grid->spacing, (Vec2{32, 32}));
    EXPECT_EQ(grid->padding.left, 49);
    EXPECT_EQ(grid->padding.right, 49);
    EXPECT_EQ(grid->padding.top, 0);
    EXPECT_EQ(h.Get(helps + "EXTRALIFE/Image").GetSize(), (Vec2{136.6875f, 136.6875f}));
    EXPECT_NEAR(h.Get(helps + "EXTRALIFE/Button/TokenImage").GetSize().x, 27.3375, 1e-4);
    EXPECT_EQ(h.Get(helps + "EXTRALIFE/Button/Text").GetComponent<engine::Text>()->maxSize, 38);
    EXPECT_EQ(h.Get(helps + "EXTRALIFE/Button/Tokens").GetComponent<engine::Text>()->maxSize, 48);
    EXPECT_EQ(h.Get("ShopPanelGO/Container/Title").GetComponentInChildren<engine::Text>()->maxSize, 48);
    EXPECT_EQ(h.Get("ShopPanelGO/CloseButton").GetComponentInChildren<engine::Text>()->maxSize, 38);

    // The four items stand in one row inside the frame.
    h.Frame();
    engine::Rect frame = h.Get("ShopPanelGO/Container").GetWorldRect();
    float y = Item("EXTRALETTER").GetWorldRect().y;
    for (const char* name : {"EXTRALETTER", "SWITCHTERM", "EXTRALIFE", "REWARDEDAD"}) {
        SCOPED_TRACE(name);
        engine::Rect item = Item(name).GetWorldRect();
        EXPECT_FLOAT_EQ(item.y, y);
        EXPECT_GE(item.x, frame.x);
        EXPECT_LE(item.Right(), frame.Right());
    }
}

TEST_F(ShopPanel, ShowsNamesPricesAndTheAdvertisementsLabel) {
    EXPECT_EQ(TextAt("ShopPanelGO/Container/Title"),
              engine::ToUpper(Translations::Get(TranslationKey::tokensShop)));
    EXPECT_EQ(TextAt("ShopPanelGO/CloseButton"), engine::ToUpper(Translations::Get(TranslationKey::close)));
    struct Case {
        const char* item;
        TranslationKey name;
        const char16_t* price;
    } cases[] = {
        {"EXTRALETTER", TranslationKey::tokensExtraLetterName, u"20"},
        {"SWITCHTERM", TranslationKey::tokensSkipTheTermName, u"50"},
        {"EXTRALIFE", TranslationKey::tokensExtraLifeName, u"80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        std::string item = helps + c.item;
        EXPECT_EQ(TextAt(item), engine::ToUpper(Translations::Get(c.name)));
        EXPECT_EQ(TextAt(item + "/Button/Tokens"), c.price);
        EXPECT_TRUE(h.Get(item + "/Button/Tokens").IsActiveSelf());
        EXPECT_TRUE(h.Get(item + "/Button/TokenImage").IsActiveSelf());
        EXPECT_EQ(h.Scene().Find(item + "/Button/Price"), nullptr);
    }
    std::string ad = helps + "REWARDEDAD";
    EXPECT_EQ(TextAt(ad), engine::ToUpper(Translations::Get(TranslationKey::tokensRewardedAdName)));
    EXPECT_EQ(TextAt(ad + "/Button/Price"), Translations::Get(TranslationKey::watchAd));
    EXPECT_TRUE(h.Get(ad + "/Button/Price").IsActiveSelf());
    EXPECT_EQ(h.Scene().Find(ad + "/Button/Tokens"), nullptr);
    EXPECT_EQ(h.Scene().Find(ad + "/Button/TokenImage"), nullptr);
}

TEST_F(ShopPanel, DrawsEachItemInFullColourOrFadedByWhatItsTapWouldDo) {
    struct Case {
        const char* name;
        int tokens, errors;
        bool letterUsed, switchUsed, lifeUsed;
        bool letter, skip, life; // available
    } cases[] = {
        {"0 tokens", 0, 0, false, false, false, false, false, false},
        {"0 tokens, an error", 0, 1, false, false, false, false, false, false},
        {"100 tokens, no error", 100, 0, false, false, false, true, true, false},
        {"100 tokens, an error", 100, 1, false, false, false, true, true, true},
        {"100 tokens, all used", 100, 1, true, true, true, false, false, false},
        {"79 tokens, an error", 79, 1, false, false, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetTokens(c.tokens);
        game->errorsCount = c.errors;
        game->extraLetterIsUsedForThisTerm = c.letterUsed;
        game->switchedTermIsUsedForThisGame = c.switchUsed;
        game->extraLifeIsUsedForThisTerm = c.lifeUsed;
        Open();
        for (auto [item, available] : {std::pair{"EXTRALETTER", c.letter}, std::pair{"SWITCHTERM", c.skip},
                                       std::pair{"EXTRALIFE", c.life}, std::pair{"REWARDEDAD", true}}) {
            SCOPED_TRACE(item);
            uint8_t alpha = available ? 255 : 127;
            std::string path = helps + item;
            EXPECT_EQ(ImageColor(path + "/Image"), (Color{255, 255, 255, alpha}));
            EXPECT_EQ(TextColor(path + "/Button/Text"), (Color{251, 207, 153, alpha}));
            EXPECT_EQ(ImageColor(path + "/Button"), (Color{90, 44, 39, alpha}));
            if (std::string(item) != "REWARDEDAD") {
                EXPECT_EQ(TextColor(path + "/Button/Tokens"), (Color{251, 207, 153, alpha}));
                EXPECT_EQ(ImageColor(path + "/Button/TokenImage"), (Color{255, 255, 255, alpha}));
            }
        }
        ASSERT_TRUE(h.Tap("ShopPanelGO/CloseButton"));
    }
}

TEST_F(ShopPanel, WithNoTermInPlayThePricedItemsAreFaded) {
    SetTokens(500);
    while (game->errorsCount < PlayerPrefsUtils::GetErrorsLimit())
        Miss();
    ASSERT_TRUE(h.Get("TermDialogPanelGO").IsActiveSelf());
    h.Get("TermDialogPanelGO").SetActive(false); // the shop button lies beneath the dialog
    Open();
    for (const char* item : {"EXTRALETTER", "SWITCHTERM", "EXTRALIFE"})
        EXPECT_EQ(ImageColor(helps + item + "/Button").a, 127) << item;
    EXPECT_EQ(ImageColor(helps + "REWARDEDAD/Button").a, 255);
}

TEST_F(ShopPanel, AFadedItemAnswersItsTapWithTheRefusalAndChargesNothing) {
    SetTokens(10);
    Open();
    ASSERT_TRUE(h.Tap(helps + "SWITCHTERM/Button"));
    ASSERT_TRUE(DialogOpen());
    EXPECT_NE(TextAt("DialogPanelGO/Container/Message")
                  .find(Translations::Get(TranslationKey::tokensNotEnough, {u"10"})),
              std::u16string::npos);
    EXPECT_TRUE(h.Get("ShopPanelGO").IsActiveSelf());
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), 10);
}

TEST_F(ShopPanel, TheExtraLifeReadsTheErrorsAtTheTap) {
    SetTokens(100);
    Miss();
    ASSERT_EQ(game->errorsCount, 1);
    Open();
    ASSERT_TRUE(h.Tap(helps + "EXTRALIFE/Button"));
    ASSERT_TRUE(DialogOpen());
    // The question, not the refusal for a term without errors.
    EXPECT_TRUE(h.Get("DialogPanelGO/Container/Yes").IsActiveSelf());
    ASSERT_TRUE(h.Tap("DialogPanelGO/Container/Yes"));
    EXPECT_FALSE(h.Get("ShopPanelGO").IsActiveSelf());
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), 20);
    h.Advance(600);
    EXPECT_EQ(game->errorsCount, 0);
}

TEST_F(ShopPanel, TheCloseButtonAndTheBackdropHideIt) {
    for (const char* closer : {"ShopPanelGO/CloseButton", "ShopPanelGO/BackgroundCloseButton"}) {
        SCOPED_TRACE(closer);
        Open();
        if (std::string(closer).ends_with("BackgroundCloseButton"))
            h.TapAt({20, 20}); // outside the frame
        else
            ASSERT_TRUE(h.Tap(closer));
        EXPECT_FALSE(h.Get("ShopPanelGO").IsActiveSelf());
    }
}

} // namespace

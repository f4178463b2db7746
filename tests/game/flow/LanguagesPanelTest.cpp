/*
 * Drives the language selection panel of a launched game through taps and checks both what the
 * panel shows and what it leaves alone. The fixture prepares saved counters, launches the game and
 * keeps the first term, so that the tests can tell an untouched game from a restarted one. A
 * tapped tile changes the temporary choice, the panel's own texts and the rules; the OK button
 * then saves the choice and starts a new game, while cancel or a tap outside drops it. The shared
 * Expect helpers compare the displayed texts with direct translation lookups, so no wording is
 * repeated here.
 */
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
#include "support/Texts.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

using testsupport::TextOf;

// Titles and buttons are displayed in capitals while messages are displayed as translated, so only
// the former are compared through this helper. Passing the language explicitly keeps the expected
// text independent of the language in play.
std::u16string Upper(TranslationKey key, Language language) {
    return engine::ToUpper(Translations::Get(key, {}, language));
}

// A game in progress, some way in, with statistics and tokens to keep.
class LanguagesPanel : public ::testing::Test {
protected:
    void SetUp() override {
        // These counters have to be saved before Launch, which plays a term of its own: 7 here
        // plus 1 at launch gives the 8 that ExpectGameUnchanged looks for.
        for (int i = 0; i < 7; ++i)
            PlayerPrefsUtils::IncrementTermsPlayedCount();
        PlayerPrefsUtils::IncrementTokensCount(120);
        PlayerPrefsUtils::IncrementTermsWonCount();
        PlayerPrefsUtils::IncrementTermsWonInARowCount();
        PlayerPrefsUtils::IncrementGamesWonCount();
        game = &h.Launch();
        // A nonzero score makes a reset to 0 visible in the tests that confirm a language.
        game->pointsCount = 3;
        game->RefreshPointsUI();
        term = game->theTerm;
    }

    // What the menu's language entry does.
    void Open() {
        // Opens the panel without going through the menu, so the menu stays closed unless a test
        // activates it. The choice has to be set before the refresh, which draws the texts and the
        // indicator from it.
        game->temporarySelectedLanguage = GameVC::keyboard->GetLanguage();
        game->RefreshLanguagesUI();
        h.Get("LanguagePanelGO").SetActive(true);
        h.Frame();
    }

    bool Tap(const std::string& path) { return h.TapThenFrame("LanguagePanelGO/Container/" + path); }

    // The panel's texts, its indicator and the rules are all in `language`.
    void ExpectPanelIn(Language language) {
        EXPECT_EQ(TextOf(h.Get("LanguagePanelGO/Container/Title")),
                  Upper(TranslationKey::languagesTitle, language));
        EXPECT_EQ(TextOf(h.Get("LanguagePanelGO/Container/Message")),
                  Translations::Get(TranslationKey::languagesMessage, {}, language));
        EXPECT_EQ(TextOf(h.Get("LanguagePanelGO/Container/CancelButton")),
                  Upper(TranslationKey::languagesCancel, language));
        EXPECT_EQ(TextOf(h.Get("LanguagePanelGO/Container/OKButton")),
                  Upper(TranslationKey::languagesConfirm, language));
        // Walks through every allowed language, so this fails on a missing mark as well as on a
        // second one left behind by an earlier choice. Tiles are named after the enum value: for
        // serbian the mark is found at serbian/Indicator/Selected.
        for (Language each : testsupport::GameProbe::GetAllowedLanguages()) {
            std::string name(EnumName(each));
            EXPECT_EQ(
                h.Get("LanguagePanelGO/Container/Grid").Find(name + "/Indicator/Selected")->IsActiveSelf(),
                each == language)
                << name;
        }
        ExpectRulesIn(language);
    }

    // The rules follow the temporary choice even though they belong to another panel, which is why
    // cancelling has something to put back. The texts can be read while that panel is hidden.
    void ExpectRulesIn(Language language) {
        EXPECT_EQ(TextOf(h.Get("RulesPanelGO/Container/Title")), Upper(TranslationKey::rulesTitle, language));
        EXPECT_EQ(TextOf(h.Get("RulesPanelGO/Container/Message")),
                  Translations::Get(TranslationKey::rulesMessage, {}, language));
    }

    // Saved language, keyboard and game in progress as they were at launch.
    void ExpectGameUnchanged() {
        EXPECT_EQ(PlayerPrefsUtils::GetLanguage(), Language::english);
        EXPECT_EQ(GameVC::keyboard->GetLanguage(), Language::english);
        // Compares pointers, not texts: the game must still hold the very term object it had after
        // launch.
        EXPECT_EQ(game->theTerm, term);
        EXPECT_EQ(game->pointsCount, 3);
        EXPECT_EQ(PlayerPrefsUtils::GetTermsPlayedCount(), 8);
    }

    // Checks the totals that outlive a game. The terms played count is left out on purpose, since
    // a new game raises it.
    void ExpectStatisticsKept() {
        EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), 120);
        EXPECT_EQ(PlayerPrefsUtils::GetTermsWonCount(), 1);
        EXPECT_EQ(PlayerPrefsUtils::GetTermsWonInARowCount(), 1);
        EXPECT_EQ(PlayerPrefsUtils::GetGamesWonCount(), 1);
    }

    // Declared first and therefore destroyed last, after the shared term has been released.
    testsupport::GameHarness h;
    testsupport::GameProbe* game = nullptr;
    // Holding a reference keeps the first term alive, so a later term cannot get the same address
    // and pass for the old one in a pointer comparison.
    std::shared_ptr<Term> term;
};

TEST_F(LanguagesPanel, OpeningPreselectsTheKeyboardLanguageAndATileChangesOnlyThePanel) {
    Open();
    EXPECT_EQ(game->temporarySelectedLanguage, Language::english);
    ExpectPanelIn(Language::english);

    ASSERT_TRUE(Tap("Grid/serbian"));
    EXPECT_EQ(game->temporarySelectedLanguage, Language::serbian);
    ExpectPanelIn(Language::serbian);
    EXPECT_TRUE(h.Get("LanguagePanelGO").IsActiveSelf());
    ExpectGameUnchanged();
    // Texts outside the panel stay in the language of play.
    EXPECT_EQ(Translations::Get(TranslationKey::languagesTitle),
              Translations::Get(TranslationKey::languagesTitle, {}, Language::english));

    ASSERT_TRUE(Tap("Grid/german"));
    ExpectPanelIn(Language::german);

    // Whatever was tapped and cancelled before, the next opening shows the keyboard language.
    ASSERT_TRUE(Tap("CancelButton"));
    // At this point the last tile tapped was german. Open takes the language from the keyboard,
    // which the cancelled choice never reached, so english is expected again.
    Open();
    EXPECT_EQ(game->temporarySelectedLanguage, Language::english);
    ExpectPanelIn(Language::english);
}

TEST_F(LanguagesPanel, CancelAndTheBackdropChangeNothingAndPutTheRulesBack) {
    // The second round opens the panel again after the first has closed it, so each way of closing
    // starts from the same state. The trace names the closer in any failure.
    for (const char* closer : {"cancel", "backdrop"}) {
        SCOPED_TRACE(closer);
        Open();
        ASSERT_TRUE(Tap("Grid/filipino"));
        ExpectRulesIn(Language::filipino);
        // The std::string makes this a comparison of text; two plain character pointers would be
        // compared by address.
        if (std::string(closer) == "cancel")
            ASSERT_TRUE(Tap("CancelButton"));
        else {
            // The frame is 1440 by 810 around (960, 540), so it begins at x 240 and y 135, and the
            // point (40, 40) falls on the backdrop.
            h.TapAt({40, 40}); // outside the frame
            h.Frame();
        }
        EXPECT_FALSE(h.Get("LanguagePanelGO").IsActiveSelf());
        ExpectGameUnchanged();
        ExpectRulesIn(Language::english);
    }
}

TEST_F(LanguagesPanel, ConfirmingTheCurrentLanguageStillStartsANewGame) {
    Open();
    // Open bypasses the menu, so without this line the later check that the menu is closed would
    // hold even if confirming did nothing to it.
    h.Get("MenuPanelGO").SetActive(true); // the menu stays open beneath the panel
    ASSERT_TRUE(Tap("OKButton"));
    EXPECT_FALSE(h.Get("LanguagePanelGO").IsActiveSelf());
    EXPECT_FALSE(h.Get("MenuPanelGO").IsActiveSelf());
    EXPECT_EQ(PlayerPrefsUtils::GetLanguage(), Language::english);
    ASSERT_NE(game->theTerm, nullptr);
    // A different object is enough: even with an unchanged language, confirming has to replace the
    // term.
    EXPECT_NE(game->theTerm, term);
    EXPECT_EQ(game->pointsCount, 0);
    EXPECT_EQ(PlayerPrefsUtils::GetPointsCount(), 0);
    // The list starts over with the new term's category alone, so categories of the abandoned game
    // do not carry into the next one.
    EXPECT_EQ(game->categoriesUsedInGame, std::vector<TermCategory>{game->theTerm->GetCategory()});
    EXPECT_EQ(PlayerPrefsUtils::GetTermsPlayedCount(), 9);
    ExpectStatisticsKept();
}

TEST_F(LanguagesPanel, ConfirmingSerbianPlaysOnInSerbian) {
    Open();
    ASSERT_TRUE(Tap("Grid/serbian"));
    ASSERT_TRUE(Tap("OKButton"));
    EXPECT_EQ(PlayerPrefsUtils::GetLanguage(), Language::serbian);
    EXPECT_EQ(game->temporarySelectedLanguage, Language::serbian);
    ASSERT_EQ(GameVC::keyboard->GetLanguage(), Language::serbian);
    // Has to stop the test on a mismatch, because index 29 below is valid only with 30 letters.
    ASSERT_EQ(GameVC::keyboard->GetLetters().size(), 30u);
    EXPECT_EQ(GameVC::keyboard->GetLetters()[0].GetValue(), u"А");
    EXPECT_EQ(GameVC::keyboard->GetLetters()[29].GetValue(), u"Ш");
    for (const KeyboardLetter& key : GameVC::keyboard->GetLetters())
        EXPECT_FALSE(key.IsUsed());
    EXPECT_FLOAT_EQ(game->GetKeyboardLetterSize(), 128);
    // Every text looked up without a language now reads Serbian.
    EXPECT_EQ(Translations::Get(TranslationKey::feedbackTitle),
              Translations::Get(TranslationKey::feedbackTitle, {}, Language::serbian));
    ExpectPanelIn(Language::serbian);
    ASSERT_NE(game->theTerm, nullptr);
    EXPECT_NE(game->theTerm, term);
    // The term comes from the Serbian catalogue: Cyrillic letters, none of the Latin alphabet.
    const auto& alphabet = GameVC::keyboard->GetAlphabet();
    // A term may hold cells that are not keys, so not every cell has to match. One match is still
    // required, or a term without any letters would pass the Latin check below.
    bool anyKey = false;
    for (const TermLetter& cell : game->theTerm->GetLetters()) {
        anyKey |= std::find(alphabet.begin(), alphabet.end(), cell.GetValue()) != alphabet.end();
        // The Cyrillic А (U+0410) looks like the Latin A (U+0041) but lies outside this range, so
        // the comparison tells the two alphabets apart.
        EXPECT_FALSE(cell.GetValue().size() == 1 && cell.GetValue()[0] >= u'A' && cell.GetValue()[0] <= u'Z')
            << engine::ToUtf8(game->theTerm->GetText());
    }
    EXPECT_TRUE(anyKey) << engine::ToUtf8(game->theTerm->GetText());
    EXPECT_EQ(game->pointsCount, 0);
    ExpectStatisticsKept();
}

TEST_F(LanguagesPanel, TilesAndLayoutOnA1920By1080Screen) {
    engine::GameObject* grid = &h.Get("LanguagePanelGO/Container/Grid");
    ASSERT_EQ(grid->ChildCount(), 4u);
    // Both arrays are indexed in the order of GetAllowedLanguages, which is also the order of the
    // tiles in the grid. The spaces around the Serbian name are part of the expected text.
    const char16_t* names[] = {u"ENGLISH", u" СРПСКИ ", u"PILIPINO", u"DEUTSCH"};
    const char* codes[] = {"Images/EN", "Images/RS", "Images/PH", "Images/DE"};
    for (size_t i = 0; i < 4; ++i) {
        engine::GameObject* tile = grid->Child(i);
        EXPECT_EQ(tile->Name(), EnumName(testsupport::GameProbe::GetAllowedLanguages()[i]));
        auto* name = tile->FindChild("Name")->GetComponent<engine::Text>();
        EXPECT_EQ(name->text, names[i]);
        EXPECT_EQ(name->color, (engine::Color{251, 207, 153, 255}));
        EXPECT_EQ(name->maxSize, 38);
        auto* flag = tile->FindChild("Flag")->GetComponent<engine::Image>();
        ASSERT_NE(flag->sprite, nullptr);
        EXPECT_EQ(flag->sprite->path, codes[i]);
        EXPECT_FALSE(flag->sprite->Empty()) << "the flag is drawn";
    }
    auto* cells = grid->GetComponent<engine::GridLayout>();
    EXPECT_EQ(cells->cellSize, (engine::Vec2{180, 270}));
    EXPECT_EQ(cells->spacing, (engine::Vec2{90, 90}));

    EXPECT_EQ(h.Get("LanguagePanelGO/Container").GetPosition(), (engine::Vec2{960, 540}));
    EXPECT_EQ(h.Get("LanguagePanelGO/Container").GetSize(), (engine::Vec2{1440, 810}));
    // The title is centred on the frame's top edge: 540 + 810 / 2 = 945.
    EXPECT_EQ(h.Get("LanguagePanelGO/Container/Title").GetPosition(), (engine::Vec2{960, 945}));
    EXPECT_EQ(h.Get("LanguagePanelGO/Container/Title").GetSize(), (engine::Vec2{720, 120}));
    // The buttons sit about 157.71 either side of the middle at 960. Being 276 wide, they end at
    // about 940.29 and begin at about 979.71, which leaves a gap of some 39.43.
    EXPECT_NEAR(h.Get("LanguagePanelGO/Container/CancelButton").GetPosition().x, 802.2857f, 1e-3);
    EXPECT_NEAR(h.Get("LanguagePanelGO/Container/OKButton").GetPosition().x, 1117.7142f, 1e-3);
    for (engine::GameObject* button :
         {&h.Get("LanguagePanelGO/Container/CancelButton"), &h.Get("LanguagePanelGO/Container/OKButton")}) {
        EXPECT_FLOAT_EQ(button->GetPosition().y, 215);
        EXPECT_EQ(button->GetSize(), (engine::Vec2{276, 120}));
        EXPECT_EQ(button->GetComponentInChildren<engine::Text>()->maxSize, 38);
    }
    EXPECT_EQ(h.Get("LanguagePanelGO/Container/Title").GetComponentInChildren<engine::Text>()->maxSize, 48);
    EXPECT_EQ(h.Get("LanguagePanelGO/Container/Message").GetComponent<engine::Text>()->maxSize, 38);
}

} // namespace

/*
 * Exercises the game's menu by tapping its items as a player would and checking panels, labels,
 * saved settings, sounds and layout afterwards. The fixture launches a game with a known score and
 * keeps its term, which lets each test tell whether an item left the game running or started a new
 * one. Some items act at once, others ask through the shared dialog first or open a further panel
 * above the menu. The menu button both opens and closes the menu, so a test that opens it
 * repeatedly must have it closed in between. Sounds are judged by the change in a running count
 * taken from the headless audio device.
 */
#include "engine/Audio/AudioDevice.h"
#include "engine/Text/Unicode.h"
#include "engine/UI/GridLayout.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Model/GONames.h"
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
#include <utility>
#include <vector>

namespace {

using testsupport::TextOf;

// Doubles as a closer in the first test, because the same button toggles the menu.
const char* const menuButton = "OptionsGridGO/MenuButtonGO";

// Menu labels are displayed in capitals, so expected texts go through the same conversion. English
// is the default because the game starts in it; tests that switch the language pass it explicitly.
std::u16string Upper(TranslationKey key, Language language = Language::english) {
    return engine::ToUpper(Translations::Get(key, {}, language));
}

// A game in progress, some way in, on a store that has played before.
class Menu : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before Launch, which adds one for the term it starts: 7 + 1 = 8, the count the
        // exit test expects to find unchanged.
        for (int i = 0; i < 7; ++i)
            PlayerPrefsUtils::IncrementTermsPlayedCount();
        game = &h.Launch();
        game->pointsCount = 3;
        game->RefreshPointsUI();
        // Kept for pointer comparisons. The shared reference keeps the old term alive, so a new
        // one cannot reuse its address and look unchanged.
        term = game->theTerm;
    }

    bool Tap(const std::string& path) { return h.TapThenFrame(path); }
    // Takes the item's name as GONames has it and turns it into a path in the menu grid. The
    // explicit std::string is needed because a string literal and a string_view cannot be joined
    // with +.
    bool TapItem(std::string_view name) { return Tap("MenuPanelGO/Container/Grid/" + std::string(name)); }
    // The menu must be closed when this is called. With the menu open, the same tap would close it
    // and the second check would fail.
    void OpenMenu() {
        ASSERT_TRUE(Tap(menuButton));
        ASSERT_TRUE(h.Get("MenuPanelGO").IsActiveSelf());
    }

    engine::HeadlessAudioDevice& Device() { return h.Audio(); }
    // Counts over the whole history, including clicks made while getting to the state under test.
    // Callers therefore store the value just before the tap and compare the difference.
    int ButtonSoundsHeard() {
        const auto& heard = Device().History();
        return static_cast<int>(std::count_if(
            heard.begin(), heard.end(), [](const auto& played) { return played.path == "Audio/button"; }));
    }

    // The mode and exit questions use the same dialog panel, so its text is what tells which
    // question is being asked.
    std::u16string DialogTitle() { return TextOf(h.Get("DialogPanelGO").Find("Container/Title")); }
    std::u16string DialogMessage() { return TextOf(h.Get("DialogPanelGO").Find("Container/Message")); }

    testsupport::GameHarness h;
    testsupport::GameProbe* game = nullptr;
    std::shared_ptr<Term> term;
};

// ---- Opening and closing
// ------------------------------------------------------------------------

TEST_F(Menu, TheMenuButtonTheCloseButtonAndTheBackdropCloseIt) {
    EXPECT_FALSE(h.Get("MenuPanelGO").IsActiveSelf());
    // The backdrop's middle lies beneath the frame: it is tapped near the screen's corner.
    for (const char* closer : {menuButton, "MenuPanelGO/CloseButton", "backdrop"}) {
        OpenMenu();
        int heard = ButtonSoundsHeard();
        // The backdrop has no path of its own in the list, so this entry is only a marker for
        // tapping a point. The frame is about 1525 by 798 around (960, 540) and begins near (197,
        // 141), well away from (20, 20).
        if (std::string_view(closer) == "backdrop") {
            h.TapAt({20, 20});
            h.Frame();
        } else {
            ASSERT_TRUE(Tap(closer)) << closer;
        }
        EXPECT_FALSE(h.Get("MenuPanelGO").IsActiveSelf()) << closer;
        // Exactly one click per closing: neither a silent closer nor one that plays the sound
        // twice would pass.
        EXPECT_EQ(ButtonSoundsHeard(), heard + 1) << closer;
    }
    // Closing it changed nothing of the game.
    EXPECT_EQ(game->theTerm, term);
    EXPECT_EQ(game->pointsCount, 3);
}

TEST_F(Menu, ItsTextsAreInTheKeyboardLanguageFromTheSavedSettings) {
    EXPECT_EQ(TextOf(h.Get("MenuPanelGO/Container/Title")), Upper(TranslationKey::menuTitle));
    EXPECT_EQ(TextOf(h.Get("MenuPanelGO/CloseButton")), Upper(TranslationKey::close));
    // The menu is never opened here, so the labels have to be in place from launch onwards. The
    // mode, sound and voice entries expect the starting settings: a limit of 4 and both sounds on.
    const std::vector<std::pair<engine::GameObject*, TranslationKey>> labels = {
        {&h.Get("MenuPanelGO/Container/Grid/RulesButton"), TranslationKey::rulesTitle},
        {&h.Get("MenuPanelGO/Container/Grid/CategoriesButton"), TranslationKey::menuCategories},
        {&h.Get("MenuPanelGO/Container/Grid/ModeButton"), TranslationKey::menuMode4},
        {&h.Get("MenuPanelGO/Container/Grid/SoundButton"), TranslationKey::soundIsOn},
        {&h.Get("MenuPanelGO/Container/Grid/KangarooSoundButton"), TranslationKey::kangarooSoundIsOn},
        {&h.Get("MenuPanelGO/Container/Grid/LanguageButton"), TranslationKey::languagesMenuTitle},
        {&h.Get("MenuPanelGO/Container/Grid/ReviewButton"), TranslationKey::menuRateUs},
        {&h.Get("MenuPanelGO/Container/Grid/AppsButton"), TranslationKey::menuOtherApps},
        {&h.Get("MenuPanelGO/Container/Grid/ExitButton"), TranslationKey::menuExit},
    };
    for (const auto& [item, key] : labels) {
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(TextOf(item), Upper(key)) << item->Name();
    }
    // The flag is compared with the sprite the game itself gives for the language, so the test
    // does not depend on which picture that is.
    EXPECT_EQ(h.Get("MenuPanelGO/Container/Grid/LanguageButton")
                  .FindChild("Image")
                  ->GetComponent<engine::Image>()
                  ->sprite,
              game->GetFlagForLanguage(Language::english));
}

TEST_F(Menu, SavedSettingsGiveTheOtherLabelsAtStart) {
    PlayerPrefsUtils::SetSoundSettings(false);
    PlayerPrefsUtils::SetKangarooSoundSettings(false);
    PlayerPrefsUtils::SetErrorsLimit(5);
    // The settings were changed after the fixture's launch, so a second start is needed for the
    // labels to be built from them. From here on the test goes through the harness only, since
    // game was assigned from the first launch.
    h.Relaunch();
    EXPECT_EQ(TextOf(h.Get("MenuPanelGO/Container/Grid/SoundButton")), Upper(TranslationKey::soundIsOff));
    EXPECT_EQ(TextOf(h.Get("MenuPanelGO/Container/Grid/KangarooSoundButton")),
              Upper(TranslationKey::kangarooSoundIsOff));
    EXPECT_EQ(TextOf(h.Get("MenuPanelGO/Container/Grid/ModeButton")), Upper(TranslationKey::menuMode5));
}

// ---- Errors limit
// -------------------------------------------------------------------------------

TEST_F(Menu, TheErrorsLimitSwitchesBetweenFourAndFiveAndStartsANewGame) {
    // The second round begins with the limit the first one set, so the order matters: 4 becomes 5,
    // then 5 becomes 4 again.
    const std::vector<std::pair<int, TranslationKey>> rounds = {{4, TranslationKey::modeMessage4},
                                                                {5, TranslationKey::modeMessage5}};
    for (const auto& [limit, question] : rounds) {
        int next = limit == 4 ? 5 : 4;
        OpenMenu();
        // Read anew in each round, because the previous round's new game has already raised the
        // count.
        int played = PlayerPrefsUtils::GetTermsPlayedCount();
        ASSERT_TRUE(TapItem(GONames::menuModeButton));
        ASSERT_TRUE(h.Get("DialogPanelGO").IsActiveSelf());
        EXPECT_EQ(DialogTitle(), Upper(TranslationKey::modeTitle));
        EXPECT_EQ(DialogMessage(), Translations::Get(question));
        EXPECT_EQ(PlayerPrefsUtils::GetErrorsLimit(), limit) << "nothing changes before the answer";

        ASSERT_TRUE(Tap("DialogPanelGO/Container/Yes"));
        EXPECT_EQ(PlayerPrefsUtils::GetErrorsLimit(), next);
        EXPECT_EQ(TextOf(h.Get("MenuPanelGO/Container/Grid/ModeButton")),
                  Upper(next == 5 ? TranslationKey::menuMode5 : TranslationKey::menuMode4));
        EXPECT_FALSE(h.Get("MenuPanelGO").IsActiveSelf());
        EXPECT_FALSE(h.Get("DialogPanelGO").IsActiveSelf());
        // A new game at once: a new term, no points, one more term played.
        ASSERT_NE(game->theTerm, nullptr);
        EXPECT_NE(game->theTerm, term);
        EXPECT_EQ(game->pointsCount, 0);
        EXPECT_EQ(PlayerPrefsUtils::GetPointsCount(), 0);
        EXPECT_EQ(PlayerPrefsUtils::GetTermsPlayedCount(), played + 1);
        EXPECT_EQ(game->categoriesUsedInGame, std::vector<TermCategory>{game->theTerm->GetCategory()});
        // The rules quote the new limit: one mistake fewer than the limit is
        // allowed.
        std::u16string rules = TextOf(h.Get("RulesPanelGO/Container/Message"));
        EXPECT_EQ(rules, Translations::Get(TranslationKey::rulesMessage));
        // With a new limit of 5 the rules must say "more than 4 mistakes", and with 4 "more than 3
        // mistakes". The wording is English, which holds because the language is not changed in
        // this test.
        EXPECT_NE(rules.find(u"more than " + engine::ToUtf16(std::to_string(next - 1)) + u" mistakes"),
                  std::u16string::npos);
        // Prepares the next round: the term just started becomes the old one, and a score of 2
        // gives the next reset something to clear.
        term = game->theTerm;
        game->pointsCount = 2;
        game->RefreshPointsUI();
    }
}

TEST_F(Menu, NoToTheErrorsLimitLeavesTheMenuOpenAndChangesNothing) {
    OpenMenu();
    ASSERT_TRUE(TapItem(GONames::menuModeButton));
    ASSERT_TRUE(Tap("DialogPanelGO/Container/No"));
    EXPECT_EQ(PlayerPrefsUtils::GetErrorsLimit(), 4);
    EXPECT_EQ(TextOf(h.Get("MenuPanelGO/Container/Grid/ModeButton")), Upper(TranslationKey::menuMode4));
    // Declining closes only the question, whereas a Yes closes the menu as well.
    EXPECT_TRUE(h.Get("MenuPanelGO").IsActiveSelf());
    EXPECT_EQ(game->theTerm, term);
    EXPECT_EQ(game->pointsCount, 3);
}

// ---- Sound and voice
// ----------------------------------------------------------------------------

TEST_F(Menu, TurningTheSoundOffIsSilentAndTurningItOnIsHeard) {
    OpenMenu();
    // Taken after the menu has opened, so whatever that tap played does not count.
    int heard = ButtonSoundsHeard();
    ASSERT_TRUE(TapItem(GONames::menuSoundButton));
    EXPECT_FALSE(PlayerPrefsUtils::ShouldPlaySounds());
    EXPECT_EQ(TextOf(h.Get("MenuPanelGO/Container/Grid/SoundButton")), Upper(TranslationKey::soundIsOff));
    // This count and the one after switching back on together fix the order: the setting has to
    // change before the click is played. The other way round, switching off would be heard and
    // switching on would be silent.
    EXPECT_EQ(ButtonSoundsHeard(), heard);

    ASSERT_TRUE(TapItem(GONames::menuSoundButton));
    EXPECT_TRUE(PlayerPrefsUtils::ShouldPlaySounds());
    EXPECT_EQ(TextOf(h.Get("MenuPanelGO/Container/Grid/SoundButton")), Upper(TranslationKey::soundIsOn));
    EXPECT_EQ(ButtonSoundsHeard(), heard + 1);
    EXPECT_TRUE(h.Get("MenuPanelGO").IsActiveSelf());
}

TEST_F(Menu, TheVoiceTogglesItsSettingAndClicksWhileTheSoundIsOn) {
    OpenMenu();
    int heard = ButtonSoundsHeard();
    ASSERT_TRUE(TapItem(GONames::menuKangarooSoundButton));
    EXPECT_FALSE(PlayerPrefsUtils::ShouldPlayKangarooSounds());
    EXPECT_EQ(TextOf(h.Get("MenuPanelGO/Container/Grid/KangarooSoundButton")),
              Upper(TranslationKey::kangarooSoundIsOff));
    // The click depends on the sound setting and not on the voice setting, so it is heard for
    // switching the voice off as well as on.
    EXPECT_EQ(ButtonSoundsHeard(), heard + 1);

    ASSERT_TRUE(TapItem(GONames::menuKangarooSoundButton));
    EXPECT_TRUE(PlayerPrefsUtils::ShouldPlayKangarooSounds());
    EXPECT_EQ(TextOf(h.Get("MenuPanelGO/Container/Grid/KangarooSoundButton")),
              Upper(TranslationKey::kangarooSoundIsOn));
    EXPECT_EQ(ButtonSoundsHeard(), heard + 2);

    // With the sound off the voice still toggles, without a click.
    PlayerPrefsUtils::SetSoundSettings(false);
    // The sound setting was written directly, without a relaunch, so silence here requires the
    // setting to be looked up at the time of the tap. The voice was on again after two toggles,
    // hence this third one turns it off.
    ASSERT_TRUE(TapItem(GONames::menuKangarooSoundButton));
    EXPECT_FALSE(PlayerPrefsUtils::ShouldPlayKangarooSounds());
    EXPECT_EQ(ButtonSoundsHeard(), heard + 2);
}

// ---- Store pages and exit
// -----------------------------------------------------------------------

TEST_F(Menu, RateAndOtherGamesOpenTheirStorePagesWithTheMenuOpen) {
    OpenMenu();
    const auto& settings = h.Engine().GetSettings();
    ASSERT_TRUE(TapItem(GONames::menuReviewButton));
    ASSERT_TRUE(TapItem(GONames::menuAppsButton));
    // Compares the complete list, so each item must open one page, in the order of the taps. The
    // expected pages come from the engine's settings and are not repeated here.
    EXPECT_EQ(
        h.Engine().GetApplication().OpenedUrls(),
        (std::vector<std::string>{settings.GetString("rateAppUrl"), settings.GetString("otherAppsUrl")}));
    EXPECT_TRUE(h.Get("MenuPanelGO").IsActiveSelf());
}

TEST_F(Menu, ExitAsksThenMovesTheGameToTheBackgroundAsItStands) {
    OpenMenu();
    int heard = ButtonSoundsHeard();
    ASSERT_TRUE(TapItem(GONames::menuExitButton));
    EXPECT_EQ(ButtonSoundsHeard(), heard) << "the exit item has no sound of its own";
    EXPECT_EQ(DialogTitle(), Upper(TranslationKey::menuExit));
    EXPECT_EQ(DialogMessage(), Translations::Get(TranslationKey::menuExitConfirmation));

    ASSERT_TRUE(Tap("DialogPanelGO/Container/No"));
    // The menu is still open after a No, which is why the item can be tapped again below without
    // reopening it.
    EXPECT_EQ(h.Engine().GetApplication().BackgroundMoves(), 0);
    EXPECT_TRUE(h.Get("MenuPanelGO").IsActiveSelf());

    ASSERT_TRUE(TapItem(GONames::menuExitButton));
    ASSERT_TRUE(Tap("DialogPanelGO/Container/Yes"));
    EXPECT_EQ(h.Engine().GetApplication().BackgroundMoves(), 1);
    EXPECT_FALSE(h.Get("MenuPanelGO").IsActiveSelf());
    EXPECT_FALSE(h.Get("DialogPanelGO").IsActiveSelf());
    EXPECT_EQ(game->theTerm, term);
    EXPECT_EQ(game->pointsCount, 3);
    // Still the count from launch: leaving for the background neither ends the term nor starts
    // another.
    EXPECT_EQ(PlayerPrefsUtils::GetTermsPlayedCount(), 8);
    // The running term is checked by pointer and the saved one by text, so both the game in memory
    // and the one in storage are covered.
    EXPECT_EQ(PlayerPrefsUtils::GetCurrentTerm().GetText(), term->GetText());

    // Back in the game: it plays on where it was.
    h.Advance(2000);
    // Input has to be accepted again once the wait is over, with the same term in play.
    EXPECT_TRUE(game->keyboardClicksAllowed);
    EXPECT_EQ(game->theTerm, term);
}

// ---- The panels it opens
// ------------------------------------------------------------------------

TEST_F(Menu, ItStaysOpenBeneathTheRulesAndTheCategories) {
    // The panels are looked up once while still hidden, and the pointers are reused to see them
    // open and close.
    const std::vector<std::tuple<std::string_view, engine::GameObject*, std::string>> entries = {
        {GONames::menuRulesButton, &h.Get("RulesPanelGO"), "RulesPanelGO/CloseButton"},
        {GONames::menuCategoriesButton, &h.Get("CategoriesSelectionPanelGO"),
         "CategoriesSelectionPanelGO/CloseButton"},
    };
    for (const auto& [item, panel, closer] : entries) {
        OpenMenu();
        int heard = ButtonSoundsHeard();
        ASSERT_TRUE(TapItem(item)) << item;
        EXPECT_TRUE(panel->IsActiveSelf()) << item;
        EXPECT_TRUE(h.Get("MenuPanelGO").IsActiveSelf()) << item;
        EXPECT_EQ(ButtonSoundsHeard(), heard + 1) << item;
        ASSERT_TRUE(Tap(closer)) << closer;
        EXPECT_FALSE(panel->IsActiveSelf()) << item;
        EXPECT_TRUE(h.Get("MenuPanelGO").IsActiveSelf()) << item;
        // Closes the menu for the next round, where OpenMenu would otherwise tap it shut and fail.
        ASSERT_TRUE(Tap(menuButton));
    }
}

TEST_F(Menu, TheLanguagesPanelOpensOnTheKeyboardLanguageAndAConfirmedChangeClosesTheMenu) {
    OpenMenu();
    // Plants a language that is neither the current one nor the one chosen later, so the english
    // expected next can come only from opening the panel.
    game->temporarySelectedLanguage = Language::german;
    ASSERT_TRUE(TapItem(GONames::menuLanguageButton));
    EXPECT_EQ(game->temporarySelectedLanguage, Language::english);
    EXPECT_TRUE(h.Get("LanguagePanelGO").IsActiveSelf());
    EXPECT_TRUE(h.Get("MenuPanelGO").IsActiveSelf());
    // Leaves a cancelled serbian choice behind, which the next opening has to replace with the
    // keyboard's english.
    ASSERT_TRUE(Tap("LanguagePanelGO/Container/Grid/serbian"));
    ASSERT_TRUE(Tap("LanguagePanelGO/Container/CancelButton"));
    EXPECT_TRUE(h.Get("MenuPanelGO").IsActiveSelf()) << "cancel leaves the menu open";

    ASSERT_TRUE(TapItem(GONames::menuLanguageButton));
    EXPECT_EQ(game->temporarySelectedLanguage, Language::english) << "preselected anew at every opening";
    ASSERT_TRUE(Tap("LanguagePanelGO/Container/Grid/serbian"));
    ASSERT_TRUE(Tap("LanguagePanelGO/Container/OKButton"));
    EXPECT_EQ(GameVC::keyboard->GetLanguage(), Language::serbian);
    EXPECT_FALSE(h.Get("MenuPanelGO").IsActiveSelf());
    EXPECT_FALSE(h.Get("LanguagePanelGO").IsActiveSelf());
    // The menu is closed by now, yet its labels and flag must already be in the new language,
    // ready for the next opening.
    EXPECT_EQ(TextOf(h.Get("MenuPanelGO/Container/Title")),
              Upper(TranslationKey::menuTitle, Language::serbian));
    EXPECT_EQ(TextOf(h.Get("MenuPanelGO/Container/Grid/LanguageButton")),
              Upper(TranslationKey::languagesMenuTitle, Language::serbian));
    EXPECT_EQ(TextOf(h.Get("MenuPanelGO/Container/Grid/ModeButton")),
              Upper(TranslationKey::menuMode4, Language::serbian));
    EXPECT_EQ(TextOf(h.Get("MenuPanelGO/Container/Grid/SoundButton")),
              Upper(TranslationKey::soundIsOn, Language::serbian));
    EXPECT_EQ(h.Get("MenuPanelGO/Container/Grid/LanguageButton")
                  .FindChild("Image")
                  ->GetComponent<engine::Image>()
                  ->sprite,
              game->GetFlagForLanguage(Language::serbian));
}

// ---- Layout
// -------------------------------------------------------------------------------------

TEST_F(Menu, LayoutAt1920x1080) {
    // c = 1920 / 8.5, a = 0.15 c, b = 33, u = 120.
    const float c = 225.882355f;
    // Computed in double and rounded once to float, since the spacing is compared for exact
    // equality. The result is about 33.88; the spacing keeps the fraction while the padding is the
    // whole number 33.
    const float a = static_cast<float>(static_cast<double>(c) * 0.15);
    EXPECT_FLOAT_EQ(game->GetMenuCellSize(), c);
    auto* grid = h.Get("MenuPanelGO/Container/Grid").GetComponent<engine::GridLayout>();
    EXPECT_EQ(grid->cellSize, (engine::Vec2{c, c}));
    EXPECT_EQ(grid->spacing, (engine::Vec2{a, a}));
    EXPECT_EQ(grid->padding.left, 33);
    EXPECT_EQ(grid->padding.right, 33);
    EXPECT_EQ(grid->padding.top, 0);
    EXPECT_EQ(grid->padding.bottom, 0);
    EXPECT_EQ(h.Get("MenuPanelGO/Container/Grid").GetPosition(), (engine::Vec2{960, 570}));

    // Three cell heights plus the 120 of the title: 677.65 + 120 = 797.65.
    const float menuHeight = c * 3 + 120;
    EXPECT_EQ(h.Get("MenuPanelGO/Container").GetPosition(), (engine::Vec2{960, 540}));
    // Five cells, each with 66 added, and another 66: 66 + 291.88 * 5 = 1525.41. The 66 is twice
    // the padding of 33.
    EXPECT_EQ(h.Get("MenuPanelGO/Container").GetSize(), (engine::Vec2{66 + (c + 66) * 5, menuHeight}));
    // The literals here and below check the formulas themselves, which could otherwise agree with
    // the game on a wrong cell size.
    EXPECT_NEAR(h.Get("MenuPanelGO/Container").GetSize().x, 1525.41f, 0.01f);
    EXPECT_NEAR(menuHeight, 797.65f, 0.01f);

    EXPECT_EQ(h.Get("MenuPanelGO/Container/Title").GetPosition(),
              (engine::Vec2{960, static_cast<float>(540 + menuHeight * 0.5)}));
    EXPECT_EQ(h.Get("MenuPanelGO/Container/Title").GetSize(), (engine::Vec2{600, 120}));
    EXPECT_EQ(h.Get("MenuPanelGO/Container/Title").GetComponentInChildren<engine::Text>()->maxSize, 48);
    // The frame's lower edge lies at (1080 - 797.65) / 2 = 141.18, and the button's centre is 80
    // above it, at 221.18.
    EXPECT_EQ(h.Get("MenuPanelGO/CloseButton").GetPosition(),
              (engine::Vec2{960, static_cast<float>(80.0f + (1080 - menuHeight) * 0.5)}));
    EXPECT_NEAR(h.Get("MenuPanelGO/CloseButton").GetPosition().y, 221.18f, 0.01f);
    EXPECT_EQ(h.Get("MenuPanelGO/CloseButton").GetSize(), (engine::Vec2{360, 120}));
    EXPECT_EQ(h.Get("MenuPanelGO/CloseButton").GetComponentInChildren<engine::Text>()->maxSize, 38);

    const float square = static_cast<float>(0.6 * c);
    // Most pictures are squares of 0.6 of a cell, about 135.53. The mode picture is 1.4 times as
    // wide as that, 189.74, and the flag has the same proportions at 0.4 of a cell, 126.49 by
    // 90.35.
    const std::vector<std::pair<engine::GameObject*, engine::Vec2>> pictures = {
        {&h.Get("MenuPanelGO/Container/Grid/RulesButton"), {square, square}},
        {&h.Get("MenuPanelGO/Container/Grid/CategoriesButton"), {square, square}},
        {&h.Get("MenuPanelGO/Container/Grid/ModeButton"),
         {static_cast<float>(1.4 * 0.6 * c), static_cast<float>(0.6 * c)}},
        {&h.Get("MenuPanelGO/Container/Grid/SoundButton"), {square, square}},
        {&h.Get("MenuPanelGO/Container/Grid/KangarooSoundButton"), {square, square}},
        {&h.Get("MenuPanelGO/Container/Grid/LanguageButton"),
         {static_cast<float>(1.4 * 0.4 * c), static_cast<float>(0.4 * c)}},
        {&h.Get("MenuPanelGO/Container/Grid/ReviewButton"), {square, square}},
        {&h.Get("MenuPanelGO/Container/Grid/AppsButton"), {square, square}},
        {&h.Get("MenuPanelGO/Container/Grid/ExitButton"), {square, square}},
    };
    for (const auto& [item, size] : pictures) {
        EXPECT_EQ(item->FindChild("Image")->GetSize(), size) << item->Name();
        EXPECT_EQ(item->GetComponentInChildren<engine::Text>()->maxSize, 38) << item->Name();
    }
    EXPECT_NEAR(h.Get("MenuPanelGO/Container/Grid/ModeButton").FindChild("Image")->GetSize().x, 189.74f,
                0.01f);
    EXPECT_NEAR(h.Get("MenuPanelGO/Container/Grid/LanguageButton").FindChild("Image")->GetSize().x, 126.49f,
                0.01f);

    // Laid out, the nine cells lie inside the frame, between the title row and
    // the close button.
    OpenMenu();
    engine::Rect frame = h.Get("MenuPanelGO/Container").GetWorldRect();
    // The y axis points upwards, so a rectangle's y is its lower edge and y + height its upper
    // one.
    float titleBottom = h.Get("MenuPanelGO/Container/Title").GetWorldRect().y;
    engine::Rect close = h.Get("MenuPanelGO/CloseButton").GetWorldRect();
    for (size_t i = 0; i < h.Get("MenuPanelGO/Container/Grid").ChildCount(); ++i) {
        engine::Rect cell = h.Get("MenuPanelGO/Container/Grid").Child(i)->GetWorldRect();
        EXPECT_GE(cell.x, frame.x) << i;
        EXPECT_LE(cell.x + cell.width, frame.x + frame.width) << i;
        // The title is 120 high around 938.82, so its lower edge is near 878.82; the close
        // button's upper edge is near 221.18 + 60 = 281.18. Every cell has to fit between these
        // two heights.
        EXPECT_LE(cell.y + cell.height, titleBottom) << i;
        EXPECT_GE(cell.y, close.y + close.height) << i;
    }
}

} // namespace

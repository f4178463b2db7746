/*
 * Drives the category selection panel through a running game and checks the list it shows, the
 * rules of its toggle and its layout. A test builds a GameHarness, writes the saved preferences
 * with Launch, shows the panel with Open, then reads the item objects back as TermCategory values.
 * Saved preferences are the state shared by test and game, so they are written before the launch
 * or the opening that has to see them. Item objects carry the enum names of their categories,
 * which lets Listed turn objects into categories and ItemPath turn categories into paths.
 */
#include "engine/UI/GridLayout.h"
#include "engine/UI/ScrollView.h"
#include "engine/UI/Text.h"
#include "engine/UI/VerticalLayout.h"
#include "game/DB/DB.h"
#include "game/Model/EnumNames.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Utils.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <unicode/locid.h>
#include <vector>

// GoogleTest finds this overload by argument-dependent lookup, so it stands outside the unnamed
// namespace below. With it, a failed comparison of category vectors prints names instead of raw
// values.
void PrintTo(TermCategory category, std::ostream* os) {
    *os << EnumName(category);
}

namespace {

using testsupport::GameHarness;

// Parent of the item objects; ItemPath appends a slash and the enum name to it.
const std::string gridPath = "CategoriesSelectionPanelGO/Container/Scroll/VerticalLayout/Grid";

// The device's locale for one test; the one before comes back at the end.
class DeviceLocale {
public:
    // `previous` is filled in the initializer list, before the body replaces the default; the
    // other way round the destructor would restore the test's own locale.
    explicit DeviceLocale(const char* name) : previous(icu::Locale::getDefault()) { Set(icu::Locale(name)); }
    // Runs on every way out of the scope, including the early return of a failed ASSERT, so a
    // locale does not leak into the next case.
    ~DeviceLocale() { Set(previous); }

private:
    static void Set(const icu::Locale& locale) {
        // ICU calls return without doing anything when the status passed in already holds a
        // failure, so it has to start as U_ZERO_ERROR.
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(locale, status);
    }
    // A copy, not a reference: getDefault returns a reference to ICU's current default, and the
    // default is about to change.
    icu::Locale previous;
};

// The expected answer comes from the term database with a filter of one category, independent of
// what the panel lists.
bool HasTerms(Language language, TermCategory category) {
    return !TermsDB::GetTermsByLanguage(language, std::vector<TermCategory>{category}).empty();
}

// A normal start in `language`, with `excluded` already left out of it.
testsupport::GameProbe& Launch(GameHarness& h, Language language,
                               const std::vector<TermCategory>& excluded = {}) {
    // A played count above zero makes this a returning player's start, without the welcome panel.
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    // Must precede the exclusions: they are stored for the saved language, and
    // AddCategoryToExcluded takes no language of its own.
    PlayerPrefsUtils::SetLanguage(language);
    for (TermCategory category : excluded)
        PlayerPrefsUtils::AddCategoryToExcluded(category);
    // Launched last, so that the game starts with all of the preferences above in place.
    return h.Launch();
}

// What the menu's categories entry does.
void Open(GameHarness& h) {
    // Game() needs a launched game, so Launch has to come before Open. Open can be called again in
    // the same test, with the panel still showing or closed.
    testsupport::GameProbe& game = h.Game();
    Utils::PlayButtonSound();
    h.Get("CategoriesSelectionPanelGO").SetActive(true);
    game.RefreshCategoriesSelectionUI();
    // Comes after the refresh, so the list that is scrolled is the new one.
    testsupport::GameProbe::ScrollToTop(&h.Get("CategoriesSelectionPanelGO/Container/Scroll"));
    // Callers read positions and tap items as soon as this returns, so one frame is run first.
    h.Frame();
}

// The listed categories, in the panel's order.
std::vector<TermCategory> Listed(GameHarness& h) {
    // Reads the child objects themselves rather than any list kept by the game, so a wrong order
    // or a doubled item on screen shows up in the result.
    std::vector<TermCategory> listed;
    engine::GameObject* grid = &h.Get("CategoriesSelectionPanelGO/Container/Scroll/VerticalLayout/Grid");
    for (size_t i = 0; i < grid->ChildCount(); ++i) {
        // A name that is no TermCategory is reported as a failure and skipped, not added. The
        // result is then shorter than the child count, and the test goes on.
        auto category = TryParseEnum<TermCategory>(grid->Child(i)->Name());
        EXPECT_TRUE(category) << grid->Child(i)->Name();
        if (category)
            listed.push_back(*category);
    }
    return listed;
}

// The inverse of the name parsing in Listed. Asking for a category that is not listed gives a path
// with no object behind it.
std::string ItemPath(TermCategory category) {
    return gridPath + "/" + std::string(EnumName(category));
}

bool ShownExcluded(GameHarness& h, TermCategory category) {
    engine::GameObject& item = h.Get(ItemPath(category));
    bool on = item.FindChild("On")->IsActiveSelf();
    bool off = item.FindChild("Off")->IsActiveSelf();
    // Exactly one of the two marks may be active. With both or neither the item's state would be
    // ambiguous, and returning `off` alone would hide that.
    EXPECT_NE(on, off) << EnumName(category);
    return off;
}

// The refusal goes through the general dialog.
bool RefusalShown(GameHarness& h) {
    // Either sign is enough for true, so a test that expects no refusal demands that the dialog is
    // closed and that the log holds no such line.
    return h.Get("DialogPanelGO").IsActiveSelf() || h.Logged("Dialog: ");
}

// ---- Which categories are listed, and how

TEST(CategoriesSelection, EveryCategoryWithTermsInTheSavedLanguageHasAnItemAndNoOtherDoes) {
    for (Language language : {Language::english, Language::serbian, Language::filipino, Language::german}) {
        SCOPED_TRACE(std::string(EnumName(language)));
        // A new harness for each language, so the prefs and the game of one pass do not reach the
        // next.
        GameHarness h;
        Launch(h, language);
        Open(h);
        std::vector<TermCategory> listed = Listed(h);
        int withTerms = 0;
        for (TermCategory category : GameVC::GetAllCategories()) {
            bool isListed = std::find(listed.begin(), listed.end(), category) != listed.end();
            // Compares in both directions: a category with terms but no item fails, and so does an
            // item whose category has no terms.
            EXPECT_EQ(isListed, HasTerms(language, category)) << EnumName(category);
            withTerms += HasTerms(language, category);
        }
        // Catches doubled items, which the search above can't see: with 12 categories and one of
        // them listed twice, every search still agrees, but the sizes are 13 and 12.
        EXPECT_EQ(static_cast<int>(listed.size()), withTerms);
    }
}

TEST(CategoriesSelection, ItemsFollowTheDisplayedNamesInTheDevicesLocaleThreeToARow) {
    using enum TermCategory;
    struct Case {
        Language language;
        const char* locale;
        std::vector<TermCategory> order;
    };
    for (const Case& c : std::vector<Case>{
             // Cyrillic names in the order of the Serbian alphabet.
             {Language::serbian,
              "sr_RS",
              {tvHost, geography, actor,      actress,      capitalEU, eventHistorical, book,
               writer, band,      singerMale, singerFemale, song,      proverb,         dog,
               quote,  series,    athlete,    coach,        artist,    movie,           idiom}},
             // "Sänger" before "Schauspieler": the umlaut sorts with its letter, not after "z".
             {Language::german, "de_DE", {capitalEU, movie, song, singerMale, singerFemale, actor, actress}},
         }) {
        SCOPED_TRACE(c.locale);
        // Set before the harness is built, because the expected order depends on the default
        // locale when the panel sorts. Being declared first, it is also destroyed last, after the
        // game is gone.
        DeviceLocale locale(c.locale);
        GameHarness h;
        Launch(h, c.language);
        Open(h);
        EXPECT_EQ(Listed(h), c.order);

        engine::GameObject* grid = &h.Get("CategoriesSelectionPanelGO/Container/Scroll/VerticalLayout/Grid");
        // Children 0 to 3 are read below; a shorter list has to stop here.
        ASSERT_GE(grid->ChildCount(), 4u);
        // Three to a row is proved by four items: the first three share a y with x growing, and
        // the fourth is back at the first x with a smaller y. Screen y grows upwards, so smaller
        // means lower.
        engine::Vec2 first = grid->Child(0)->GetPosition();
        EXPECT_FLOAT_EQ(grid->Child(1)->GetPosition().y, first.y);
        EXPECT_FLOAT_EQ(grid->Child(2)->GetPosition().y, first.y);
        EXPECT_LT(first.x, grid->Child(1)->GetPosition().x);
        EXPECT_LT(grid->Child(1)->GetPosition().x, grid->Child(2)->GetPosition().x);
        EXPECT_FLOAT_EQ(grid->Child(3)->GetPosition().x, first.x);
        EXPECT_LT(grid->Child(3)->GetPosition().y, first.y);
    }
}

TEST(CategoriesSelection, AnItemShowsItsNameAndWhetherItIsExcluded) {
    GameHarness h;
    Launch(h, Language::english, {TermCategory::movie});
    Open(h);
    EXPECT_TRUE(ShownExcluded(h, TermCategory::movie));
    EXPECT_FALSE(ShownExcluded(h, TermCategory::song));
    EXPECT_EQ(h.Get(ItemPath(TermCategory::song)).GetComponentInChildren<engine::Text>()->text,
              GameVC::GetCategoryTranslation(TermCategory::song));
}

TEST(CategoriesSelection, EveryOpeningBuildsTheListAnewFromItsTop) {
    GameHarness h;
    Launch(h, Language::english);
    Open(h);
    // The pointer is kept across the second opening: that rebuilds the items in the grid, while
    // the scroll view around them stays the same object.
    auto* scroll = h.Get("CategoriesSelectionPanelGO/Container/Scroll").GetComponent<engine::ScrollView>();
    // Normalized 0 is the bottom end and 1 the top, so a vertical value of 1 after reopening shows
    // that the position was reset.
    scroll->normalizedPosition = {0, 0};
    // A change saved elsewhere shows at the next opening.
    PlayerPrefsUtils::AddCategoryToExcluded(TermCategory::song);
    Open(h);
    EXPECT_EQ(scroll->normalizedPosition.y, 1);
    EXPECT_TRUE(ShownExcluded(h, TermCategory::song));
    EXPECT_EQ(h.Get("CategoriesSelectionPanelGO/Container/Scroll/VerticalLayout/Grid").ChildCount(),
              Listed(h).size());
}

TEST(CategoriesSelection, TheCloseButtonAndTheBackgroundCloseThePanel) {
    GameHarness h;
    Launch(h, Language::english);
    Open(h);
    EXPECT_TRUE(h.Tap("CategoriesSelectionPanelGO/CloseButton"));
    EXPECT_FALSE(h.Get("CategoriesSelectionPanelGO").IsActiveSelf());
    // The first way of closing has hidden the panel, so it is opened again for the second.
    Open(h);
    h.TapAt({20, 20}); // outside the frame
    EXPECT_FALSE(h.Get("CategoriesSelectionPanelGO").IsActiveSelf());
}

// ---- The toggle

// The English categories with terms in the panel's order, all excluded but `included` of them:
// the first ones, or the last ones.
std::vector<TermCategory> ExcludedAllBut(int included, bool firstIncluded) {
    // A throwaway game without exclusions, started to learn the panel's order. It is gone when
    // this returns; callers therefore call this before they build their own harness, and two games
    // don't run at once.
    GameHarness probe;
    Launch(probe, Language::english);
    Open(probe);
    std::vector<TermCategory> listed = Listed(probe);
    // `included` must not exceed the number of listed categories, or the iterators leave the
    // vector. With 10 and true, items 0 to 9 stay in play and the rest are returned as excluded.
    if (firstIncluded)
        return {listed.begin() + included, listed.end()};
    // Here the last ones stay in play, so the item at the top of the list starts out excluded.
    return {listed.begin(), listed.end() - included};
}

TEST(CategoriesSelection, AnExclusionIsRefusedAtTheLanguagesMinimumAndAllowedAboveIt) {
    // Categories without English terms are never excluded here: they count neither way.
    struct Case {
        int included;
        bool allowed;
    };
    // The minimum is 10. From 10 one more exclusion would leave 9 and is refused; from 11 it
    // leaves 10 and passes.
    for (const Case& c : std::vector<Case>{{10, false}, {11, true}}) {
        SCOPED_TRACE(c.included);
        std::vector<TermCategory> excluded = ExcludedAllBut(c.included, true);
        GameHarness h;
        Launch(h, Language::english, excluded);
        Open(h);
        // In play at the start, since the first ones were kept, and at the top of the list, where
        // a tap can reach it.
        const TermCategory first = Listed(h).front();
        ASSERT_TRUE(h.Tap(ItemPath(first)));
        // The saved preference, the item's mark and the dialog have to agree, so a refusal that
        // still saved, or one that flipped the mark, fails here.
        EXPECT_EQ(PlayerPrefsUtils::IsExcludedCategory(first), c.allowed);
        EXPECT_EQ(ShownExcluded(h, first), c.allowed);
        EXPECT_EQ(RefusalShown(h), !c.allowed);
        EXPECT_EQ(GameVC::GetNotExcludedAndNotEmptyCategories(Language::english).size(),
                  static_cast<size_t>(c.allowed ? c.included - 1 : c.included));
    }
}

TEST(CategoriesSelection, AnExcludedCategoryComesBackWithOneTapEvenAtTheMinimum) {
    // Leaves exactly 10 in play with the top item excluded, so the tap below re-includes while the
    // count stands at the minimum.
    std::vector<TermCategory> excluded = ExcludedAllBut(10, false);
    GameHarness h;
    Launch(h, Language::english, excluded);
    Open(h);
    const TermCategory first = Listed(h).front();
    ASSERT_TRUE(ShownExcluded(h, first));
    ASSERT_TRUE(h.Tap(ItemPath(first)));
    EXPECT_FALSE(PlayerPrefsUtils::IsExcludedCategory(first));
    EXPECT_FALSE(ShownExcluded(h, first));
    EXPECT_FALSE(RefusalShown(h));
    // 10 in play plus the one brought back. That makes the next tap an allowed exclusion, down to
    // 10 again.
    EXPECT_EQ(GameVC::GetNotExcludedAndNotEmptyCategories(Language::english).size(), 11u);
    // And out again, now that there is one to spare.
    ASSERT_TRUE(h.Tap(ItemPath(first)));
    EXPECT_TRUE(PlayerPrefsUtils::IsExcludedCategory(first));
}

TEST(CategoriesSelection, TheListAndTheMinimumAreThoseOfTheSavedLanguage) {
    GameHarness h;
    Launch(h, Language::english, {TermCategory::movie});
    PlayerPrefsUtils::SetLanguage(Language::serbian);
    // Relaunched so that the game starts with Serbian as its saved language; the prefs carry over
    // from the first run.
    h.Relaunch();
    Open(h);
    const TermCategory first = Listed(h).front();
    // The exclusion of movie was saved under English and must not show in the Serbian list.
    EXPECT_FALSE(ShownExcluded(h, TermCategory::movie));
    ASSERT_TRUE(h.Tap(ItemPath(first)));
    EXPECT_TRUE(PlayerPrefsUtils::IsExcludedCategory(first));
    // The whole list is compared, so an English entry mixed into the Serbian one would fail as
    // well.
    EXPECT_EQ(PlayerPrefsUtils::GetExcludedCategories(), std::vector<std::u16string>{u"tvHost"});

    // No relaunch is needed for this: GetExcludedCategories answers for whichever language is
    // saved at the moment of the call.
    PlayerPrefsUtils::SetLanguage(Language::english);
    EXPECT_EQ(PlayerPrefsUtils::GetExcludedCategories(), std::vector<std::u16string>{u"movie"});
}

TEST(CategoriesSelection, AnExclusionCountsFromTheNextTermDrawn) {
    GameHarness h;
    testsupport::GameProbe& game = Launch(h, Language::english);
    Open(h);
    // The three values are copies taken before the toggle, to be compared with the game's state
    // after it.
    const TermCategory inPlay = game.theTerm->GetCategory();
    const std::u16string text = game.theTerm->GetText();
    const std::vector<TermCategory> used = game.categoriesUsedInGame;

    // The item may lie below the visible part of the list; its handler is what a tap runs.
    game.ToggleCategory(inPlay, &h.Get(ItemPath(inPlay)));
    // If the toggle had been refused, the draws below would say nothing about exclusion, so the
    // test stops here.
    ASSERT_TRUE(PlayerPrefsUtils::IsExcludedCategory(inPlay));
    EXPECT_EQ(game.theTerm->GetText(), text);
    EXPECT_EQ(game.categoriesUsedInGame, used);
    // The saved term is checked too: a restart right after the exclusion still has the same term
    // to resume.
    EXPECT_EQ(PlayerPrefsUtils::GetCurrentTerm().GetText(), text);

    // One draw that avoids the category could be luck, hence thirty.
    for (int i = 0; i < 30; ++i) {
        game.StartNewGame();
        ASSERT_NE(game.theTerm->GetCategory(), inPlay) << "term " << i;
    }
}

// ---- Layout

TEST(CategoriesSelection, LayoutOnA1920By1080Screen) {
    // The numbers below hold for this screen size, so it is given explicitly.
    GameHarness h(1920, 1080);
    Launch(h, Language::english);
    Open(h);

    engine::GameObject* frame = &h.Get("CategoriesSelectionPanelGO/Container");
    // Centred, with three quarters of the screen each way: x runs from 240 to 1680 and y from 135
    // to 945. The title's y of 945 is the top edge, and the close button's point lies 80 in from
    // the right edge and 80 below the top.
    EXPECT_EQ(frame->GetPosition(), (engine::Vec2{960, 540}));
    EXPECT_EQ(frame->GetSize(), (engine::Vec2{1440, 810}));
    engine::GameObject* title = &h.Get("CategoriesSelectionPanelGO/Container/Title");
    EXPECT_EQ(title->GetPosition(), (engine::Vec2{960, 945}));
    EXPECT_EQ(title->GetSize(), (engine::Vec2{720, 120}));
    EXPECT_EQ(title->GetComponentInChildren<engine::Text>()->maxSize, 48);
    EXPECT_EQ(title->GetComponentInChildren<engine::Text>()->text, u"CATEGORIES SELECTION");
    engine::GameObject* close = &h.Get("CategoriesSelectionPanelGO/CloseButton");
    EXPECT_EQ(close->GetPosition(), (engine::Vec2{1600, 865}));
    EXPECT_EQ(close->GetSize(), (engine::Vec2{120, 120}));

    auto* grid = h.Get("CategoriesSelectionPanelGO/Container/Scroll/VerticalLayout/Grid")
                     .GetComponent<engine::GridLayout>();
    // Three columns of 440 make 1320, and the column's side padding of 12 each brings that to
    // 1344, inside the frame's 1440.
    EXPECT_EQ(grid->cellSize, (engine::Vec2{440, 120}));
    EXPECT_EQ(grid->spacing, (engine::Vec2{0, 30}));
    EXPECT_EQ(grid->padding.top, 36);
    EXPECT_EQ(grid->padding.bottom, 24);
    EXPECT_EQ(grid->constraint, engine::GridLayout::Constraint::FixedColumnCount);
    EXPECT_EQ(grid->constraintCount, 3);
    auto* column = h.Get("CategoriesSelectionPanelGO/Container/Scroll/VerticalLayout")
                       .GetComponent<engine::VerticalLayout>();
    EXPECT_EQ(column->padding.top, 90);
    EXPECT_EQ(column->padding.bottom, 45);
    EXPECT_EQ(column->padding.left, 12);
    EXPECT_EQ(column->padding.right, 12);
    auto* message =
        h.Get("CategoriesSelectionPanelGO/Container/Scroll/VerticalLayout/Text").GetComponent<engine::Text>();
    EXPECT_EQ(message->maxSize, 38);
    // A result of 0 from find means that the message begins with this sentence; more text may
    // follow.
    EXPECT_EQ(message->text.find(u"The minimal number of categories is 10."), 0u);

    engine::GameObject& item = h.Get(ItemPath(Listed(h).front()));
    EXPECT_EQ(item.GetSize(), (engine::Vec2{440, 120}));
    EXPECT_EQ(item.GetComponentInChildren<engine::Text>()->maxSize, 38);
    EXPECT_EQ(item.FindChild("On")->GetSize(), (engine::Vec2{60, 60}));
    EXPECT_EQ(item.FindChild("Off")->GetSize(), (engine::Vec2{60, 60}));
}

} // namespace

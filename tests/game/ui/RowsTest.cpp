/*
 * These tests launch a game on a simulated screen and check the category, errors and points rows
 * at its top: their places, contents and reactions to taps. Several set the game's counters
 * directly, call the matching refresh method, then read the scene objects and the saved
 * preferences back. Others go through key clicks, taps or a new term, so the same rows are also
 * seen through the game's own flow. Preferences that shape a launch have to be written before it.
 */
#include "engine/Audio/AudioDevice.h"
#include "engine/UI/Button.h"
#include "engine/UI/GridLayout.h"
#include "engine/UI/Shadow.h"
#include "engine/UI/Text.h"
#include "game/Model/Keyboard.h"
#include "game/Model/Term.h"
#include "game/PlayerPrefsUtils.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The names of the error markers in order, each with "*" when it shows a used life.
std::string Markers(testsupport::Harness& h) {
    // An active "Used" child gives the star, so four lives with two errors read "0* 1* 2 3". The
    // child is dereferenced unchecked, so a marker must have one.
    std::string names;
    engine::GameObject* grid = &h.Get("BackgroundGO/Errors/Grid");
    for (size_t i = 0; i < grid->ChildCount(); ++i) {
        engine::GameObject* marker = grid->Child(i);
        names += (i ? " " : "") + marker->Name() + (marker->FindChild("Used")->IsActiveSelf() ? "*" : "");
    }
    return names;
}

// A normal start on a 1920 x 1080 screen.
class Rows : public ::testing::Test {
protected:
    // Both preferences are written before the launch that reads them. The counted term keeps this
    // from being a first launch, which would show the welcome panel and leave theTerm null.
    testsupport::GameProbe& Launch(int errorsLimit = 4) {
        PlayerPrefsUtils::IncrementTermsPlayedCount();
        PlayerPrefsUtils::SetErrorsLimit(errorsLimit);
        return h.Launch();
    }
    // One character per point: W won, L lost, . neither.
    std::string Points() {
        // The objects are named from Point1 to Point10, hence the loop from 1. A point showing
        // both marks yields '?', which matches no expected string and so fails the comparison
        // instead of passing as a win.
        std::string marks;
        for (int i = 1; i <= 10; ++i) {
            engine::GameObject& point = h.Get("BackgroundGO/Points/Grid/Point" + std::to_string(i));
            bool win = point.FindChild("Win")->IsActiveSelf(), loss = point.FindChild("Loss")->IsActiveSelf();
            marks += win && loss ? '?' : win ? 'W' : loss ? 'L' : '.';
        }
        return marks;
    }
    // An empty result means that no sound has been played so far.
    std::string LastSound() {
        const auto& played = h.Audio().History();
        return played.empty() ? "" : played.back().path;
    }

    // Google Test builds a new fixture for each test, so no test inherits a launched game from
    // another.
    testsupport::GameHarness h{1920, 1080};
};

// The object's name goes into each failure message because the reported line lies in this helper,
// not at the call.
void ExpectRect(const engine::GameObject& object, float x, float y, float width, float height) {
    EXPECT_FLOAT_EQ(object.GetPosition().x, x) << object.Name();
    EXPECT_FLOAT_EQ(object.GetPosition().y, y) << object.Name();
    EXPECT_FLOAT_EQ(object.GetSize().x, width) << object.Name();
    EXPECT_FLOAT_EQ(object.GetSize().y, height) << object.Name();
}

TEST_F(Rows, ArePlacedAlongTheTopEdge) {
    Launch();
    // The rows stand at a half, a quarter and three quarters of the 1920 width. The category is
    // 0.3 of the width, 576, and 480 / 4.3 = 111.63 high. Its y is half that height below the top
    // edge: 1080 - 55.81 = 1024.19.
    ExpectRect(h.Get("BackgroundGO/Category"), 960, 1024.186035f, 576, 111.627907f);
    ExpectRect(h.Get("BackgroundGO/Errors"), 480, 1038, 320, 105);
    ExpectRect(h.Get("BackgroundGO/Points"), 1440, 1032, 160, 80);

    auto* errors = h.Get("BackgroundGO/Errors/Grid").GetComponent<engine::GridLayout>();
    ASSERT_NE(errors, nullptr);
    EXPECT_EQ(errors->cellSize, (engine::Vec2{64, 85}));
    EXPECT_EQ(errors->spacing, (engine::Vec2{0, 0}));
    auto* points = h.Get("BackgroundGO/Points/Grid").GetComponent<engine::GridLayout>();
    ASSERT_NE(points, nullptr);
    // Cell and gap together make 40, the value GetPointsCellSize gives on this screen size.
    EXPECT_EQ(points->cellSize, (engine::Vec2{32, 32}));
    EXPECT_EQ(points->spacing, (engine::Vec2{8, 8}));

    engine::Text* label = h.Game().GetCategoryText();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->maxSize, 44);
    auto* shadow = label->Owner()->GetComponent<engine::Shadow>();
    ASSERT_NE(shadow, nullptr);
    // The product is taken in double and then narrowed, about 1.674. The shadow is offset equally
    // on both axes.
    EXPECT_FLOAT_EQ(shadow->effectDistance.x, static_cast<float>(111.627907f * 0.015));
    EXPECT_FLOAT_EQ(shadow->effectDistance.y, shadow->effectDistance.x);
}

TEST_F(Rows, TheLabelShowsTheCategoryUpperCasedAndEmptiesForANewTerm) {
    testsupport::GameProbe& game = Launch();
    // Assigning theTerm changes nothing on the screen by itself, so RefreshCategoryUI has to
    // follow. SetNewTerm further down needs no such call to empty the label.
    game.theTerm = std::make_shared<Term>(TermCategory::movie, u"Up", u"");
    game.RefreshCategoryUI();
    EXPECT_EQ(game.GetCategoryText()->text, u"MOVIE");
    GameVC::keyboard = std::make_unique<Keyboard>(Language::serbian); // the label follows the keyboard
    game.RefreshCategoryUI();
    EXPECT_EQ(game.GetCategoryText()->text, u"ФИЛМ");
    game.SetNewTerm();
    EXPECT_EQ(game.GetCategoryText()->text, u"");
}

TEST_F(Rows, TheErrorsRowHoldsAMarkerPerLifeWithTheUsedOnesMarked) {
    // Markers are used up from the left: limit 5 with 2 errors stars 0 and 1 and leaves 2, 3 and
    // 4. Errors equal to the limit star the whole row.
    struct Case {
        int limit, errors;
        const char* markers;
    } cases[] = {
        {4, 0, "0 1 2 3"},   {4, 3, "0* 1* 2* 3"},  {4, 4, "0* 1* 2* 3*"},
        {5, 0, "0 1 2 3 4"}, {5, 2, "0* 1* 2 3 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "limit " << c.limit << ", errors " << c.errors);
        // Each case launches its own harness with its own limit; the fixture's harness stays
        // unlaunched in this test.
        testsupport::GameHarness fresh;
        PlayerPrefsUtils::IncrementTermsPlayedCount();
        PlayerPrefsUtils::SetErrorsLimit(c.limit);
        testsupport::GameProbe& game = fresh.Launch();
        game.errorsCount = c.errors;
        game.RefreshErrorsUI();
        EXPECT_EQ(Markers(fresh), c.markers);
        // Only the field was assigned above, so a matching preference shows that RefreshErrorsUI
        // also saves the count.
        EXPECT_EQ(PlayerPrefsUtils::GetErrorsCount(), c.errors);
    }
}

TEST_F(Rows, ANewTermClearsTheUsedMarkersAndSavesTheCount) {
    testsupport::GameProbe& game = Launch();
    game.errorsCount = 2;
    game.RefreshErrorsUI();
    EXPECT_EQ(Markers(h), "0* 1* 2 3");
    game.SetNewTerm();
    EXPECT_EQ(Markers(h), "0 1 2 3");
    EXPECT_EQ(PlayerPrefsUtils::GetErrorsCount(), 0);
    h.Frame(); // the markers destroyed by the redraw are gone for good
    // The row has been redrawn at least twice by now, so markers left over from an earlier redraw
    // would push the count above four.
    EXPECT_EQ(h.Get("BackgroundGO/Errors/Grid").ChildCount(), 4u);
}

TEST_F(Rows, ThePointsRowMarksTheWonPointsAndTheLostOne) {
    testsupport::GameProbe& game = Launch();
    EXPECT_EQ(Points(), "..........");
    game.pointsCount = 3;
    game.RefreshPointsUI();
    EXPECT_EQ(Points(), "WWW.......");
    EXPECT_EQ(PlayerPrefsUtils::GetPointsCount(), 3);

    // Four errors reach the default limit of Launch. The loss mark goes on the point after the won
    // ones, so with 3 points it lands on Point4.
    game.errorsCount = 4; // the term is lost
    game.RefreshPointsUI();
    EXPECT_EQ(Points(), "WWWL......");

    // StartNewGame clears the row and both saved counts without a separate refresh call.
    game.StartNewGame();
    EXPECT_EQ(Points(), "..........");
    EXPECT_EQ(PlayerPrefsUtils::GetPointsCount(), 0);
    EXPECT_EQ(PlayerPrefsUtils::GetErrorsCount(), 0);
}

// With a limit of 5 the fourth error is not yet a loss, so Point10 stays unmarked. The fifth error
// puts the loss there, the last place the row has.
TEST_F(Rows, TheLossMarkFollowsTheFiveErrorsLimit) {
    testsupport::GameProbe& game = Launch(5);
    game.pointsCount = 9;
    game.errorsCount = 4;
    game.RefreshPointsUI();
    EXPECT_EQ(Points(), "WWWWWWWWW.");
    game.errorsCount = 5;
    game.RefreshPointsUI();
    EXPECT_EQ(Points(), "WWWWWWWWWL");
}

TEST_F(Rows, FollowTheMissesUpToALostTerm) {
    testsupport::GameProbe& game = Launch();
    game.pointsCount = 2;
    game.RefreshPointsUI();
    const std::vector<std::string> expected = {"0* 1 2 3", "0* 1* 2 3", "0* 1* 2* 3", "0* 1* 2* 3*"};
    size_t misses = 0;
    // Walks the keyboard and clicks just the letters the term lacks, until four misses have used
    // up the default limit. GetText gives the term in capitals, like the keys, so a plain find
    // decides whether a letter is a miss.
    for (KeyboardLetter& key : GameVC::keyboard->GetLetters()) {
        if (misses == expected.size())
            break;
        if (game.theTerm->GetText().find(key.GetValue()) != std::u16string::npos)
            continue;
        game.OnClickedLetter(key);
        EXPECT_EQ(Markers(h), expected[misses]);
        // The increment happens inside this check: the line above still indexes with the old
        // value, while the saved count is compared with the new one, running from 1 to 4.
        EXPECT_EQ(PlayerPrefsUtils::GetErrorsCount(), static_cast<int>(++misses));
    }
    // Without this check a term that left too few missing letters would end the loop early and the
    // loss would never be reached.
    ASSERT_EQ(misses, expected.size());
    EXPECT_EQ(Points(), "WWL.......");
    EXPECT_TRUE(game.kangarooIsOffTheScreen);
}

TEST_F(Rows, EachRowExplainsItselfWhenTapped) {
    // The limit of 5 is what makes the errors text speak of 4 allowed errors and a fatal fifth,
    // and the fixed movie term below makes the category text predictable.
    testsupport::GameProbe& game = Launch(5);
    game.theTerm = std::make_shared<Term>(TermCategory::movie, u"Up", u"");
    struct Case {
        const char* path;
        std::u16string title, message;
    } cases[] = {
        {"BackgroundGO/Category", u"CATEGORY",
         u"Category of the term is:\nMOVIE\n\nName of a movie. Can be from any period of time."},
        {"BackgroundGO/Errors", u"ERRORS",
         u"You may have 4 errors per term.\nIf you make 5, you will lose the game.\n\n"
         u"You can change max number of errors in settings."},
        {"BackgroundGO/Points", u"POINTS", u"You must win all 10 games\nin order to save the kangaroo."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(h.Tap(c.path));
        EXPECT_EQ(LastSound(), "Audio/button");
        ASSERT_TRUE(h.Get("DialogPanelGO").IsActiveSelf());
        EXPECT_EQ(h.Get("DialogPanelGO/Container/Title").GetComponentInChildren<engine::Text>()->text,
                  c.title);
        EXPECT_EQ(h.Get("DialogPanelGO/Container/Message").GetComponentInChildren<engine::Text>()->text,
                  c.message);
        // These dialogs only inform, so No is hidden and OK closes them. Closing at the end of
        // each pass means that the next active panel was opened by the next tap.
        EXPECT_FALSE(h.Get("DialogPanelGO/Container/No").IsActiveSelf());
        ASSERT_TRUE(h.Tap("DialogPanelGO/Container/OK"));
        EXPECT_FALSE(h.Get("DialogPanelGO").IsActiveSelf());
    }
}

TEST_F(Rows, TheCategoryTapDoesNothingWithoutATerm) {
    // Calls the harness directly, because the fixture's Launch would count a played term and so
    // make a term be drawn.
    testsupport::GameProbe& game = h.Launch(); // the first launch: no term until the welcome panel's start
    ASSERT_EQ(game.theTerm, nullptr);
    auto* button = h.Get("BackgroundGO/Category").GetComponentInChildren<engine::Button>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->HasHandler());
    // The click goes straight to the button, since the welcome panel lies over the screen and
    // could catch a tap. HasHandler above shows that the handler itself ignores the click, not
    // that it is missing.
    button->Click();
    EXPECT_EQ(LastSound(), "");
    EXPECT_FALSE(h.Get("DialogPanelGO").IsActiveSelf());
}

} // namespace

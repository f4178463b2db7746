/*
 * Drives the grid of letter cells in a launched game by the harness's clock: a test puts a term in
 * play, calls RefreshTermUI and advances the time to watch cells grow, letters pulse and the
 * keyboard gate open. The argument decides the path: true brings in a new term, with placement, a
 * delayed pop-in and reveal sounds, while false redraws after a key press, with full-size cells in
 * the place the grid already had. Child i of the grid stands for letter i of the term, and the
 * tests lean on that order. Reveal times come from the audio history.
 */
#include "engine/Audio/AudioDevice.h"
#include "engine/Text/Unicode.h"
#include "engine/UI/GridLayout.h"
#include "engine/UI/Shadow.h"
#include "engine/UI/Text.h"
#include "game/Model/Term.h"
#include "game/PlayerPrefsUtils.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Four rows: "DON'T PUT" / "ALL YOUR" / "EGGS IN ONE" / "BASKET".
const Term fourRows(TermCategory::proverb, u"Don't put all your eggs in one basket", u"Spread the risk.");

class TermGrid : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefsUtils::IncrementTermsPlayedCount(); // a normal start, no welcome panel
        game = &h.Launch();
    }

    // Puts `term` in play, a redraw away from the screen.
    Term& Play(const Term& term, int points = 3) {
        // A copy goes into play, so marking letters as guessed leaves shared terms such as
        // fourRows unchanged. The reference returned is good until theTerm is replaced, as by a
        // new game.
        game->theTerm = std::make_shared<Term>(term);
        game->pointsCount = points;
        return *game->theTerm;
    }

    // When the reveal sound played, in seconds since `since`.
    std::vector<double> Reveals(double since) {
        // Drops the sounds played earlier, such as those of the term shown at launch. With since
        // at 11.00, a sound at 12.53 comes back as 1.53.
        std::vector<double> times;
        for (const auto& played : h.Audio().History())
            if (played.path == "Audio/reveal" && played.at >= since)
                times.push_back(played.at - since);
        return times;
    }

    engine::GameObject& Cell(size_t i) { return *h.Get("TermGridGO").Child(i); }
    // Only for cells that have a Text child. Placeholder cells have none, so the loops over the
    // whole grid ask FindChild first.
    engine::Text& CellText(size_t i) { return *Cell(i).Find("Text")->GetComponent<engine::Text>(); }
    float TextScale(size_t i) { return Cell(i).Find("Text")->GetLocalScale().x; }

    testsupport::GameHarness h{1920, 1080};
    testsupport::GameProbe* game = nullptr;
};

// ---- Pop-in ------------------------------------------------------------------------------------

struct RevealCase {
    const char* name;
    int points;
    bool switched;
    double firstStart; // seconds after the redraw
};

// Runs its test once for each RevealCase, each time with a game launched anew by SetUp.
class TermGridReveal : public TermGrid, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(TermGridReveal, CellsPopInOneAfterTheOtherAfterTheRevealDelay) {
    const RevealCase& c = GetParam();
    Play(fourRows, c.points);
    game->switchedTermJustUsed = c.switched;
    ASSERT_EQ(game->theTerm->GetTermRows().size(), 4u);
    // Taken before the redraw, because the delays are counted from that call.
    const double t0 = h.Engine().Now();
    game->RefreshTermUI(true);
    // The four rows hold 34 characters with their spaces, so 14 of the 48 cells hold none of them
    // and still take their turn in the pop-in.
    ASSERT_EQ(h.Get("TermGridGO").ChildCount(), 48u);
    for (size_t i = 0; i < 48; ++i) {
        EXPECT_EQ(Cell(i).Name(), "Letter" + std::to_string(i));
        // The cells of a new term are all there at once and in order, but at scale 0 until their
        // turn comes.
        EXPECT_EQ(Cell(i).GetLocalScale().x, 0.f);
    }
    // Cells start 0.03 s apart, so the 48th starts 47 steps, or 1.41 s, after the first. With
    // points they run from 0.03 to 1.44 s and the wait is about 1.96 s, which leaves the last cell
    // time to reach full size.
    h.Advance(static_cast<int>((c.firstStart + 0.03 * 47 + 0.5) * 1000) + 20);
    std::vector<double> reveals = Reveals(t0);
    ASSERT_EQ(reveals.size(), 48u) << "placeholder cells pop in and sound too";
    EXPECT_NEAR(reveals.front(), c.firstStart, 0.017);
    EXPECT_NEAR(reveals.back(), c.firstStart + 0.03 * 47, 0.017);
    EXPECT_EQ(Cell(47).GetLocalScale().x, 1.f);
    // The redraw uses the flag up, so the switch delays one term and not the next.
    EXPECT_FALSE(game->switchedTermJustUsed);
}

// Before the first step of 0.03 s comes a wait of 1.5 s without points, 0.5 s after a switch and
// none otherwise. The last case has both conditions and shows that the switch wins.
INSTANTIATE_TEST_SUITE_P(Delays, TermGridReveal,
                         ::testing::Values(RevealCase{"FirstTermOfAGame", 0, false, 1.53},
                                           RevealCase{"WithPoints", 3, false, 0.03},
                                           RevealCase{"AfterTheSwitchTermHelp", 3, true, 0.53},
                                           RevealCase{"SwitchedOnAFirstTerm", 0, true, 0.53}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TermGrid, TheFirstTermOfAGameOpensTheGateWhenTheWaitEndsAndNotBefore) {
    Play(fourRows, 0);
    // Closed by hand, so that an open gate can come only from the redraw.
    game->keyboardClicksAllowed = false;
    game->RefreshTermUI(true);
    // The gate opens at 1.5 s and the first cell starts at 1.53 s, so at 1.49 s both are still to
    // come.
    h.Advance(1490);
    EXPECT_FALSE(game->keyboardClicksAllowed);
    EXPECT_EQ(Cell(0).GetLocalScale().x, 0.f) << "the gate opens before the first cell shows";
    h.Advance(10);
    EXPECT_TRUE(game->keyboardClicksAllowed);
}

TEST_F(TermGrid, WithPointsTheGateOpensWithinTheCall) {
    Play(fourRows, 3);
    game->keyboardClicksAllowed = false;
    game->theTerm->theLastGuessedLetter = u"E";
    game->RefreshTermUI(true);
    // No time is advanced after the call, so the gate must have been opened inside RefreshTermUI
    // itself.
    EXPECT_TRUE(game->keyboardClicksAllowed);
    EXPECT_FALSE(game->theTerm->theLastGuessedLetter.has_value());
}

TEST_F(TermGrid, ANewTermIsCentredBetweenTheKeyboardAndTheCategoryLabel) {
    Play(fourRows, 3);
    game->RefreshTermUI(true);
    auto* grid = h.Get("TermGridGO").GetComponent<engine::GridLayout>();
    EXPECT_EQ(grid->constraint, engine::GridLayout::Constraint::FixedRowCount);
    EXPECT_EQ(grid->constraintCount, 4);
    const float kh = game->GetKeyboardHeight(), hc = game->GetCategoryHeight();
    EXPECT_FLOAT_EQ(h.Get("TermGridGO").GetPosition().x, 960);
    // The middle of the free space: with a keyboard 400 high and a label of 80, it reaches from
    // 400 to 1000 and the grid is centred at 700.
    EXPECT_FLOAT_EQ(h.Get("TermGridGO").GetPosition().y, kh + (1080 - kh - hc) * 0.5f);
    const float p = game->GetTermGridCellHeight();
    EXPECT_FLOAT_EQ(grid->cellSize.x, p);
    EXPECT_FLOAT_EQ(grid->spacing.y, p / 6);

    // A key press keeps the grid where it is.
    h.Get("TermGridGO").SetPosition({100, 100});
    // One row and the position 100, 100 are values a new layout would not give, so finding them
    // after the redraw shows that it left the grid alone.
    grid->constraintCount = 1;
    game->RefreshTermUI(false);
    EXPECT_EQ(h.Get("TermGridGO").GetPosition().x, 100);
    EXPECT_EQ(grid->constraintCount, 1);
}

// ---- What a cell shows -------------------------------------------------------------------------

TEST_F(TermGrid, SignsShowFromTheStartAndHiddenLettersShowNothing) {
    Term& term = Play(fourRows);
    // P occurs once in the term, in PUT, so one letter cell shows its letter and the rest stay
    // hidden.
    for (TermLetter& cell : term.GetLetters())
        if (cell.GetValue() == u"P")
            cell.SetAsGuessed();
    game->RefreshTermUI(true);
    // Worked out in double and rounded to float at the end. The offsets are compared exactly
    // below, so the game's own result must come to the same float.
    const float d = static_cast<float>(game->GetTermGridCellHeight() * 0.015);
    std::span<const TermLetter> cells = term.GetLetters();
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::u16string c = cells[i].GetValue();
        SCOPED_TRACE("cell " + std::to_string(i) + " '" + engine::ToUtf8(c) + "'");
        engine::GameObject& cell = Cell(i);
        if (Term::IsPlaceholderSign(c)) {
            EXPECT_EQ(cell.FindChild("Text"), nullptr) << "a placeholder cell has nothing to show";
            continue;
        }
        const bool sign = Term::IsSpecialTermSign(c);
        const bool shown = sign || c == u"P";
        EXPECT_EQ(CellText(i).text, shown ? c : u"");
        EXPECT_EQ(cell.FindChild("Hidden")->IsActiveSelf(), !shown);
        EXPECT_EQ(cell.FindChild("Sign")->IsActiveSelf(), sign);
        EXPECT_EQ(cell.Find("Text")->GetComponent<engine::Shadow>()->effectDistance, (engine::Vec2{d, d}));
    }
    // Makes sure that the term really has a sign among its cells, which the loop above would not
    // notice if it were missing.
    auto apostrophe =
        std::find_if(cells.begin(), cells.end(), [](const TermLetter& l) { return l.value == u"'"; });
    ASSERT_NE(apostrophe, cells.end());
    EXPECT_EQ(CellText(static_cast<size_t>(apostrophe - cells.begin())).text, u"'");
}

// ---- Pulse -------------------------------------------------------------------------------------

TEST_F(TermGrid, AFoundLetterPulsesInEveryCellThatHoldsItAndAMissPulsesNone) {
    Term& term = Play(Term(TermCategory::adjective, u"Banana", u"A fruit."));
    for (TermLetter& cell : term.GetLetters())
        if (cell.GetValue() == u"A")
            cell.SetAsGuessed();
    term.theLastGuessedLetter = u"A";
    game->RefreshTermUI(false);
    h.Advance(100);
    int pulsing = 0;
    for (size_t i = 0; i < h.Get("TermGridGO").ChildCount(); ++i) {
        if (!Cell(i).FindChild("Text"))
            continue;
        const bool isA = term.GetLetters()[i].GetValue() == u"A";
        // Checked both ways: 0.1 s into the pulse the cells with an A stand above 1.1 and the
        // others do not.
        EXPECT_EQ(TextScale(i) > 1.1f, isA) << i;
        pulsing += isA;
    }
    // BANANA has three A's; the count fails if the loop skipped one of their cells.
    EXPECT_EQ(pulsing, 3);
    h.Advance(400);
    for (size_t i = 0; i < h.Get("TermGridGO").ChildCount(); ++i) {
        if (Cell(i).FindChild("Text")) {
            EXPECT_EQ(TextScale(i), 1.f) << "back to size after 0.4 s";
        }
    }

    term.theLastGuessedLetter = u"";
    game->RefreshTermUI(false);
    h.Advance(100);
    // Sampled 0.1 s after the redraw, the same moment at which the A's stood above 1.1, so a pulse
    // would be seen here.
    for (size_t i = 0; i < h.Get("TermGridGO").ChildCount(); ++i) {
        if (Cell(i).FindChild("Text")) {
            EXPECT_EQ(TextScale(i), 1.f) << i;
        }
    }
}

TEST_F(TermGrid, ARedrawForAKeyPressMakesFullSizeCellsWithoutTheRevealSound) {
    Play(fourRows);
    h.Advance(4000); // the launch's own term has finished its pop-in
    const double t0 = h.Engine().Now();
    game->RefreshTermUI(false);
    ASSERT_EQ(h.Get("TermGridGO").ChildCount(), 48u);
    // No time has passed since the redraw, so the cells were made at full size and did not grow to
    // it.
    for (size_t i = 0; i < 48; ++i)
        EXPECT_EQ(Cell(i).GetLocalScale(), (engine::Vec3{1, 1, 1})) << i;
    // Longer than the slowest pop-in, whose 48th cell would sound at 1.53 + 1.41 = 2.94 s, so a
    // late sound is caught too.
    h.Advance(3000);
    EXPECT_TRUE(Reveals(t0).empty());
}

TEST_F(TermGrid, ANewGameShowsItsFirstTermAfterTheKangarooHasRisen) {
    const double t0 = h.Engine().Now();
    game->StartNewGame();
    EXPECT_FALSE(game->keyboardClicksAllowed);
    // The new game brings its own term, so the number of cells is read from the grid. Even with 48
    // of them the last sounds at 2.94 s, within the 3 s waited.
    const size_t cells = h.Get("TermGridGO").ChildCount();
    h.Advance(3000);
    std::vector<double> reveals = Reveals(t0);
    ASSERT_EQ(reveals.size(), cells);
    EXPECT_NEAR(reveals.front(), 1.53, 0.017);
    EXPECT_TRUE(game->keyboardClicksAllowed);
}

} // namespace

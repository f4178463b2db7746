#include "engine/Text/Unicode.h"
#include "engine/UI/Text.h"
#include "game/Model/GONames.h"
#include "game/Model/Keyboard.h"
#include "game/Model/Term.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Translations/Translations.h"
#include "support/GameProbe.h"
#include "support/Play.h"
#include "support/Texts.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace {

using testsupport::TextAt;
using testsupport::TextOf;

using testsupport::GameHarness;
using testsupport::HiddenLetters;
using testsupport::WaitForGate;
using testsupport::WrongLetters;
using TK = TranslationKey;

std::u16string Number(int value) {
    return engine::ToUtf16(std::to_string(value));
}

struct HelpTexts {
    TK name;
    TK description;
    int price;
};

HelpTexts TextsOf(TokenHelp help) {
    switch (help) {
    case TokenHelp::extraLetter:
        return {TK::tokensExtraLetterName, TK::tokensExtraLetterDescription, 20};
    case TokenHelp::switchTerm:
        return {TK::tokensSkipTheTermName, TK::tokensSkipTheTermDescription, 50};
    default:
        return {TK::tokensExtraLifeName, TK::tokensExtraLifeDescription, 80};
    }
}

// The help's dialog message: its description, then `reason`.
std::u16string HelpMessage(TokenHelp help, const std::u16string& reason) {
    HelpTexts texts = TextsOf(help);
    return Translations::Get(texts.description, {Number(texts.price)}) + u"\n\n" + reason;
}

struct Flags {
    bool letter = false;
    bool switched = false;
    bool life = false;
    bool operator==(const Flags&) const = default;
};

void PrintTo(const Flags& f, std::ostream* os) {
    *os << "{letter " << f.letter << ", switch " << f.switched << ", life " << f.life << "}";
}

class Tokens : public ::testing::Test {
protected:
    testsupport::GameProbe& Start(int balance, int errorsLimit = 4) {
        PlayerPrefsUtils::IncrementTermsPlayedCount();
        PlayerPrefsUtils::SetErrorsLimit(errorsLimit);
        PlayerPrefsUtils::IncrementTokensCount(balance - PlayerPrefsUtils::GetNumberOfTokens());
        testsupport::GameProbe& game = h.Launch();
        EXPECT_TRUE(WaitForGate(h));
        return game;
    }

    testsupport::GameProbe& Game() { return h.Game(); }

    // Puts a known term in play in place of the drawn one and waits for its cells.
    void UseTerm(const std::u16string& text) {
        Game().theTerm = std::make_shared<Term>(TermCategory::idiom, text, u"");
        PlayerPrefsUtils::SaveCurrentTerm(*Game().theTerm);
        Game().RefreshTermUI(true);
        ASSERT_TRUE(WaitForGate(h));
        h.Advance(100); // the pop-in has ended
    }

    void UseBananaWithOnlyBHidden() {
        UseTerm(u"Banana");
        ASSERT_TRUE(h.TapKey(u"A"));
        ASSERT_TRUE(WaitForGate(h));
        ASSERT_TRUE(h.TapKey(u"N"));
    }

    // Misses through the keys, then lets the term grid's redraw end.
    void Miss(int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(WaitForGate(h));
            ASSERT_TRUE(h.TapKey(WrongLetters(Game())[0]));
        }
        h.Advance(2000);
        ASSERT_TRUE(Game().keyboardClicksAllowed);
    }

    // Presses directly, past the gate and whatever covers the keys.
    void Press(const std::u16string& value) {
        for (KeyboardLetter& key : GameVC::keyboard->GetLetters())
            if (key.GetValue() == value) {
                Game().OnClickedLetter(key);
                return;
            }
        FAIL() << "no key " << engine::ToUtf8(value);
    }

    void WinByPresses() {
        for (const std::u16string& letter : HiddenLetters(Game()))
            Press(letter);
        ASSERT_TRUE(Game().theTerm->IsGuessed());
    }

    void LoseByPresses() {
        std::vector<std::u16string> wrong = WrongLetters(Game());
        while (Game().errorsCount < PlayerPrefsUtils::GetErrorsLimit())
            Press(wrong[static_cast<size_t>(Game().errorsCount)]);
    }

    // Opens the help's question from the shop and answers Yes.
    void UseHelp(TokenHelp help) {
        h.Get("ShopPanelGO").SetActive(true);
        Game().OnTokenHelpClicked(help, Game().errorsCount);
        ASSERT_TRUE(h.Get("DialogPanelGO").IsActiveSelf());
        ASSERT_TRUE(h.Tap("DialogPanelGO/Container/Yes"));
    }

    bool Shown(const char* path) { return h.Get(path).IsActiveSelf(); }
    std::u16string DialogTitle() { return TextOf(h.Get("DialogPanelGO/Container/Title")); }
    std::u16string DialogMessage() { return TextOf(h.Get("DialogPanelGO/Container/Message")); }

    Flags GameFlags() {
        return {Game().extraLetterIsUsedForThisTerm, Game().switchedTermIsUsedForThisGame,
                Game().extraLifeIsUsedForThisTerm};
    }
    static Flags SavedFlags() {
        return {PlayerPrefsUtils::IsExtraLetterIsUsedForThisTerm(),
                PlayerPrefsUtils::IsSwitchedTermIsUsedForThisGame(),
                PlayerPrefsUtils::IsExtraLifeIsUsedForThisTerm()};
    }
    void SetFlags(Flags flags) {
        Game().extraLetterIsUsedForThisTerm = flags.letter;
        Game().switchedTermIsUsedForThisGame = flags.switched;
        Game().extraLifeIsUsedForThisTerm = flags.life;
        PlayerPrefsUtils::SetExtraLetterIsUsedForThisTerm(flags.letter);
        PlayerPrefsUtils::SetSwitchedTermIsUsedForThisGame(flags.switched);
        PlayerPrefsUtils::SetExtraLifeIsUsedForThisTerm(flags.life);
    }

    // The reason the help is refused now, or "" when its question is asked.
    std::u16string RefusalOrQuestion(TokenHelp help) {
        Game().OnTokenHelpClicked(help, Game().errorsCount);
        EXPECT_TRUE(h.Get("DialogPanelGO").IsActiveSelf());
        std::u16string message = DialogMessage();
        bool question = Shown("DialogPanelGO/Container/Yes");
        h.Tap(question ? "DialogPanelGO/Container/No" : "DialogPanelGO/Container/OK");
        std::u16string prefix = HelpMessage(help, u"");
        EXPECT_EQ(message.rfind(prefix, 0), 0u);
        return question ? u"" : message.substr(prefix.size());
    }

    float CounterScale() {
        auto* text = h.Get("TokenButtonGO").FindChild("Text")->GetComponentInChildren<engine::Text>();
        return text->Owner()->GetLocalScale().x;
    }
    std::u16string CounterText() { return TextOf(*h.Get("TokenButtonGO").FindChild("Text")); }

    GameHarness h;
};

// ---- A tap on a help: the refusals and the question --------------------------------------------

struct HelpCase {
    const char* name;
    TokenHelp help;
    int balance;
    int errors; // misses made before the tap
    Flags flags;
    TK reason;          // tokensAreYouSure for the question
    const char* answer; // the dialog's button pressed
    int charge;
};

class HelpTap : public Tokens, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpTap, ShowsItsDialogAndChargesOnlyAfterYes) {
    const HelpCase& c = GetParam();
    testsupport::GameProbe& game = Start(c.balance);
    Miss(c.errors);
    SetFlags(c.flags);
    h.Get("ShopPanelGO").SetActive(true);
    const int balance = PlayerPrefsUtils::GetNumberOfTokens();
    ASSERT_EQ(balance, c.balance);

    game.OnTokenHelpClicked(c.help, game.errorsCount);
    ASSERT_TRUE(h.Get("DialogPanelGO").IsActiveSelf());
    EXPECT_EQ(DialogTitle(), engine::ToUpper(Translations::Get(TextsOf(c.help).name)));
    std::u16string reason = c.reason == TK::tokensNotEnough ? Translations::Get(c.reason, {Number(c.balance)})
                                                            : Translations::Get(c.reason);
    EXPECT_EQ(DialogMessage(), HelpMessage(c.help, reason));
    const bool question = c.reason == TK::tokensAreYouSure;
    EXPECT_EQ(Shown("DialogPanelGO/Container/Yes"), question);
    EXPECT_EQ(Shown("DialogPanelGO/Container/No"), question);
    EXPECT_EQ(Shown("DialogPanelGO/Container/OK"), !question);
    EXPECT_FALSE(Shown("DialogPanelGO/Container/TokensImage"));
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), balance) << "nothing is charged before the answer";

    ASSERT_TRUE(h.Tap(std::string("DialogPanelGO/Container/") + c.answer));
    EXPECT_FALSE(h.Get("DialogPanelGO").IsActiveSelf());
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), balance - c.charge);
    EXPECT_EQ(CounterText(), Number(balance - c.charge));
    Flags expected = c.flags;
    if (c.charge > 0) {
        expected.letter |= c.help == TokenHelp::extraLetter;
        expected.switched |= c.help == TokenHelp::switchTerm;
        expected.life |= c.help == TokenHelp::extraLife;
        if (c.help == TokenHelp::switchTerm)
            expected.letter = expected.life = false; // the new term's own
    }
    EXPECT_EQ(GameFlags(), expected);
    EXPECT_EQ(SavedFlags(), expected);
    EXPECT_EQ(h.Get("ShopPanelGO").IsActiveSelf(), c.charge == 0);
}

constexpr Flags none{};
constexpr Flags letterUsed{.letter = true};
constexpr Flags switchUsed{.switched = true};
constexpr Flags lifeUsed{.life = true};
constexpr Flags allUsed{true, true, true};

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpTap,
    ::testing::Values(
        HelpCase{"LetterAtItsPrice", TokenHelp::extraLetter, 20, 0, none, TK::tokensAreYouSure, "Yes", 20},
        HelpCase{"LetterOneShort", TokenHelp::extraLetter, 19, 0, none, TK::tokensNotEnough, "OK", 0},
        HelpCase{"LetterShortAndUsed", TokenHelp::extraLetter, 19, 0, letterUsed, TK::tokensNotEnough, "OK",
                 0},
        HelpCase{"LetterUsed", TokenHelp::extraLetter, 500, 0, letterUsed, TK::tokensExtraLetterAlreadyUsed,
                 "OK", 0},
        HelpCase{"LetterAnsweredNo", TokenHelp::extraLetter, 500, 1, none, TK::tokensAreYouSure, "No", 0},
        HelpCase{"SwitchAtItsPrice", TokenHelp::switchTerm, 50, 1, letterUsed, TK::tokensAreYouSure, "Yes",
                 50},
        HelpCase{"SwitchOneShort", TokenHelp::switchTerm, 49, 0, none, TK::tokensNotEnough, "OK", 0},
        HelpCase{"SwitchUsed", TokenHelp::switchTerm, 500, 0, switchUsed, TK::tokensSkipTheTermAlreadyUsed,
                 "OK", 0},
        HelpCase{"SwitchAnsweredNo", TokenHelp::switchTerm, 500, 0, none, TK::tokensAreYouSure, "No", 0},
        HelpCase{"LifeAtItsPrice", TokenHelp::extraLife, 80, 1, none, TK::tokensAreYouSure, "Yes", 80},
        HelpCase{"LifeWithoutError", TokenHelp::extraLife, 80, 0, none, TK::tokensExtraLifeNotTimeForUse,
                 "OK", 0},
        HelpCase{"LifeWithoutErrorAndUsed", TokenHelp::extraLife, 500, 0, lifeUsed,
                 TK::tokensExtraLifeNotTimeForUse, "OK", 0},
        HelpCase{"LifeShortWithoutError", TokenHelp::extraLife, 79, 0, none, TK::tokensNotEnough, "OK", 0},
        HelpCase{"LifeShortWithErrors", TokenHelp::extraLife, 79, 2, allUsed, TK::tokensNotEnough, "OK", 0},
        HelpCase{"LifeUsed", TokenHelp::extraLife, 500, 2, lifeUsed, TK::tokensExtraLifeAlreadyUsed, "OK", 0},
        HelpCase{"LifeAnsweredNo", TokenHelp::extraLife, 500, 3, none, TK::tokensAreYouSure, "No", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tokens, TheAdvertisementsItemAsksNothingChargesNothingAndPulsesTheCounter) {
    testsupport::GameProbe& game = Start(7);
    h.Advance(1500);
    h.Get("ShopPanelGO").SetActive(true);
    game.OnTokenHelpClicked(TokenHelp::rewardedAd, 0);
    EXPECT_FALSE(h.Get("DialogPanelGO").IsActiveSelf());
    EXPECT_TRUE(h.Get("ShopPanelGO").IsActiveSelf());
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), 7);
    h.Advance(400);
    EXPECT_GT(CounterScale(), 1.2f);
    EXPECT_EQ(CounterText(), u"7");
}

// ---- The flags over terms, games and restarts --------------------------------------------------

TEST_F(Tokens, AUsedExtraLetterIsRefusedForItsTermAcrossARestartAndOfferedOnTheNext) {
    Start(500);
    UseHelp(TokenHelp::extraLetter);
    h.Advance(600);
    EXPECT_EQ(RefusalOrQuestion(TokenHelp::extraLetter), Translations::Get(TK::tokensExtraLetterAlreadyUsed));

    h.Relaunch();
    ASSERT_TRUE(WaitForGate(h));
    EXPECT_EQ(RefusalOrQuestion(TokenHelp::extraLetter), Translations::Get(TK::tokensExtraLetterAlreadyUsed));
    testsupport::SolveTerm(h);
    testsupport::ConfirmTermDialog(h);
    ASSERT_TRUE(WaitForGate(h));
    EXPECT_EQ(RefusalOrQuestion(TokenHelp::extraLetter), u"");
}

TEST_F(Tokens, TheSwitchKeepsPointsAndStreakAndIsRefusedUntilANewGame) {
    testsupport::GameProbe& game = Start(500);
    for (int term = 0; term < 2; ++term) {
        testsupport::SolveTerm(h);
        testsupport::ConfirmTermDialog(h);
        ASSERT_TRUE(WaitForGate(h));
    }
    Miss(1);
    UseHelp(TokenHelp::extraLetter);
    h.Advance(600);
    UseHelp(TokenHelp::extraLife);
    h.Advance(600);
    ASSERT_EQ(GameFlags(), (Flags{true, false, true}));

    std::shared_ptr<Term> given = game.theTerm;
    std::vector<TermCategory> categories = game.categoriesUsedInGame;
    const int played = PlayerPrefsUtils::GetTermsPlayedCount();
    const int balance = PlayerPrefsUtils::GetNumberOfTokens();
    UseHelp(TokenHelp::switchTerm);

    ASSERT_NE(game.theTerm, given);
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), balance - 50);
    EXPECT_EQ(game.pointsCount, 2);
    EXPECT_EQ(PlayerPrefsUtils::GetPointsCount(), 2);
    EXPECT_EQ(PlayerPrefsUtils::GetTermsWonInARowCount(), 2);
    EXPECT_EQ(game.errorsCount, 0);
    EXPECT_EQ(PlayerPrefsUtils::GetErrorsCount(), 0);
    EXPECT_EQ(PlayerPrefsUtils::GetTermsPlayedCount(), played + 1);
    categories.push_back(game.theTerm->GetCategory());
    EXPECT_EQ(game.categoriesUsedInGame, categories);
    EXPECT_EQ(PlayerPrefsUtils::GetCategoriesUsedInThisGame(), categories);
    EXPECT_EQ(GameFlags(), (Flags{false, true, false}));
    EXPECT_EQ(SavedFlags(), (Flags{false, true, false}));
    EXPECT_TRUE(std::none_of(GameVC::keyboard->GetLetters().begin(), GameVC::keyboard->GetLetters().end(),
                             [](const KeyboardLetter& key) { return key.IsUsed(); }));
    EXPECT_TRUE(PlayerPrefsUtils::IsGameInProgress());

    // A later term of a won streak shows at once; the switched one after half a second.
    h.Advance(450);
    EXPECT_FALSE(game.keyboardClicksAllowed);
    for (size_t i = 0; i < h.Get("TermGridGO").ChildCount(); ++i)
        EXPECT_EQ(h.Get("TermGridGO").Child(i)->GetLocalScale().x, 0.f) << i;
    h.Advance(100);
    EXPECT_TRUE(game.keyboardClicksAllowed);
    EXPECT_GT(h.Get("TermGridGO").Child(0)->GetLocalScale().x, 0.f);
    EXPECT_FALSE(game.switchedTermJustUsed);
    Miss(1);

    EXPECT_EQ(RefusalOrQuestion(TokenHelp::extraLetter), u"");
    EXPECT_EQ(RefusalOrQuestion(TokenHelp::extraLife), u"");
    EXPECT_EQ(RefusalOrQuestion(TokenHelp::switchTerm), Translations::Get(TK::tokensSkipTheTermAlreadyUsed));
    testsupport::SolveTerm(h);
    testsupport::ConfirmTermDialog(h);
    ASSERT_TRUE(WaitForGate(h));
    EXPECT_EQ(game.pointsCount, 3);
    EXPECT_EQ(RefusalOrQuestion(TokenHelp::switchTerm), Translations::Get(TK::tokensSkipTheTermAlreadyUsed));

    testsupport::LoseTerm(h);
    testsupport::ConfirmTermDialog(h);
    ASSERT_TRUE(WaitForGate(h));
    EXPECT_EQ(game.pointsCount, 0);
    EXPECT_EQ(RefusalOrQuestion(TokenHelp::switchTerm), u"");
}

// ---- The extra life ----------------------------------------------------------------------------

TEST_F(Tokens, AnExtraLifeAtThreeErrorsTakesTheThirdMarkerAwayAfterHalfASecond) {
    testsupport::GameProbe& game = Start(100, 5);
    Miss(3);
    UseHelp(TokenHelp::extraLife);
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), 20);
    EXPECT_FALSE(game.keyboardClicksAllowed);
    engine::GameObject* marker = h.Get("BackgroundGO/Errors/Grid").FindChild("2");
    ASSERT_NE(marker, nullptr);
    const std::u16string wrong = WrongLetters(game)[0];

    float largest = 1;
    for (int t = 16; t < 480; t += 16) {
        if (t == 208)
            h.TapKey(wrong); // the keys are shut
        else
            h.Frame();
        engine::Vec3 scale = marker->GetLocalScale();
        EXPECT_EQ(scale.x, scale.y);
        EXPECT_EQ(scale.z, 1.f);
        if (t < 96) {
            EXPECT_EQ(scale.x, 1.f) << t;
        }
        largest = std::max(largest, scale.x);
    }
    EXPECT_NEAR(largest, 1.2f, 0.01f);
    EXPECT_LT(marker->GetLocalScale().x, 0.05f);
    EXPECT_EQ(game.errorsCount, 3);
    EXPECT_FALSE(game.keyboardClicksAllowed);

    h.Advance(40);
    EXPECT_EQ(game.errorsCount, 2);
    EXPECT_EQ(PlayerPrefsUtils::GetErrorsCount(), 2);
    engine::GameObject* grid = &h.Get("BackgroundGO/Errors/Grid");
    ASSERT_EQ(grid->ChildCount(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(grid->Child(i)->FindChild(GONames::usedErrorGO)->IsActiveSelf(), i < 2) << i;
        EXPECT_EQ(grid->Child(i)->GetLocalScale().x, 1.f) << i;
    }
    EXPECT_TRUE(game.keyboardClicksAllowed);
    for (const KeyboardLetter& key : GameVC::keyboard->GetLetters())
        if (key.GetValue() == wrong) {
            EXPECT_FALSE(key.IsUsed());
        }
    ASSERT_TRUE(h.TapKey(wrong));
    EXPECT_EQ(game.errorsCount, 3);
}

// A store that says a life is still to give on a term without an error (edited elsewhere) gives none.
TEST_F(Tokens, AResumedTermWithoutAnErrorGetsNoLifeStillToGive) {
    Start(100);
    PlayerPrefsUtils::SetExtraLifeIsUsedForThisTerm(true);
    PlayerPrefsUtils::SetExtraLifeIsPendingForThisTerm(true);
    testsupport::GameProbe& game = h.Relaunch();
    h.Advance(2000);
    EXPECT_EQ(game.errorsCount, 0);
    EXPECT_EQ(PlayerPrefsUtils::GetErrorsCount(), 0);
    EXPECT_FALSE(PlayerPrefsUtils::IsExtraLifeIsPendingForThisTerm());
    EXPECT_TRUE(game.keyboardClicksAllowed);
}

// ---- The extra letter --------------------------------------------------------------------------

TEST_F(Tokens, AnExtraLetterPassesOverFoundLettersAndSignsAndRevealsEveryCellOfItsLetter) {
    testsupport::GameProbe& game = Start(100);
    UseTerm(u"T-bone bob");
    ASSERT_TRUE(h.TapKey(u"T"));
    h.Advance(2000);
    UseHelp(TokenHelp::extraLetter);
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), 80);
    EXPECT_FALSE(game.keyboardClicksAllowed);

    auto cellsShowing = [&](const std::u16string& letter) {
        int count = 0;
        const auto cells = game.theTerm->GetLetters();
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i].GetValue() == letter && cells[i].IsGuessed() &&
                TextOf(*h.Get("TermGridGO").FindChild("Letter" + std::to_string(i))) == letter)
                ++count;
        return count;
    };
    h.Advance(200);
    ASSERT_TRUE(h.TapKey(u"O")); // the keys are shut
    h.Advance(270);
    EXPECT_EQ(cellsShowing(u"B"), 0);
    EXPECT_EQ(cellsShowing(u"O"), 0);

    h.Advance(40);
    EXPECT_EQ(cellsShowing(u"B"), 3);
    EXPECT_EQ(game.errorsCount, 0);
    EXPECT_EQ(game.guessesInARow, 2);
    EXPECT_TRUE(game.keyboardClicksAllowed);
    Keyboard saved(GameVC::keyboard->GetLanguage());
    PlayerPrefsUtils::SetCurrentTermKeyboardLetters(saved);
    for (const KeyboardLetter& key : saved.GetLetters())
        EXPECT_EQ(key.IsUsed(), key.GetValue() == u"T" || key.GetValue() == u"B")
            << engine::ToUtf8(key.GetValue());
    Term term = PlayerPrefsUtils::GetCurrentTerm();
    EXPECT_EQ(std::count_if(term.GetLetters().begin(), term.GetLetters().end(),
                            [](const TermLetter& cell) { return cell.IsGuessed(); }),
              4);
}

TEST_F(Tokens, AnExtraLetterForTheLastHiddenLetterWinsTheTerm) {
    testsupport::GameProbe& game = Start(20);
    ASSERT_NO_FATAL_FAILURE(UseBananaWithOnlyBHidden());
    h.Advance(2000);
    UseHelp(TokenHelp::extraLetter);
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), 0);
    h.Advance(520);
    EXPECT_TRUE(game.theTerm->IsGuessed());
    EXPECT_EQ(game.pointsCount, 1);
    EXPECT_EQ(PlayerPrefsUtils::GetTermsWonCount(), 1);
    EXPECT_GE(PlayerPrefsUtils::GetNumberOfTokens(), 10);
    EXPECT_EQ(CounterText(), Number(PlayerPrefsUtils::GetNumberOfTokens()));
    EXPECT_FALSE(h.Get("TermDialogPanelGO").IsActiveSelf());
    h.Advance(520);
    ASSERT_TRUE(h.Get("TermDialogPanelGO").IsActiveSelf());
    EXPECT_EQ(TextOf(h.Get("TermDialogPanelGO/Container/Title")),
              engine::ToUpper(Translations::Get(TK::termWinTitle, {u"1"})));
}

// ---- The counter -------------------------------------------------------------------------------

TEST_F(Tokens, TheCounterPulsesAtEveryChangeAndShowsTheFinalBalance) {
    testsupport::GameProbe& game = Start(0);
    h.Advance(1500);
    EXPECT_EQ(CounterScale(), 1.f);
    auto expectPulse = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(CounterText(), Number(PlayerPrefsUtils::GetNumberOfTokens()));
        h.Advance(450);
        EXPECT_GT(CounterScale(), 1.25f);
        h.Advance(600);
        EXPECT_EQ(CounterScale(), 1.f);
    };
    testsupport::SolveTerm(h);
    expectPulse("a won term");
    testsupport::ConfirmTermDialog(h);
    ASSERT_TRUE(WaitForGate(h));
    UseHelp(TokenHelp::extraLetter);
    expectPulse("a help charged");
    game.OnTokenHelpClicked(TokenHelp::rewardedAd, 0);
    expectPulse("the advertisement's item");

    // Two changes in one step each start a pulse.
    const size_t tweens = h.Engine().GetTweens().Count();
    const int balance = PlayerPrefsUtils::GetNumberOfTokens();
    game.IncrementTokens(10);
    game.IncrementTokens(100);
    EXPECT_EQ(h.Engine().GetTweens().Count(), tweens + 4);
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), balance + 110);
    expectPulse("two changes");
}

TEST_F(Tokens, TheCountersTapStatesTheBalanceOfThatMoment) {
    testsupport::GameProbe& game = Start(35);
    h.Advance(1500);
    for (int balance : {35, 135}) {
        ASSERT_TRUE(h.Tap("TokenButtonGO"));
        ASSERT_TRUE(h.Get("DialogPanelGO").IsActiveSelf());
        EXPECT_EQ(DialogTitle(), engine::ToUpper(Translations::Get(TK::tokensTitle)));
        EXPECT_EQ(DialogMessage(), Translations::Get(TK::tokensDescription, {Number(balance)}));
        EXPECT_TRUE(Shown("DialogPanelGO/Container/OK"));
        ASSERT_TRUE(h.Tap("DialogPanelGO/Container/OK"));
        game.IncrementTokens(100);
    }
}

struct CounterPlace {
    int width;
    float safeArea;
    float x, h;
};

class CounterLayout : public ::testing::TestWithParam<CounterPlace> {};

TEST_P(CounterLayout, StandsRightOfThePlayAreaLevelWithThePoints) {
    const CounterPlace& c = GetParam();
    GameHarness h(c.width, 1080, c.safeArea);
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    testsupport::GameProbe& game = h.Launch();
    EXPECT_NEAR(game.GetTokensButtonHeight(), c.h, 0.001f);
    EXPECT_NEAR(game.GetTokensButtonWidth(), 2 * c.h, 0.001f);
    engine::Vec2 position = h.Get("TokenButtonGO").GetPosition();
    EXPECT_NEAR(position.x, c.x, 0.01f);
    EXPECT_EQ(position.y, h.Get("BackgroundGO").FindChild(GONames::pointsGO)->GetPosition().y);
    EXPECT_NEAR(h.Get("TokenButtonGO").GetSize().x, 2 * c.h, 0.001f);
    EXPECT_NEAR(h.Get("TokenButtonGO").GetSize().y, c.h, 0.001f);
    engine::Vec2 picture = h.Get("TokenButtonGO").FindChild("Image")->GetSize();
    EXPECT_NEAR(picture.x, 0.85f * c.h, 0.001f);
    EXPECT_NEAR(picture.y, 0.85f * c.h, 0.001f);
}

// 1920 / 19.5 × 0.8 and 2340 / 19.5 × 0.8; the narrower safe area moves the counter in by half the margin.
INSTANTIATE_TEST_SUITE_P(Screens, CounterLayout,
                         ::testing::Values(CounterPlace{1920, 0, 1801.8462f, 78.769234f},
                                           CounterPlace{2340, 2210, 2131, 96}));

// ---- No priced help outside a term in play -----------------------------------------------------

enum class Moment { beforeWonTermDialog, beforeWonGameDialog, underLossDialog, duringTransition };

const char* MomentName(Moment moment) {
    switch (moment) {
    case Moment::beforeWonTermDialog:
        return "BeforeTheWonTermDialog";
    case Moment::beforeWonGameDialog:
        return "BeforeTheWonGameDialog";
    case Moment::underLossDialog:
        return "UnderTheLossDialog";
    default:
        return "DuringTheTransition";
    }
}

const char* HelpName(TokenHelp help) {
    switch (help) {
    case TokenHelp::extraLetter:
        return "ExtraLetter";
    case TokenHelp::switchTerm:
        return "Switch";
    default:
        return "ExtraLife";
    }
}

class OutOfPlay : public Tokens, public ::testing::WithParamInterface<std::tuple<Moment, TokenHelp>> {
protected:
    Moment moment() const { return std::get<0>(GetParam()); }
    TokenHelp help() const { return std::get<1>(GetParam()); }

    // A game with one error on its term, so that every help would be offered.
    void Prepare() {
        Start(500);
        Miss(1);
        if (moment() == Moment::beforeWonGameDialog) {
            Game().pointsCount = 9;
            PlayerPrefsUtils::SetPointsCount(9);
        }
    }

    void Reach() {
        if (moment() == Moment::underLossDialog) {
            LoseByPresses();
            h.Advance(100);
            ASSERT_TRUE(h.Get("TermDialogPanelGO").IsActiveSelf());
            return;
        }
        WinByPresses();
        h.Advance(200);
        ASSERT_FALSE(h.Get("TermDialogPanelGO").IsActiveSelf());
        if (moment() == Moment::duringTransition) {
            h.Advance(400);
            ASSERT_TRUE(h.Tap("TermDialogPanelGO/Container/OK"));
            h.Advance(300);
        }
    }

    struct State {
        std::shared_ptr<Term> term;
        int errors, savedErrors, points, balance;
        bool inProgress;
        Flags flags, saved;
    };
    State Now() {
        return {Game().theTerm,
                Game().errorsCount,
                PlayerPrefsUtils::GetErrorsCount(),
                Game().pointsCount,
                PlayerPrefsUtils::GetNumberOfTokens(),
                PlayerPrefsUtils::IsGameInProgress(),
                GameFlags(),
                SavedFlags()};
    }
    void ExpectUnchanged(const State& before) {
        State now = Now();
        EXPECT_EQ(now.term, before.term);
        EXPECT_EQ(now.errors, before.errors);
        EXPECT_EQ(now.savedErrors, before.savedErrors);
        EXPECT_EQ(now.points, before.points);
        EXPECT_EQ(now.balance, before.balance);
        EXPECT_EQ(now.inProgress, before.inProgress);
        EXPECT_EQ(now.flags, before.flags);
        EXPECT_EQ(now.saved, before.saved);
    }
    // The term ends as it would have without the help.
    void ExpectTheTermEndsAsUsual(const State& before) {
        h.Advance(800);
        if (moment() == Moment::duringTransition) {
            EXPECT_NE(Game().theTerm, before.term);
            EXPECT_EQ(Game().pointsCount, before.points);
            return;
        }
        ASSERT_TRUE(h.Get("TermDialogPanelGO").IsActiveSelf());
        if (moment() != Moment::beforeWonGameDialog) {
            EXPECT_NE(Game().GetTermDialogText()->text.find(before.term->GetText()), std::u16string::npos);
        }
        ASSERT_TRUE(h.Tap("TermDialogPanelGO/Container/OK"));
        h.Advance(1100);
        ASSERT_TRUE(WaitForGate(h));
        EXPECT_NE(Game().theTerm, before.term);
        EXPECT_EQ(Game().errorsCount, 0);
        EXPECT_EQ(h.Get("BackgroundGO/Errors/Grid").ChildCount(), 4u);
        EXPECT_EQ(Game().pointsCount, moment() == Moment::beforeWonTermDialog ? before.points : 0);
    }
};

TEST_P(OutOfPlay, APricedHelpIsNotOffered) {
    Prepare();
    ASSERT_NO_FATAL_FAILURE(Reach());
    State before = Now();
    h.Get("ShopPanelGO").SetActive(true);
    Game().OnTokenHelpClicked(help(), Game().errorsCount);
    EXPECT_FALSE(h.Get("DialogPanelGO").IsActiveSelf());
    ExpectUnchanged(before);
    h.Get("ShopPanelGO").SetActive(false);
    ExpectTheTermEndsAsUsual(before);
}

TEST_P(OutOfPlay, YesOnAQuestionAskedInPlayDoesNothing) {
    Prepare();
    h.Get("ShopPanelGO").SetActive(true);
    if (moment() != Moment::duringTransition) {
        Game().OnTokenHelpClicked(help(), Game().errorsCount);
        ASSERT_TRUE(Shown("DialogPanelGO/Container/Yes"));
    }
    ASSERT_NO_FATAL_FAILURE(Reach());
    State before = Now();
    if (moment() == Moment::duringTransition)
        Game().UseTokenHelp(help()); // the covered question cannot be answered then; its handler can
    else
        ASSERT_TRUE(h.Tap("DialogPanelGO/Container/Yes"));
    ExpectUnchanged(before);
    EXPECT_TRUE(h.Get("ShopPanelGO").IsActiveSelf());
    h.Get("ShopPanelGO").SetActive(false);
    ExpectTheTermEndsAsUsual(before);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, OutOfPlay,
    ::testing::Combine(::testing::Values(Moment::beforeWonTermDialog, Moment::beforeWonGameDialog,
                                         Moment::underLossDialog, Moment::duringTransition),
                       ::testing::Values(TokenHelp::extraLetter, TokenHelp::switchTerm,
                                         TokenHelp::extraLife)),
    [](const auto& info) {
        return std::string(MomentName(std::get<0>(info.param))) + HelpName(std::get<1>(info.param));
    });

// A help whose term the player replaced during its wait stays spent and leaves the new term alone.
class ReplacedDuringTheWait : public Tokens, public ::testing::WithParamInterface<TokenHelp> {};

TEST_P(ReplacedDuringTheWait, TheHelpEndsWithoutActing) {
    testsupport::GameProbe& game = Start(500);
    Miss(1);
    UseHelp(GetParam());
    h.Advance(200);
    game.StartNewGame();
    h.Advance(400);
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), 500 - TextsOf(GetParam()).price);
    EXPECT_EQ(game.errorsCount, 0);
    EXPECT_EQ(PlayerPrefsUtils::GetErrorsCount(), 0);
    EXPECT_EQ(h.Get("BackgroundGO/Errors/Grid").ChildCount(), 4u);
    EXPECT_TRUE(HiddenLetters(game).size() > 0);
    for (const TermLetter& cell : game.theTerm->GetLetters())
        EXPECT_FALSE(cell.IsGuessed());
    for (const KeyboardLetter& key : GameVC::keyboard->GetLetters())
        EXPECT_FALSE(key.IsUsed()) << engine::ToUtf8(key.GetValue());
    EXPECT_FALSE(game.keyboardClicksAllowed) << "the new game's first term opens the keys itself";
    EXPECT_TRUE(WaitForGate(h));
}

// The ended help's hold went with its term: a help on the new term opens the keys when it ends.
TEST_P(ReplacedDuringTheWait, AHelpOnTheNextTermOpensTheKeysWhenItEnds) {
    testsupport::GameProbe& game = Start(500);
    Miss(1);
    UseHelp(GetParam());
    h.Advance(200);
    game.StartNewGame();
    ASSERT_TRUE(WaitForGate(h));
    Miss(1);
    UseHelp(GetParam());
    EXPECT_FALSE(game.keyboardClicksAllowed);
    h.Advance(600);
    EXPECT_EQ(game.HelpsRunning(), 0);
    EXPECT_TRUE(game.keyboardClicksAllowed);
}

INSTANTIATE_TEST_SUITE_P(Helps, ReplacedDuringTheWait,
                         ::testing::Values(TokenHelp::extraLetter, TokenHelp::extraLife),
                         [](const auto& info) { return std::string(HelpName(info.param)); });

// ---- The keys stay shut while a help runs ------------------------------------------------------

TEST_F(Tokens, ATermGridRedrawEndingDuringTheExtraLetterLeavesTheKeysShut) {
    testsupport::GameProbe& game = Start(100);
    UseTerm(u"Banana");
    // On a game's first term a press's redraw opens the keys again 1.5 s later.
    ASSERT_TRUE(h.TapKey(u"N"));
    h.Advance(1200);
    UseHelp(TokenHelp::extraLetter);
    h.Advance(400); // the redraw's wait is over, the help's is not
    EXPECT_FALSE(game.keyboardClicksAllowed);
    ASSERT_TRUE(h.TapKey(u"B"));
    EXPECT_EQ(HiddenLetters(game), (std::vector<std::u16string>{u"B", u"A"}));
    h.Advance(200);
    EXPECT_EQ(HiddenLetters(game), std::vector<std::u16string>{u"A"});
    EXPECT_EQ(game.errorsCount, 0);
    EXPECT_TRUE(game.keyboardClicksAllowed);
}

// A help bought while a resumed first term is still being revealed gives its effect after its own
// wait, but the keys open only with the reveal's end, before the first cell pops in.
class HelpDuringTheReveal : public Tokens, public ::testing::WithParamInterface<TokenHelp> {};

TEST_P(HelpDuringTheReveal, LeavesTheKeysShutUntilTheTermIsShown) {
    Start(500);
    ASSERT_NO_FATAL_FAILURE(UseTerm(u"Banana"));
    Miss(1);
    testsupport::GameProbe& game = h.Relaunch();
    const int64_t start = h.Engine().NowMicros();
    h.Advance(200);
    UseHelp(GetParam());
    const std::u16string wrong = WrongLetters(game)[0];
    // The reveal's wait began in the launch's frame and lasts 1.5 s.
    while (h.Engine().NowMicros() - start < 1'480'000) {
        if (h.Engine().NowMicros() - start > 1'000'000 && game.errorsCount == 0)
            h.TapKey(wrong);
        else
            h.Frame();
        ASSERT_FALSE(game.keyboardClicksAllowed) << (h.Engine().NowMicros() - start) / 1000 << " ms";
        if (GetParam() == TokenHelp::extraLife) {
            EXPECT_EQ(h.Get("TermGridGO").Child(0)->GetLocalScale().x,
                      0.f); // the extra letter's redraw shows them
        }
    }
    EXPECT_EQ(game.HelpsRunning(), 0);
    if (GetParam() == TokenHelp::extraLife) {
        EXPECT_EQ(game.errorsCount, 0);
    } else {
        EXPECT_EQ(HiddenLetters(game), (std::vector<std::u16string>{u"A", u"N"}));
        EXPECT_EQ(game.errorsCount, 1);
    }
    h.Advance(40);
    EXPECT_TRUE(game.keyboardClicksAllowed);
    EXPECT_EQ(WrongLetters(game)[0], wrong) << "the shut key was not pressed";
}

INSTANTIATE_TEST_SUITE_P(Helps, HelpDuringTheReveal,
                         ::testing::Values(TokenHelp::extraLetter, TokenHelp::extraLife),
                         [](const auto& info) { return std::string(HelpName(info.param)); });

class TwoHelps : public Tokens, public ::testing::WithParamInterface<TokenHelp> {};

TEST_P(TwoHelps, OnlyTheLastToEndOpensTheKeys) {
    testsupport::GameProbe& game = Start(500);
    UseTerm(u"Banana");
    Miss(1);
    const TokenHelp first = GetParam();
    const TokenHelp second = first == TokenHelp::extraLetter ? TokenHelp::extraLife : TokenHelp::extraLetter;
    UseHelp(first);
    h.Advance(200);
    UseHelp(second);
    h.Advance(350); // the first has ended
    EXPECT_FALSE(game.keyboardClicksAllowed);
    const std::u16string wrong = WrongLetters(game)[0];
    ASSERT_TRUE(h.TapKey(wrong));
    h.Advance(200);
    EXPECT_TRUE(game.keyboardClicksAllowed);
    EXPECT_EQ(game.errorsCount, 0);
    EXPECT_EQ(HiddenLetters(game), (std::vector<std::u16string>{u"A", u"N"}));
    EXPECT_EQ(WrongLetters(game)[0], wrong) << "the shut key was not pressed";
}

// The extra letter wins the term while the extra life still waits: the life is paid for, so it is
// still given back.
TEST_F(Tokens, AnExtraLifeEndingAfterItsTermWasWonStillTakesAnErrorAway) {
    testsupport::GameProbe& game = Start(1000);
    ASSERT_NO_FATAL_FAILURE(UseBananaWithOnlyBHidden());
    Miss(1);
    UseHelp(TokenHelp::extraLetter);
    h.Advance(200);
    UseHelp(TokenHelp::extraLife);
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), 900);
    h.Advance(350);
    ASSERT_TRUE(game.theTerm->IsGuessed());
    EXPECT_EQ(game.errorsCount, 1);
    h.Advance(200);
    EXPECT_EQ(game.errorsCount, 0);
    EXPECT_EQ(PlayerPrefsUtils::GetErrorsCount(), 0);
    EXPECT_FALSE(h.Get("BackgroundGO/Errors/Grid").Child(0)->FindChild(GONames::usedErrorGO)->IsActiveSelf());
    EXPECT_EQ(PlayerPrefsUtils::GetNumberOfTokens(), 910);
    EXPECT_EQ(SavedFlags(), (Flags{.letter = true, .switched = false, .life = true}));
    EXPECT_EQ(game.pointsCount, 1);

    h.Advance(300);
    ASSERT_TRUE(h.Get("TermDialogPanelGO").IsActiveSelf());
    ASSERT_TRUE(h.Tap("TermDialogPanelGO/Container/OK"));
    h.Advance(1100);
    ASSERT_TRUE(WaitForGate(h));
    EXPECT_EQ(game.pointsCount, 1);
    EXPECT_EQ(game.errorsCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Orders, TwoHelps, ::testing::Values(TokenHelp::extraLetter, TokenHelp::extraLife),
                         [](const auto& info) { return std::string(HelpName(info.param)) + "First"; });

} // namespace

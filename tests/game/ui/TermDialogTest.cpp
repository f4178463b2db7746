/*
 * Launches the whole game in a harness and checks the end-of-term dialog through the scene objects
 * behind it. A test calls ShowTermDialog with a kind, a title, a message, an action, a flag for
 * new achievements and a button text, then reads which objects are active, what they say and where
 * they stand. Taps go through the harness, and the OK test follows one of them from the sound
 * through the closing to the action. The fixture launches one 1920x1080 game per test, while the
 * content test builds its own harness for each screen size.
 */
#include "engine/Audio/AudioSource.h"
#include "engine/Text/Unicode.h"
#include "engine/UI/Button.h"
#include "engine/UI/GridLayout.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Model/Keyboard.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Sounds.h"
#include "game/Translations/Translations.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"
#include "support/Texts.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using testsupport::TextAt;
using testsupport::TextOf;

using engine::Vec2;

const std::string okButton = "TermDialogPanelGO/Container/OK";

// GoogleTest makes a new fixture object for each test, so every test has its own harness and
// scene. GameVC::keyboard is static and belongs to no fixture, so the tests that depend on a
// language set it themselves.
class TermDialog : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before Launch: with a term already counted, the game starts the normal way,
        // without the welcome panel.
        PlayerPrefsUtils::IncrementTermsPlayedCount();
        game = &h.Launch();
    }

    // Reads the panel's own flag, which ShowTermDialog turns on and a tap on OK turns off.
    bool Open() const { return h.Get("TermDialogPanelGO").IsActiveSelf(); }
    bool Shown(engine::GameObject* obj) const { return obj->IsActiveSelf(); }

    testsupport::GameHarness h{1920, 1080};
    // Null until SetUp has run. It points at what Launch returned by reference, so nothing is
    // freed here.
    testsupport::GameProbe* game = nullptr;
};

TEST_F(TermDialog, IsLaidOutFromTheScreenAt1920x1080AndRePlacedAtEveryShowing) {
    // Run twice, once after the launch and once after the objects have been moved, so both layouts
    // are held to the same numbers.
    auto check = [&] {
        // The numbers fit together: the frame is 910 high around y 540, so it spans 85 to 995, and
        // the title is centred on its top edge. No and Yes lie 224.4 to either side of the middle
        // at 960, and at 408 wide each they leave 40.8 between them.
        struct Case {
            const char* name;
            engine::GameObject* object;
            Vec2 position, size;
        } cases[] = {
            {"container", &h.Get("TermDialogPanelGO/Container"), {960, 540}, {1200, 910}},
            {"title", &h.Get("TermDialogPanelGO/Container/Title"), {960, 995}, {600, 120}},
            {"OK", &h.Get("TermDialogPanelGO/Container/OK"), {960, 181}, {240, 120}},
            {"No", &h.Get("TermDialogPanelGO/Container/No"), {735.6f, 207.4f}, {408, 204}},
            {"Yes", &h.Get("TermDialogPanelGO/Container/Yes"), {1184.4f, 207.4f}, {408, 204}},
            {"happy", &h.Get("TermDialogPanelGO/Container/Content/Happy"), {}, {144, 144}},
            {"sad", &h.Get("TermDialogPanelGO/Container/Content/Sad"), {}, {120, 120}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // An empty position in the table means that only the size is checked, as for the two
            // pictures.
            if (c.position != Vec2{}) {
                EXPECT_NEAR(c.object->GetPosition().x, c.position.x, 1e-3);
                EXPECT_NEAR(c.object->GetPosition().y, c.position.y, 1e-3);
                EXPECT_EQ(c.object->depth, 0);
            }
            EXPECT_NEAR(c.object->GetSize().x, c.size.x, 1e-3);
            EXPECT_NEAR(c.object->GetSize().y, c.size.y, 1e-3);
        }
    };
    check();
    EXPECT_FLOAT_EQ(game->GetTermDialogCenterY(), 540);
    EXPECT_FLOAT_EQ(game->GetTermDialogContainerHeight(), 910);
    EXPECT_FLOAT_EQ(game->GetTermDialogContainerWidth(), 1200);
    EXPECT_FLOAT_EQ(game->GetTermDialogButtonHeight(), 204);
    auto* grid = h.Get("TermDialogPanelGO/Container/Content/Achievements").GetComponent<engine::GridLayout>();
    // Two cells of 499.2 side by side take 998.4, which fits the frame's width of 1200.
    EXPECT_FLOAT_EQ(grid->cellSize.x, 499.2f);
    EXPECT_FLOAT_EQ(grid->cellSize.y, 240);
    EXPECT_EQ(grid->spacing, (Vec2{0, 0}));
    EXPECT_EQ(grid->padding.top, 0);
    EXPECT_EQ(h.Get("TermDialogPanelGO/Container/Title").GetComponentInChildren<engine::Text>()->maxSize, 48);
    EXPECT_EQ(game->GetTermDialogText()->maxSize, 38);
    EXPECT_EQ(h.Get("TermDialogPanelGO/Container/OK").GetComponentInChildren<engine::Text>()->maxSize, 38);

    // Spoils the places, and below the frame's size, so the second check passes only if
    // ShowTermDialog sets them again instead of relying on the layout from the launch.
    for (auto* moved : {&h.Get("TermDialogPanelGO/Container"), &h.Get("TermDialogPanelGO/Container/Title"),
                        &h.Get("TermDialogPanelGO/Container/OK"), &h.Get("TermDialogPanelGO/Container/No")})
        moved->SetPosition({10, 10});
    h.Get("TermDialogPanelGO/Container").SetSize({10, 10});
    game->ShowTermDialog(TermDialogType::termWin, u"Title", u"Message", nullptr, false, u"");
    check();
}

TEST_F(TermDialog, EachKindShowsItsTextsAndPictureInTheKeyboardLanguage) {
    struct Case {
        Language language;
        TermDialogType type;
        TranslationKey okKey;
        std::u16string label;
        bool happy, sad;
    } cases[] = {
        {Language::english, TermDialogType::termWin, TranslationKey::nextTerm, u"NEXT", true, false},
        {Language::english, TermDialogType::gameWin, TranslationKey::playAgain, u"PLAY AGAIN", true, false},
        {Language::english, TermDialogType::loss, TranslationKey::tryAgain, u"TRY AGAIN", false, true},
        {Language::german, TermDialogType::termWin, TranslationKey::nextTerm, u"WEITER", true, false},
        {Language::german, TermDialogType::gameWin, TranslationKey::playAgain, u"NOCHMAL SPIELEN", true,
         false},
        {Language::german, TermDialogType::loss, TranslationKey::tryAgain, u"NOCHMAL VERSUCHEN", false, true},
    };
    game->pointsCount = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::ToUtf8(c.label));
        // Must come before the texts are looked up: Translations::Get is given no language, and
        // the German labels are expected only after this switch.
        GameVC::keyboard = std::make_unique<Keyboard>(c.language);
        std::u16string title = Translations::Get(TranslationKey::termWinTitle, {u"3"});
        std::u16string message = u"Piece of cake\nEasy.\n\n+10 tokens";
        game->ShowTermDialog(c.type, title, message, nullptr, false, Translations::Get(c.okKey));
        EXPECT_TRUE(Open());
        // The title comes out in upper case, while the message keeps its letters and line breaks
        // as passed in.
        EXPECT_EQ(TextOf(h.Get("TermDialogPanelGO/Container/Title")), engine::ToUpper(title));
        EXPECT_EQ(game->GetTermDialogText()->text, message);
        EXPECT_EQ(TextOf(h.Get("TermDialogPanelGO/Container/OK")), c.label);
        EXPECT_TRUE(Shown(&h.Get("TermDialogPanelGO/Container/OK")));
        EXPECT_FALSE(Shown(&h.Get("TermDialogPanelGO/Container/No")));
        EXPECT_FALSE(Shown(&h.Get("TermDialogPanelGO/Container/Yes")));
        EXPECT_EQ(Shown(&h.Get("TermDialogPanelGO/Container/Content/Happy")), c.happy);
        EXPECT_EQ(Shown(&h.Get("TermDialogPanelGO/Container/Content/Sad")), c.sad);
    }
    // The last case ran in German, so the title still standing in the dialog is the German one
    // with the 3 filled in.
    EXPECT_EQ(TextOf(h.Get("TermDialogPanelGO/Container/Title")), u"STUFE 3 ABGESCHLOSSEN!");
}

TEST_F(TermDialog, NewAchievementsTakeThePlaceOfTheHappyPicture) {
    // Puts two items into the area by hand, so no achievement has to be earned first. The dialog
    // learns of them through its fifth argument, which is true below.
    for (int i = 0; i < 2; ++i)
        engine::Instantiate(*h.Scene().Template("AchievementSmallPrefab"),
                            h.Get("TermDialogPanelGO/Container/Content/Achievements"));
    for (TermDialogType type : {TermDialogType::termWin, TermDialogType::gameWin}) {
        game->ShowTermDialog(type, u"Won", u"Message", nullptr, true, u"Next");
        EXPECT_FALSE(Shown(&h.Get("TermDialogPanelGO/Container/Content/Happy")));
        EXPECT_FALSE(Shown(&h.Get("TermDialogPanelGO/Container/Content/Sad")));
    }
    // The two items stand side by side inside the frame, above the buttons.
    h.Frame();
    engine::GameObject* grid = &h.Get("TermDialogPanelGO/Container/Content/Achievements");
    engine::Rect first = grid->Child(0)->GetWorldRect(), second = grid->Child(1)->GetWorldRect();
    engine::Rect frame = h.Get("TermDialogPanelGO/Container").GetWorldRect();
    EXPECT_FLOAT_EQ(first.y, second.y);
    // The grid has no spacing, so the second item starts exactly one cell width to the right of
    // the first.
    EXPECT_NEAR(second.x - first.x, 499.2f, 1e-3);
    EXPECT_GE(first.x, frame.x);
    EXPECT_LE(second.x + second.width, frame.x + frame.width);
    // The y of a rect is its lower edge and OK is 120 high, so the sum is the button's top:
    // centred on 181, it reaches from 121 to 241.
    EXPECT_GT(first.y, h.Get("TermDialogPanelGO/Container/OK").GetWorldRect().y + 120);
    // A new term empties the area.
    game->SetNewTerm();
    // The pointer taken earlier still holds, because a new term removes the children and not the
    // area itself.
    EXPECT_EQ(grid->ChildCount(), 0u);
}

TEST_F(TermDialog, AnEmptyButtonTextFallsBackToOK) {
    GameVC::keyboard = std::make_unique<Keyboard>(Language::serbian);
    game->ShowTermDialog(TermDialogType::termWin, u"Title", u"", nullptr, false, u"");
    // The expected word is looked up after the keyboard has become Serbian, and in upper case, as
    // the button shows it.
    EXPECT_EQ(TextOf(h.Get("TermDialogPanelGO/Container/OK")),
              engine::ToUpper(Translations::Get(TranslationKey::ok)));
}

TEST_F(TermDialog, OKPlaysTheSoundClosesAndThenCarriesTheGameOn) {
    int ran = 0;
    // Starts as true, so it can turn false only if the action runs and finds the dialog already
    // closed.
    bool openWhenRun = true;
    game->ShowTermDialog(
        TermDialogType::termWin, u"Title", u"",
        [&] {
            ++ran;
            openWhenRun = Open();
        },
        false, u"Next");
    ASSERT_TRUE(h.Tap(okButton));
    EXPECT_TRUE(Sounds::buttonAudio->GetComponent<engine::AudioSource>()->IsPlaying());
    EXPECT_FALSE(Open());
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(openWhenRun);

    // Showing again binds the new action alone; without one, OK only closes.
    game->ShowTermDialog(TermDialogType::gameWin, u"Title", u"", nullptr, false, u"");
    ASSERT_TRUE(h.Tap(okButton));
    EXPECT_FALSE(Open());
    // Had the first action stayed bound next to the new one, this second tap would have made it 2.
    EXPECT_EQ(ran, 1);
}

TEST_F(TermDialog, ALossOffersNoRepeatWithoutPointsOrWithoutAReadyAdvertisement) {
    // No advertisement is ever ready yet, so every loss ends in OK alone.
    for (int points : {0, 3}) {
        SCOPED_TRACE(points);
        // One pass has no points and the other has 3, so the missing No and Yes can't be put down
        // to the points alone.
        game->pointsCount = points;
        bool accepted = false;
        game->ShowTermDialog(
            TermDialogType::loss, u"Game over", u"The term was", [&] { accepted = true; }, false,
            Translations::Get(TranslationKey::tryAgain));
        EXPECT_TRUE(Shown(&h.Get("TermDialogPanelGO/Container/OK")));
        EXPECT_FALSE(Shown(&h.Get("TermDialogPanelGO/Container/No")));
        EXPECT_FALSE(Shown(&h.Get("TermDialogPanelGO/Container/Yes")));
        ASSERT_TRUE(h.Tap(okButton));
        // On a loss, too, OK runs the action that was passed in, with points or without.
        EXPECT_TRUE(accepted);
    }
}

TEST_F(TermDialog, TheBackdropTakesEveryTapBeneathIt) {
    h.Get("KeyboardGridGO").SetActive(false); // the keys stand there otherwise
    auto& beneath = h.Get("BackgroundGO").AddChild(std::make_unique<engine::GameObject>("Beneath"));
    beneath.AddComponent<engine::Image>();
    beneath.AddComponent<engine::Button>();
    beneath.SetSize({40, 40});
    beneath.SetPosition({30, 30}); // below the frame, in the strip it leaves free
    int taps = 0;
    testsupport::GameProbe::SetOnClickAction(&beneath, [&] { ++taps; });
    game->ShowTermDialog(TermDialogType::loss, u"Game over", u"", nullptr, false, u"");
    // The frame's lower edge is at 85, so at y 30 only the backdrop lies between the tap and the
    // button.
    h.TapAt({30, 30});
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(Open());
    ASSERT_TRUE(h.Tap(okButton));
    h.TapAt({30, 30});
    // The same tap now counts, which shows that the button works and that the open dialog held the
    // first tap back.
    EXPECT_EQ(taps, 1);
}

// Up to four new achievements with a message of two lines of details: the message, the picture and
// the items stay inside the frame, between the title row and the button, and the message fits its
// box, so its first line (the term) is always seen.
TEST(TermDialogContent, OneToFourAchievementsFitBetweenTheTitleRowAndTheButton) {
    const AchievementType earned[] = {AchievementType::totalTermWins5, AchievementType::termWinsInARow2,
                                      AchievementType::totalGameWins1,
                                      AchievementType::termGuessWithoutError};
    const std::u16string message =
        u"STAIRWAY TO HEAVEN\nBy: Led Zeppelin, from their fourth album, released in 1971, eight minutes "
        u"long, often named the greatest rock song of all\n\n+10 tokens for guessed term\n";
    for (Vec2 screen : {Vec2{1280, 720}, Vec2{1920, 1080}})
        for (size_t count = 1; count <= std::size(earned); ++count) {
            SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + " wide, " + std::to_string(count) +
                         " achievements");
            // A new harness for each pass: the screen size is given when it is built, and
            // achievements added in one pass would otherwise pile up in the next.
            testsupport::GameHarness h(static_cast<int>(screen.x), static_cast<int>(screen.y));
            PlayerPrefsUtils::IncrementTermsPlayedCount();
            testsupport::GameProbe& game = h.Launch();
            game.AddNewAchievements({std::begin(earned), std::begin(earned) + count});
            game.ShowTermDialog(TermDialogType::termWin, u"Level 5 completed!", message, nullptr, true,
                                Translations::Get(TranslationKey::nextTerm));
            // One frame lets the new items be laid out before their rects are read.
            h.Frame();
            // Stops the test if an item is missing, since the walk below checks only what it finds
            // and would pass without it.
            ASSERT_EQ(h.Get("TermDialogPanelGO/Container/Content/Achievements").ChildCount(), count);

            engine::Rect frame = h.Get("TermDialogPanelGO/Container").GetWorldRect();
            // With y counting upward, the content has to stay under the title's lower edge and
            // over the button's upper edge.
            float top = h.Get("TermDialogPanelGO/Container/Title").GetWorldRect().Bottom();
            float bottom = h.Get("TermDialogPanelGO/Container/OK").GetWorldRect().Top();
            // Walks the content and its active descendants; std::function gives the lambda a name
            // by which it can call itself. An inactive object ends the walk for its whole branch,
            // so a hidden picture is not measured.
            std::function<void(const engine::GameObject&)> inside = [&](const engine::GameObject& obj) {
                if (!obj.IsActiveSelf())
                    return;
                engine::Rect r = obj.GetWorldRect();
                // Half a unit of slack on each side: at 1920x1080 the frame starts at 360, so an
                // edge at 359.6 passes and one at 359.4 fails.
                EXPECT_GE(r.Left(), frame.Left() - 0.5f) << obj.Name();
                EXPECT_LE(r.Right(), frame.Right() + 0.5f) << obj.Name();
                EXPECT_LE(r.Top(), top + 0.5f) << obj.Name();
                EXPECT_GE(r.Bottom(), bottom - 0.5f) << obj.Name();
                for (size_t i = 0; i < obj.ChildCount(); ++i)
                    inside(*obj.Child(i));
            };
            inside(h.Get("TermDialogPanelGO/Container/Content"));

            engine::Text* text = game.GetTermDialogText();
            engine::Vec2 box = text->Owner()->GetSize();
            const engine::TextBlock& block = text->Layout(box, h.Engine().GetFontMetrics());
            // The height counts only together with the font size: a small enough font would make
            // any message fit, so the text must fit without going below its own minimum.
            EXPECT_LE(block.size.y, box.y + 0.5f);
            EXPECT_GE(block.fontSize, text->minSize);
        }
}

} // namespace

/*
 * Launches the game in a harness and checks the one dialog panel that the OK and No/Yes dialogs
 * share: its layout, visible parts, labels, scrolling and response to taps. Tests show a dialog
 * through the probe, tap it by scene path through the harness, then read the scene back. The
 * central rule is an order: a tap plays the button sound, closes the panel, and only then runs the
 * action given when the dialog was shown. Showing a dialog replaces what the panel held before,
 * including its actions.
 */
#include "engine/Audio/AudioSource.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/ScrollView.h"
#include "engine/UI/Text.h"
#include "engine/UI/VerticalLayout.h"
#include "game/Model/Keyboard.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Sounds.h"
#include "support/GameHarness.h"
#include "support/GameProbe.h"
#include "support/Texts.h"

#include <gtest/gtest.h>

namespace {

using testsupport::TextOf;

using engine::Vec2;

const std::string no = "DialogPanelGO/Container/No";
const std::string yes = "DialogPanelGO/Container/Yes";
const std::string ok = "DialogPanelGO/Container/OK";

// Looks at the shared button audio source, so it stays true while an earlier click is still
// sounding; a test that taps repeatedly has to let the sound end in between.
bool ButtonSoundPlays() {
    return Sounds::buttonAudio->GetComponent<engine::AudioSource>()->IsPlaying();
}

class Dialog : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before Launch: with no terms played the game would start as a first launch,
        // with the welcome panel.
        PlayerPrefsUtils::IncrementTermsPlayedCount();
        game = &h.Launch();
    }

    bool Open() const { return h.Get("DialogPanelGO").IsActiveSelf(); }

    testsupport::GameHarness h{1920, 1080};
    testsupport::GameProbe* game = nullptr;
};

// Positions are centres, with y growing upwards. The container's lower edge is at 540 - 675 / 2 =
// 202.5 and its upper edge at 877.5, so the title straddles the upper edge. The button centres at
// 298.5 leave 298.5 - 60 - 202.5 = 36 beneath the buttons, and No and Yes stand 144 to either side
// of the middle, with a gap of 48.
TEST_F(Dialog, IsLaidOutFromTheScreenAt1920x1080) {
    struct Case {
        const char* name;
        engine::GameObject* object;
        Vec2 position, size;
    } cases[] = {
        {"container", &h.Get("DialogPanelGO/Container"), {960, 540}, {1200, 675}},
        {"title", &h.Get("DialogPanelGO/Container/Title"), {960, 877.5f}, {600, 120}},
        {"No", &h.Get("DialogPanelGO/Container/No"), {816, 298.5f}, {240, 120}},
        {"Yes", &h.Get("DialogPanelGO/Container/Yes"), {1104, 298.5f}, {240, 120}},
        {"OK", &h.Get("DialogPanelGO/Container/OK"), {960, 298.5f}, {240, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(c.object->GetPosition().x, c.position.x);
        EXPECT_FLOAT_EQ(c.object->GetPosition().y, c.position.y);
        EXPECT_FLOAT_EQ(c.object->GetSize().x, c.size.x);
        EXPECT_FLOAT_EQ(c.object->GetSize().y, c.size.y);
    }
    EXPECT_FLOAT_EQ(game->GetDialogContainerWidth(), 1200);
    EXPECT_FLOAT_EQ(game->GetDialogContainerHeight(), 675);

    auto* layout = h.Get("DialogPanelGO/Container/Message")
                       .FindChild("Container")
                       ->GetComponent<engine::VerticalLayout>();
    EXPECT_EQ(layout->padding.top, 120);
    // Keeps the message clear of the buttons, whose upper edge is 36 + 120 = 156 above the
    // container's lower edge.
    EXPECT_EQ(layout->padding.bottom, 156);
    auto* message = h.Get("DialogPanelGO/Container/Message").GetComponentInChildren<engine::Text>();
    EXPECT_EQ(message->minSize, 38);
    EXPECT_EQ(message->maxSize, 38);
    EXPECT_EQ(h.Get("DialogPanelGO/Container/Title").GetComponentInChildren<engine::Text>()->maxSize, 48);
    for (const std::string& button : {no, yes, ok})
        EXPECT_EQ(h.Get(button).GetComponentInChildren<engine::Text>()->maxSize, 38) << button;
    Vec2 tokens = h.Get("DialogPanelGO/Container/TokensImage").GetSize();
    EXPECT_FLOAT_EQ(tokens.x, 120);
    EXPECT_FLOAT_EQ(tokens.y, 120);
}

// The second dialog is shown without closing the first, so each kind has to hide the other's
// buttons as well as show its own, and a title has to bring back the row that the empty one hid.
TEST_F(Dialog, OKAndNoYesShowTheirOwnButtonsAndTheTitleRowOnlyWithATitle) {
    game->ShowOKDialog(u"", u"Line one\nline two", nullptr);
    EXPECT_TRUE(Open());
    EXPECT_FALSE(h.Get("DialogPanelGO/Container/Title").IsActiveSelf());
    EXPECT_FALSE(h.Get("DialogPanelGO/Container/No").IsActiveSelf());
    EXPECT_FALSE(h.Get("DialogPanelGO/Container/Yes").IsActiveSelf());
    EXPECT_TRUE(h.Get("DialogPanelGO/Container/OK").IsActiveSelf());
    EXPECT_EQ(TextOf(h.Get("DialogPanelGO/Container/Message")), u"Line one\nline two");
    EXPECT_EQ(TextOf(h.Get("DialogPanelGO/Container/OK")), u"OK");

    game->ShowNoYesDialog(u"Are you sure?", u"Really", nullptr, nullptr, nullptr, false);
    EXPECT_TRUE(h.Get("DialogPanelGO/Container/Title").IsActiveSelf());
    EXPECT_EQ(TextOf(h.Get("DialogPanelGO/Container/Title")), u"ARE YOU SURE?");
    EXPECT_EQ(TextOf(h.Get("DialogPanelGO/Container/Message")), u"Really");
    EXPECT_TRUE(h.Get("DialogPanelGO/Container/No").IsActiveSelf());
    EXPECT_TRUE(h.Get("DialogPanelGO/Container/Yes").IsActiveSelf());
    EXPECT_FALSE(h.Get("DialogPanelGO/Container/OK").IsActiveSelf());
    EXPECT_EQ(TextOf(h.Get("DialogPanelGO/Container/No")), u"NO");
    EXPECT_EQ(TextOf(h.Get("DialogPanelGO/Container/Yes")), u"YES");
    EXPECT_FALSE(h.Get("DialogPanelGO/Container/TokensImage").IsActiveSelf());
}

TEST_F(Dialog, EachButtonPlaysTheSoundClosesAndThenRunsItsOwnAction) {
    for (const std::string& tapped : {no, yes, ok}) {
        SCOPED_TRACE(tapped);
        std::vector<std::string> ran;
        // Starts as true so that an action that never runs cannot pass for one that ran after
        // closing.
        bool openWhenRun = true;
        auto record = [&](std::string name) {
            // Copies name because the parameter is gone once record returns; ran and openWhenRun
            // are taken by reference, as they outlive the tap.
            return [&, name] {
                ran.push_back(name);
                openWhenRun = Open();
            };
        };
        if (tapped == ok)
            game->ShowOKDialog(u"Title", u"Message", record(ok));
        else
            game->ShowNoYesDialog(u"Title", u"Message", record(no), record(yes), nullptr, false);
        // Rules out a sound left over from the previous round, which would make the check after
        // the tap meaningless.
        ASSERT_FALSE(ButtonSoundPlays());
        ASSERT_TRUE(h.Tap(tapped));
        EXPECT_TRUE(ButtonSoundPlays());
        EXPECT_FALSE(Open());
        EXPECT_EQ(ran, std::vector<std::string>{tapped});
        EXPECT_FALSE(openWhenRun);
        h.Advance(2000); // the sound ends
    }
}

TEST_F(Dialog, AButtonWithoutAnActionOnlyPlaysTheSoundAndCloses) {
    for (bool okDialog : {true, false}) {
        SCOPED_TRACE(okDialog ? "OK" : "No/Yes");
        if (okDialog)
            game->ShowOKDialog(u"Title", u"Message", nullptr);
        else
            game->ShowNoYesDialog(u"Title", u"Message", nullptr, nullptr, nullptr, false);
        ASSERT_TRUE(h.Tap(okDialog ? ok : yes));
        EXPECT_TRUE(ButtonSoundPlays());
        EXPECT_FALSE(Open());
        h.Advance(2000);
    }
}

TEST_F(Dialog, ASecondDialogReplacesTheFirstAndItsActionsNeverRun) {
    bool firstRan = false;
    game->ShowNoYesDialog(
        u"First", u"First message", [&] { firstRan = true; }, [&] { firstRan = true; }, nullptr, false);
    bool secondRan = false;
    game->ShowOKDialog(u"Second", u"Second message", [&] { secondRan = true; });
    EXPECT_EQ(TextOf(h.Get("DialogPanelGO/Container/Title")), u"SECOND");
    EXPECT_EQ(TextOf(h.Get("DialogPanelGO/Container/Message")), u"Second message");
    EXPECT_FALSE(h.Tap(no)); // hidden now
    ASSERT_TRUE(h.Tap(ok));
    EXPECT_TRUE(secondRan);
    EXPECT_FALSE(firstRan);
    // Wiring anew dropped the first dialog's handlers from No and Yes as well.
    h.Get("DialogPanelGO/Container/No").GetComponent<engine::Button>()->Click();
    h.Get("DialogPanelGO/Container/Yes").GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(firstRan);
}

// Holds only because the panel closes before the action runs; closing afterwards would hide the
// dialog the action has just opened.
TEST_F(Dialog, AnActionMayOpenTheNextDialogAndThatOneStaysOpen) {
    game->ShowNoYesDialog(
        u"Sure?", u"", nullptr, [this] { game->ShowOKDialog(u"Done", u"It is done.", nullptr); }, nullptr,
        false);
    ASSERT_TRUE(h.Tap(yes));
    EXPECT_TRUE(Open());
    EXPECT_EQ(TextOf(h.Get("DialogPanelGO/Container/Title")), u"DONE");
    EXPECT_TRUE(h.Get("DialogPanelGO/Container/OK").IsActiveSelf());
    EXPECT_FALSE(h.Get("DialogPanelGO/Container/Yes").IsActiveSelf());
}

// Each keyboard is installed before its dialog is shown, so this covers labels picked by the time
// of showing, not a language change under an open dialog.
TEST_F(Dialog, TheLabelsFollowTheKeyboardLanguage) {
    GameVC::keyboard = std::make_unique<Keyboard>(Language::serbian);
    game->ShowNoYesDialog(u"Наслов", u"", nullptr, nullptr, nullptr, false);
    EXPECT_EQ(TextOf(h.Get("DialogPanelGO/Container/No")), u"НЕ");
    EXPECT_EQ(TextOf(h.Get("DialogPanelGO/Container/Yes")), u"ДА");
    GameVC::keyboard = std::make_unique<Keyboard>(Language::german);
    game->ShowNoYesDialog(u"Titel", u"", nullptr, nullptr, nullptr, false);
    EXPECT_EQ(TextOf(h.Get("DialogPanelGO/Container/No")), u"NEIN");
    EXPECT_EQ(TextOf(h.Get("DialogPanelGO/Container/Yes")), u"JA");
}

TEST_F(Dialog, ALongMessageOpensScrolledToItsTop) {
    std::u16string longMessage;
    for (int i = 0; i < 60; ++i)
        longMessage += u"A line of the message\n";
    game->ShowOKDialog(u"Long", longMessage, nullptr);
    h.Frame();
    auto* scroll = h.Get("DialogPanelGO/Container/Message").GetComponent<engine::ScrollView>();
    // Without overflow there would be nothing to scroll and the position checks below would prove
    // little.
    ASSERT_GT(scroll->Overflow().y, 0);
    // Leaves the view at the bottom (y is 0 there and 1 at the top), so the second dialog has to
    // undo the position left by the first.
    scroll->normalizedPosition = {0, 0};
    h.Tap(ok);
    game->ShowOKDialog(u"Long again", longMessage, nullptr);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition.y, 1);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition.x, 0);
}

TEST_F(Dialog, TheBackdropTakesEveryTapBeneathTheDialog) {
    // A button of the play area, outside the dialog's frame.
    h.Get("KeyboardGridGO").SetActive(false); // the keys stand there otherwise
    auto& beneath = h.Get("BackgroundGO").AddChild(std::make_unique<engine::GameObject>("Beneath"));
    beneath.AddComponent<engine::Image>();
    beneath.AddComponent<engine::Button>();
    beneath.SetSize({100, 100});
    beneath.SetPosition({60, 60});
    int taps = 0;
    testsupport::GameProbe::SetOnClickAction(&beneath, [&] { ++taps; });

    game->ShowOKDialog(u"Title", u"Message", nullptr);
    // This point is left of the container, whose edge is at 960 - 1200 / 2 = 360, so no part of
    // the dialog's frame covers it.
    h.TapAt({60, 60});
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(Open()); // the backdrop does nothing itself
    ASSERT_TRUE(h.Tap(ok));
    // The same tap gets through once the dialog is closed, which shows that the button worked and
    // that the earlier zero was the backdrop's doing.
    h.TapAt({60, 60});
    EXPECT_EQ(taps, 1);
}

} // namespace

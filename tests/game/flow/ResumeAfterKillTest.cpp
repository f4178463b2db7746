#include "engine/Text/Unicode.h"
#include "game/PlayerPrefsUtils.h"
#include "support/Play.h"
#include "support/TempDir.h"

#include <csignal>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testsupport::GameHarness;

// What the screen showed when the process died.
struct Snapshot {
    std::string text;
    std::string guessed; // one 0/1 per cell
    std::string used;    // one 0/1 per key
    int errors = 0;
    int points = 0;
    bool termGuessed = false;
};

Snapshot Take(const GameVC& game) {
    Snapshot s;
    if (game.theTerm) {
        s.text = engine::ToUtf8(game.theTerm->GetText());
        for (const TermLetter& cell : game.theTerm->GetLetters())
            s.guessed += cell.IsGuessed() ? '1' : '0';
        s.termGuessed = game.theTerm->IsGuessed();
    }
    for (const KeyboardLetter& key : GameVC::keyboard->GetLetters())
        s.used += key.IsUsed() ? '1' : '0';
    s.errors = game.errorsCount;
    s.points = game.pointsCount;
    return s;
}

void Write(const Snapshot& s, const std::filesystem::path& file) {
    std::ofstream out(file);
    out << s.text << '\n'
        << s.guessed << '\n'
        << s.used << '\n'
        << s.errors << ' ' << s.points << ' ' << s.termGuessed << '\n';
}

Snapshot Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    Snapshot s;
    std::getline(in, s.text);
    std::getline(in, s.guessed);
    std::getline(in, s.used);
    in >> s.errors >> s.points >> s.termGuessed;
    return s;
}

// The steps of a game as a player takes them; the child dies after one of them.
struct Step {
    const char* name;
    std::function<void(GameHarness&)> run;
};

void Press(GameHarness& h, bool find) {
    testsupport::WaitForGate(h);
    auto letters = find ? testsupport::HiddenLetters(h.Game()) : testsupport::WrongLetters(h.Game());
    if (!letters.empty())
        h.TapKey(letters[0]);
}

const std::vector<Step>& Steps() {
    static const std::vector<Step> steps = {
        {"the first term shown", [](GameHarness& h) { h.Advance(100); }},
        {"the first term settled", [](GameHarness& h) { testsupport::WaitForGate(h); }},
        {"a miss", [](GameHarness& h) { Press(h, false); }},
        {"a find", [](GameHarness& h) { Press(h, true); }},
        {"a second miss", [](GameHarness& h) { Press(h, false); }},
        {"the last letter",
         [](GameHarness& h) {
             while (testsupport::HiddenLetters(h.Game()).size() > 0 && !h.Game().theTerm->IsGuessed())
                 Press(h, true);
         }},
        {"the won-term dialog", [](GameHarness& h) { h.Advance(600); }},
        {"its confirmation", [](GameHarness& h) { h.Tap("TermDialogPanelGO/Container/OK"); }},
        {"mid-transition", [](GameHarness& h) { h.Advance(500); }},
        {"the next term", [](GameHarness& h) { h.Advance(700); }},
        {"a find on it", [](GameHarness& h) { Press(h, true); }},
        {"the errors up to one left",
         [](GameHarness& h) {
             while (h.Game().errorsCount < PlayerPrefsUtils::GetErrorsLimit() - 1)
                 Press(h, false);
         }},
        {"the last error", [](GameHarness& h) { Press(h, false); }},
        {"the loss dialog", [](GameHarness& h) { h.Advance(300); }},
        {"the loss accepted", [](GameHarness& h) { h.Tap("TermDialogPanelGO/Container/OK"); }},
        {"the new game", [](GameHarness& h) { h.Advance(1200); }},
        {"the new game settled", [](GameHarness& h) { testsupport::WaitForGate(h); }},
    };
    return steps;
}

TEST(ResumeAfterKill, EveryStepResumesAConsistentGame) {
    testsupport::TempDir folder;
    for (size_t kill = 0; kill < Steps().size(); ++kill) {
        auto store = folder.Path() / ("store-" + std::to_string(kill) + ".sqlite3");
        auto snapshotFile = folder.Path() / ("snapshot-" + std::to_string(kill));
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            {
                GameHarness h;
                h.UseStoreAt(store);
                PlayerPrefsUtils::IncrementTermsPlayedCount();
                h.Launch();
                for (size_t step = 0; step <= kill; ++step)
                    Steps()[step].run(h);
                Write(Take(h.Game()), snapshotFile);
                raise(SIGKILL); // no destructor runs, nothing is closed
            }
            _exit(3);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the run before the kill at " << Steps()[kill].name << " failed";

        const char* name = Steps()[kill].name;
        Snapshot before = Read(snapshotFile);
        GameHarness h;
        h.UseStoreAt(store);
        GameVC& game = h.Launch();
        ASSERT_NE(game.theTerm, nullptr) << name;
        Snapshot after = Take(game);
        int limit = PlayerPrefsUtils::GetErrorsLimit();
        if (!before.text.empty() && !before.termGuessed && before.errors < limit) {
            // A term in play resumes exactly as it was.
            EXPECT_EQ(after.text, before.text) << "the first step that did not resume: " << name;
            EXPECT_EQ(after.guessed, before.guessed) << name;
            EXPECT_EQ(after.used, before.used) << name;
            EXPECT_EQ(after.errors, before.errors) << name;
            EXPECT_EQ(after.points, before.points) << name;
        } else if (before.termGuessed && before.points < 10) {
            // A won term was counted: a new term at the same points.
            EXPECT_EQ(after.points, before.points) << name;
            EXPECT_EQ(after.errors, 0) << name;
            EXPECT_FALSE(game.theTerm->IsGuessed()) << name;
        } else {
            // A lost term: a new game.
            EXPECT_EQ(after.points, 0) << name;
            EXPECT_EQ(after.errors, 0) << name;
            EXPECT_FALSE(game.theTerm->IsGuessed()) << name;
        }
        EXPECT_EQ(PlayerPrefsUtils::GetPointsCount(), game.pointsCount) << name;
        EXPECT_EQ(PlayerPrefsUtils::GetErrorsCount(), game.errorsCount) << name;
        if (HasFailure())
            return;
    }
}

} // namespace

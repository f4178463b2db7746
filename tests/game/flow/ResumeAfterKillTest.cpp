/*
 * Kills the game with SIGKILL at chosen moments and checks what a restart on the same store
 * resumes. A forked child plays up to the moment, writes the screen's state to a file and dies;
 * the parent waits for it, launches a new game on the child's store and compares the two. Two
 * tests kill between actions and inside panels and waits, through RunAndKill and CheckResumed. The
 * third kills after each write of a single step, through KillInsideStep, and requires the store to
 * be unchanged. Each run has its own store file, so no run sees another's data.
 */
#include "engine/Text/Unicode.h"
#include "game/DB/DB.h"
#include "game/Model/Keyboard.h"
#include "game/PlayerPrefsUtils.h"
#include "services/ads/DemoAdPanel.h"
#include "support/Bounded.h"
#include "support/GameProbe.h"
#include "support/Play.h"
#include "support/TempDir.h"

#include <cctype>
#include <csignal>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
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
    int tokens = 0;
    // Extra letter at index 0, switched term at 1, extra life at 2; ExpectNotBoughtOrDelivered
    // indexes into this order.
    std::string helps; // the three help flags, 0/1 each
    int language = 0;  // the saved language
    int keyboardLanguage = 0;
    bool welcome = false; // the welcome panel up, no term drawn
    // The cells and keys as the extra letter would leave them: the first hidden letter found.
    std::string nextGuessed;
    std::string nextUsed;
    bool nextWins = false; // that letter is the term's last
};

Snapshot Take(GameHarness& h) {
    const testsupport::GameProbe& game = h.Game();
    Snapshot s;
    if (game.theTerm) {
        s.text = engine::ToUtf8(game.theTerm->GetText());
        for (const TermLetter& cell : game.theTerm->GetLetters())
            s.guessed += cell.IsGuessed() ? '1' : '0';
        s.termGuessed = game.theTerm->IsGuessed();
    }
    const auto hidden = testsupport::HiddenLetters(game);
    const std::u16string next = hidden.empty() ? u"" : hidden[0];
    s.nextWins = hidden.size() == 1;
    // A letter opens every cell that holds it: with cells 1000 and the letter in the second and
    // fourth, nextGuessed is 1101.
    if (game.theTerm)
        for (const TermLetter& cell : game.theTerm->GetLetters())
            s.nextGuessed += cell.IsGuessed() || (!next.empty() && cell.GetValue() == next) ? '1' : '0';
    for (const KeyboardLetter& key : GameVC::keyboard->GetLetters()) {
        s.used += key.IsUsed() ? '1' : '0';
        s.nextUsed += key.IsUsed() || (!next.empty() && key.GetValue() == next) ? '1' : '0';
    }
    s.errors = game.errorsCount;
    s.points = game.pointsCount;
    s.tokens = PlayerPrefsUtils::GetNumberOfTokens();
    for (bool flag : {game.extraLetterIsUsedForThisTerm, game.switchedTermIsUsedForThisGame,
                      game.extraLifeIsUsedForThisTerm})
        s.helps += flag ? '1' : '0';
    s.language = static_cast<int>(PlayerPrefsUtils::GetLanguage());
    s.keyboardLanguage = static_cast<int>(GameVC::keyboard->GetLanguage());
    s.welcome = h.Get("WelcomePanelGO").IsActiveSelf() && !game.theTerm;
    return s;
}

// The order and the line breaks are a format shared with Read, so a field added here has to be
// added there in the same place. The text has a line of its own because it can hold spaces.
void Write(const Snapshot& s, const std::filesystem::path& file) {
    // The stream closes when the function returns, which hands the data to the system, so it
    // survives the SIGKILL that RunAndKill raises next.
    std::ofstream out(file);
    out << s.text << '\n'
        << s.guessed << '\n'
        << s.used << '\n'
        << s.errors << ' ' << s.points << ' ' << s.termGuessed << ' ' << s.tokens << ' ' << s.helps << ' '
        << s.language << ' ' << s.keyboardLanguage << ' ' << s.welcome << '\n'
        << s.nextGuessed << '\n'
        << s.nextUsed << '\n'
        << s.nextWins << '\n';
}

Snapshot Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    Snapshot s;
    std::getline(in, s.text);
    std::getline(in, s.guessed);
    std::getline(in, s.used);
    in >> s.errors >> s.points >> s.termGuessed >> s.tokens >> s.helps >> s.language >> s.keyboardLanguage >>
        s.welcome >> std::ws;
    std::getline(in, s.nextGuessed);
    std::getline(in, s.nextUsed);
    in >> s.nextWins;
    return s;
}

// The steps of a game as a player takes them; the child dies after one of them.
struct Step {
    const char* name;
    std::function<void(GameHarness&)> run;
};

// The wait comes before the letters are picked, so the choice fits the term and keys at the tap.
// With no letter of the wanted kind left, nothing is tapped.
void Press(GameHarness& h, bool find) {
    testsupport::WaitForGate(h);
    auto letters = find ? testsupport::HiddenLetters(h.Game()) : testsupport::WrongLetters(h.Game());
    if (!letters.empty())
        h.TapKey(letters[0]);
}

const std::vector<Step>& Steps() {
    // Each entry goes on from where the one before it stopped, so the order matters. The waits
    // place kills inside and after a transition: 500 ms after the confirmation is still between
    // terms, 700 ms more reaches the next one.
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

// As the harness has it: the advertising client never starts.
const services::DemoAdSettings noAds{.initializeDelay = std::chrono::hours(1)};

// Plays `run` from a launch on a fresh store at `store` in a child process, which dies with the
// screen's state written down; returns that state, none when the run failed before the kill or
// never reached its moment (`run` returns whether it did).
std::optional<Snapshot> RunAndKill(const std::filesystem::path& store,
                                   const std::filesystem::path& snapshotFile, bool firstLaunch,
                                   const std::function<bool(GameHarness&)>& run,
                                   const services::DemoAdSettings& ads = noAds) {
    pid_t child = fork();
    if (child == 0) {
        {
            GameHarness h;
            h.adSettings = ads;
            // The store is set before the counters are written, so they land in the file that the
            // restart opens.
            h.UseStoreAt(store);
            if (!firstLaunch) {
                PlayerPrefsUtils::IncrementTermsPlayedCount();
                // Enough for either help priced here: 300 leaves 280 after the extra letter at 20,
                // or 220 after the extra life at 80.
                PlayerPrefsUtils::IncrementTokensCount(300);
            }
            h.Launch();
            // _exit skips the exit handlers and stream flushes inherited from the test process,
            // which must run once, in the parent.
            if (!run(h))
                _exit(4); // the moment to kill at was never reached
            Write(Take(h), snapshotFile);
            raise(SIGKILL); // no destructor runs, nothing is closed
        }
        _exit(3);
    }
    auto status = testsupport::WaitForChild(child, "the game to kill");
    // A child that exits with a code was not signalled, so a moment never reached gives no
    // snapshot.
    if (!status || !WIFSIGNALED(*status))
        return std::nullopt;
    return Read(snapshotFile);
}

// A help bought, or being bought, when the process died: the restart finds it not bought (the
// tokens and the flag as before it) or bought and delivered (the letter found, or the error taken
// back), never paid for nothing. `before` is the screen at the kill, before or after the charge.
void ExpectNotBoughtOrDelivered(const Snapshot& before, const Snapshot& after, TokenHelp help,
                                const std::string& name) {
    // Positions in Snapshot::helps. The switched term at index 1 has no case here, as callers pass
    // only the extra letter or the extra life.
    const size_t flag = help == TokenHelp::extraLetter ? 0 : 2;
    const int price = help == TokenHelp::extraLetter ? 20 : 80;
    const bool chargedBefore = before.helps[flag] == '1';
    // The balance as it was before the charge: killed with 280 tokens and the extra letter's flag
    // set, it is 300; killed before the charge, it is the tokens themselves.
    const int unbought = before.tokens + (chargedBefore ? price : 0);
    // Masks the bought help's own flag, so the comparison covers the other two: 100 after and 000
    // before becomes 000 for the extra letter.
    std::string otherFlags = after.helps;
    otherFlags[flag] = before.helps[flag];
    EXPECT_EQ(otherFlags, before.helps) << name;
    EXPECT_EQ(after.text, before.text) << name;
    // A cleared flag means the purchase was never saved, so even a charge seen on the screen must
    // be gone, and the term is back as it was.
    if (after.helps[flag] == '0') {
        EXPECT_EQ(after.tokens, unbought) << "not bought, yet charged: " << name;
        EXPECT_EQ(after.guessed, before.guessed) << name;
        EXPECT_EQ(after.used, before.used) << name;
        EXPECT_EQ(after.errors, before.errors) << name;
        EXPECT_EQ(after.points, before.points) << name;
        return;
    }
    // A life takes back one error and opens no letter: from 300 tokens and 1 error the restart
    // shows 220 and 0.
    if (help == TokenHelp::extraLife) {
        EXPECT_EQ(after.tokens, unbought - price) << name;
        EXPECT_EQ(after.errors, before.errors - 1) << "charged, no life given back: " << name;
        EXPECT_EQ(after.guessed, before.guessed) << name;
        EXPECT_EQ(after.used, before.used) << name;
        EXPECT_EQ(after.points, before.points) << name;
        return;
    }
    // The restart must give the letter that was first among the hidden ones at the kill, so its
    // result can be worked out in advance.
    EXPECT_EQ(after.guessed, before.nextGuessed) << "charged, no letter given: " << name;
    EXPECT_EQ(after.used, before.nextUsed) << name;
    EXPECT_EQ(after.errors, before.errors) << name;
    if (before.nextWins) {
        // The letter won the term, with its point and tokens.
        EXPECT_TRUE(after.termGuessed) << name;
        EXPECT_EQ(after.points, before.points + 1) << name;
        // At least, not exactly: 300 - 20 + 10 gives 290, and a larger win reward passes too.
        EXPECT_GE(after.tokens, unbought - price + 10) << name;
    } else {
        EXPECT_EQ(after.tokens, unbought - price) << name;
        EXPECT_EQ(after.points, before.points) << name;
    }
}

// Long enough for a resumed help's wait and a first term's reveal.
constexpr int helpSettles = 2000;

// The launch after the kill against what the screen showed before it; `help` is one that was
// bought or being bought at the kill.
void CheckResumed(GameHarness& h, const Snapshot& before, const std::string& name,
                  std::optional<TokenHelp> help = std::nullopt) {
    testsupport::GameProbe& game = h.Game();
    // A resumed help needs time to take effect; without one the snapshot is taken right after the
    // launch.
    if (help)
        h.Advance(helpSettles);
    Snapshot after = Take(h);
    if (before.welcome) {
        // Killed on the welcome panel: a first launch again, in the language picked last.
        EXPECT_TRUE(after.welcome) << "the first kill point that did not resume: " << name;
        EXPECT_EQ(PlayerPrefsUtils::GetTermsPlayedCount(), 0) << name;
        EXPECT_EQ(after.language, before.language) << name;
        // Held against the saved language, not the keyboard's at the kill: a picked tile is saved
        // before Start, and the restart must build the keyboard from it.
        EXPECT_EQ(after.keyboardLanguage, before.language) << name;
        return;
    }
    ASSERT_NE(game.theTerm, nullptr) << "the first kill point that did not resume: " << name;
    int limit = PlayerPrefsUtils::GetErrorsLimit();
    // The state at the kill picks the branch. A help comes first, since it allows two outcomes;
    // then a term in play, which must be unchanged; then a won term, where 4 points stay 4 with a
    // new term; anything else, including a term won at 10 points, starts over at 0.
    if (help) {
        ExpectNotBoughtOrDelivered(before, after, *help, name);
        EXPECT_TRUE(game.keyboardClicksAllowed || after.termGuessed) << "the keys stay shut: " << name;
        EXPECT_TRUE(testsupport::SavedTermAgrees(game)) << name;
    } else if (!before.text.empty() && !before.termGuessed && before.errors < limit) {
        // A term in play resumes exactly as it was.
        EXPECT_EQ(after.text, before.text) << "the first kill point that did not resume: " << name;
        EXPECT_EQ(after.guessed, before.guessed) << name;
        EXPECT_EQ(after.used, before.used) << name;
        EXPECT_EQ(after.errors, before.errors) << name;
        EXPECT_EQ(after.points, before.points) << name;
        EXPECT_EQ(after.helps, before.helps) << name;
    } else if (before.termGuessed && before.points < 10) {
        // A won term was counted: a new term at the same points.
        EXPECT_EQ(after.points, before.points) << "the first kill point that did not resume: " << name;
        EXPECT_EQ(after.errors, 0) << name;
        EXPECT_FALSE(game.theTerm->IsGuessed()) << name;
    } else {
        // A lost term: a new game.
        EXPECT_EQ(after.points, 0) << "the first kill point that did not resume: " << name;
        EXPECT_EQ(after.errors, 0) << name;
        EXPECT_FALSE(game.theTerm->IsGuessed()) << name;
    }
    if (!help) {
        EXPECT_EQ(after.tokens, before.tokens) << name;
    }
    EXPECT_EQ(after.language, before.language) << name;
    EXPECT_EQ(after.keyboardLanguage, before.keyboardLanguage) << name;
    EXPECT_EQ(PlayerPrefsUtils::GetPointsCount(), game.pointsCount) << name;
    EXPECT_EQ(PlayerPrefsUtils::GetErrorsCount(), game.errorsCount) << name;
}

// Kill number k replays steps 0 to k from a new launch: number 2 shows the first term, settles it,
// makes a miss and dies.
TEST(ResumeAfterKill, EveryStepResumesAConsistentGame) {
    testsupport::TempDir folder;
    for (size_t kill = 0; kill < Steps().size(); ++kill) {
        const char* name = Steps()[kill].name;
        auto store = folder.Path() / ("store-" + std::to_string(kill) + ".sqlite3");
        auto before = RunAndKill(store, folder.Path() / ("snapshot-" + std::to_string(kill)), false,
                                 [kill](GameHarness& h) {
                                     for (size_t step = 0; step <= kill; ++step)
                                         Steps()[step].run(h);
                                     return true;
                                 });
        ASSERT_TRUE(before) << "the run before the kill at " << name << " failed";
        // Opened only after the child is gone, so the launch meets the file as the kill left it.
        GameHarness h;
        h.UseStoreAt(store);
        h.Launch();
        CheckResumed(h, *before, name);
        if (HasFailure())
            return;
    }
}

// ---- Inside the helps, the shop, the advertisement, the language change and the welcome panel --

// Up to the question whether to buy `help`.
bool OpenShopAndAsk(GameHarness& h, const std::string& help) {
    testsupport::WaitForGate(h);
    h.Tap("OptionsGridGO/ShopButtonGO");
    h.Advance(400);
    h.Tap("ShopPanelGO/Container/HelpsGrid/" + help + "/Button");
    h.Advance(300);
    return h.Get("DialogPanelGO").IsActiveSelf();
}

void OpenShopAndBuy(GameHarness& h, const std::string& help) {
    OpenShopAndAsk(h, help);
    h.Tap("DialogPanelGO/Container/Yes");
}

// Frames, with the advertising thread given real time, until `done` or about three seconds.
bool FramesUntil(GameHarness& h, const std::function<bool()>& done) {
    // `done` is asked before each frame and once more at the end, so it must bear repeated calls,
    // and a condition met by the last frame still counts.
    for (int i = 0; i < 3000 && !done(); ++i) {
        h.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

bool ShowAdvertisement(GameHarness& h) {
    testsupport::WaitForGate(h);
    // The shop is opened once an advertisement can be shown, or when the wait runs out. This needs
    // settings that start the advertising client, as the second test gives.
    FramesUntil(h, [&] { return h.Game().CanShowRewardedAd(); });
    h.Tap("OptionsGridGO/ShopButtonGO");
    h.Advance(400);
    h.Tap("ShopPanelGO/Container/HelpsGrid/REWARDEDAD/Button");
    return FramesUntil(h, [&] { return h.Scene().Find(services::DemoAdPanel::panelName) != nullptr; });
}

void OpenLanguagesAndPick(GameHarness& h, const std::string& language) {
    testsupport::WaitForGate(h);
    h.Tap("OptionsGridGO/MenuButtonGO");
    h.Advance(400);
    h.Tap("MenuPanelGO/Container/Grid/LanguageButton");
    h.Advance(400);
    h.Tap("LanguagePanelGO/Container/Grid/" + language);
}

struct KillPoint {
    std::string name;
    bool firstLaunch;
    std::function<bool(GameHarness&)> run;        // true when it reached its moment
    // Set where the effect may still be due, so that CheckResumed waits for it and accepts both
    // outcomes; a help already delivered leaves it empty.
    std::optional<TokenHelp> help = std::nullopt; // a help bought before the kill
};

// Kills inside each help's wait of 500 ms, from the frame of Yes to the wait's last frame.
std::vector<KillPoint> KillsInsideTheHelpsWaits() {
    std::vector<KillPoint> points;
    // Six moments for two helps make twelve kill points; 0 adds no time after the tap of Yes, 480
    // stays just short of the 500 ms.
    for (int ms : {0, 16, 100, 250, 400, 480}) {
        points.push_back({"the extra letter's wait, " + std::to_string(ms) + " ms in", false,
                          [ms](GameHarness& h) {
                              OpenShopAndBuy(h, "EXTRALETTER");
                              h.Advance(ms);
                              // The flag shows the purchase and HelpsRunning the wait, so together
                              // they prove that the kill falls between charge and effect.
                              return h.Game().extraLetterIsUsedForThisTerm && h.Game().HelpsRunning() > 0;
                          },
                          TokenHelp::extraLetter});
        points.push_back({"the extra life's wait, " + std::to_string(ms) + " ms in", false,
                          [ms](GameHarness& h) {
                              testsupport::WaitForGate(h);
                              // A miss first gives the extra life an error to take back; a count
                              // still at 1 later shows that it has not done so yet.
                              h.TapKey(testsupport::WrongLetters(h.Game())[0]);
                              OpenShopAndBuy(h, "EXTRALIFE");
                              h.Advance(ms);
                              return h.Game().extraLifeIsUsedForThisTerm && h.Game().errorsCount == 1 &&
                                     h.Game().HelpsRunning() > 0;
                          },
                          TokenHelp::extraLife});
    }
    return points;
}

const std::vector<KillPoint>& KillPoints() {
    static const std::vector<KillPoint> points = {
        {"the extra letter just given", false,
         [](GameHarness& h) {
             // 600 ms is past the 500 ms wait, so the letter is already given. No help is passed
             // on, and the term must come back exactly as shown.
             OpenShopAndBuy(h, "EXTRALETTER");
             h.Advance(600);
             return h.Game().extraLetterIsUsedForThisTerm && h.Game().keyboardClicksAllowed;
         }},
        {"right after a switch", false,
         [](GameHarness& h) {
             // The snapshot is taken after Yes, so the term, tokens and switch flag it holds must
             // come back together.
             OpenShopAndBuy(h, "SWITCHTERM");
             return h.Game().switchedTermIsUsedForThisGame;
         }},
        {"the shop open", false,
         [](GameHarness& h) {
             testsupport::WaitForGate(h);
             h.Tap("OptionsGridGO/ShopButtonGO");
             h.Advance(400);
             return h.Get("ShopPanelGO").IsActiveSelf();
         }},
        {"the advertisement showing", false, ShowAdvertisement},
        {"just after the advertisement's reward", false,
         [](GameHarness& h) {
             int tokens = PlayerPrefsUtils::GetNumberOfTokens();
             return ShowAdvertisement(h) &&
                    FramesUntil(h, [&] { return PlayerPrefsUtils::GetNumberOfTokens() > tokens; });
         }},
        {"the languages panel with another tile picked", false,
         [](GameHarness& h) {
             OpenLanguagesAndPick(h, "serbian");
             return h.Get("LanguagePanelGO").IsActiveSelf() &&
                    h.Game().temporarySelectedLanguage == Language::serbian;
         }},
        {"right after the language's Confirm", false,
         [](GameHarness& h) {
             OpenLanguagesAndPick(h, "german");
             h.Tap("LanguagePanelGO/Container/OKButton");
             return GameVC::keyboard->GetLanguage() == Language::german;
         }},
        {"the welcome panel before a tile", true,
         [](GameHarness& h) {
             h.Advance(300);
             return h.Get("WelcomePanelGO").IsActiveSelf();
         }},
        {"the welcome panel after a tile", true,
         [](GameHarness& h) {
             h.Advance(2000);
             h.Tap("WelcomePanelGO/Grid/filipino");
             return PlayerPrefsUtils::GetLanguage() == Language::filipino;
         }},
        {"the welcome panel's Start", true,
         [](GameHarness& h) {
             h.Advance(2000);
             h.Tap("WelcomePanelGO/Grid/serbian");
             h.Tap("WelcomePanelGO/StartButton");
             // Now a term is drawn, so Take records welcome as false and the restart must resume
             // that term.
             return h.Game().theTerm && GameVC::keyboard->GetLanguage() == Language::serbian;
         }},
    };
    return points;
}

// Built once and kept, so the references and indexes the test uses stay valid; the twelve waits
// come first, then the ten points of KillPoints.
const std::vector<KillPoint>& AllKillPoints() {
    static const std::vector<KillPoint> all = [] {
        std::vector<KillPoint> points = KillsInsideTheHelpsWaits();
        points.insert(points.end(), KillPoints().begin(), KillPoints().end());
        return points;
    }();
    return all;
}

// Unlike the step test, each point plays its own way from a new launch and must report that it got
// there. `ads` goes to the child alone.
TEST(ResumeAfterKill, EveryMomentInsidePanelsAndHelpsResumes) {
    testsupport::TempDir folder;
    // The advertisement loads at once and counts down one second.
    services::DemoAdSettings ads{.initializeDelay = std::chrono::milliseconds(0),
                                 .loadDelay = std::chrono::milliseconds(0),
                                 .countdownSeconds = 1};
    for (size_t kill = 0; kill < AllKillPoints().size(); ++kill) {
        const KillPoint& point = AllKillPoints()[kill];
        auto store = folder.Path() / ("inside-" + std::to_string(kill) + ".sqlite3");
        auto before = RunAndKill(store, folder.Path() / ("inside-" + std::to_string(kill)), point.firstLaunch,
                                 point.run, ads);
        ASSERT_TRUE(before) << "the run before the kill at " << point.name << " failed";
        GameHarness h;
        h.UseStoreAt(store);
        h.Launch();
        CheckResumed(h, *before, point.name, point.help);
        if (HasFailure())
            return;
    }
}

// ---- Kills between the writes of one step --------------------------------------------------------

// Every saved value of the store file, one line each, in key order.
std::string DumpStore(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string rows;
    // Opened for writing because SQLite may have to roll back a journal left by the kill before it
    // can read. There is no create flag, so a missing file gives an empty dump and not a new
    // store.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* all = nullptr;
        // The letter i or s keeps equal keys of the two tables apart, and the fixed order makes
        // equal contents give equal text, whatever order the rows were written in.
        sqlite3_prepare_v2(db,
                           "SELECT 'i', key, value FROM ints UNION ALL SELECT 's', key, value FROM strings "
                           "ORDER BY 1, 2",
                           -1, &all, nullptr);
        // A failed prepare leaves `all` null, which skips the loop; finalizing null does nothing.
        while (all && sqlite3_step(all) == SQLITE_ROW)
            for (int column = 0; column < 3; ++column)
                rows += std::string(reinterpret_cast<const char*>(sqlite3_column_text(all, column))) +
                        (column < 2 ? " " : "\n");
        sqlite3_finalize(all);
    }
    sqlite3_close(db);
    return rows;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A game saved in progress at `points`, on a term one letter from done ("K" is left).
void SaveGameAt(int points) {
    // All letters but K, that is P, I, E, C, O, F and A, are marked as found. Cells and keys are
    // marked alike, with no wrong key used, so the saved state is one that play could have
    // reached.
    Term term(TermCategory::proverb, u"Piece of cake", u"");
    Keyboard keys(Language::english);
    for (TermLetter& cell : term.GetLetters())
        if (cell.HasValue() && cell.GetValue() != u"K")
            cell.SetAsGuessed();
    for (KeyboardLetter& key : keys.GetLetters())
        if (std::u16string(u"PIECOFA").find(key.GetValue()) != std::u16string::npos)
            key.SetAsUsed();
    PlayerPrefsUtils::SaveCurrentTerm(term);
    PlayerPrefsUtils::SaveCurrentTermKeyboardLetters(keys);
    PlayerPrefsUtils::SetPointsCount(points);
    PlayerPrefsUtils::SaveCategoriesUsedInThisGame({TermCategory::proverb});
    PlayerPrefsUtils::SetGameInProgressValue(true);
}

// One step of the game with several saved values: the way to the moment before it, then the step.
struct MultiWriteStep {
    const char* name;
    bool firstLaunch;
    std::function<void()> before;            // on the store, before the launch
    std::function<bool(GameHarness&)> reach; // true when it reached the moment before the step
    std::function<void(GameHarness&)> step;
    std::optional<TokenHelp> help = std::nullopt; // a help bought in the step or before it
};

void NoSavedGame() {}

void Yes(GameHarness& h) {
    h.Tap("DialogPanelGO/Container/Yes");
}

// Up to the last frames of the help's wait; the step is the frame its effect comes in.
bool BuyAndWait(GameHarness& h, const std::string& help) {
    if (!OpenShopAndAsk(h, help))
        return false;
    Yes(h);
    // 400 ms of the 500 ms wait; the 200 ms of WaitsEnd then cross its end, so the effect's writes
    // fall inside the step.
    h.Advance(400);
    return h.Game().HelpsRunning() > 0;
}

void WaitsEnd(GameHarness& h) {
    h.Advance(200);
}

// The list's index is the test parameter and its names become test names, so they must stay
// different once stripped to letters and digits.
const std::vector<MultiWriteStep>& MultiWriteSteps() {
    static const std::vector<MultiWriteStep> steps = {
        {"a find", false, NoSavedGame, [](GameHarness& h) { return testsupport::WaitForGate(h); },
         [](GameHarness& h) { Press(h, true); }},
        {"a miss", false, NoSavedGame, [](GameHarness& h) { return testsupport::WaitForGate(h); },
         [](GameHarness& h) { Press(h, false); }},
        {"the last letter of a term", false, [] { SaveGameAt(4); },
         [](GameHarness& h) { return testsupport::WaitForGate(h); }, [](GameHarness& h) { h.TapKey(u"K"); }},
        {"the tenth point", false, [] { SaveGameAt(9); },
         [](GameHarness& h) { return testsupport::WaitForGate(h); }, [](GameHarness& h) { h.TapKey(u"K"); }},
        {"the last error", false, NoSavedGame,
         [](GameHarness& h) {
             testsupport::WaitForGate(h);
             while (h.Game().errorsCount < PlayerPrefsUtils::GetErrorsLimit() - 1)
                 Press(h, false);
             return testsupport::WaitForGate(h);
         },
         [](GameHarness& h) { Press(h, false); }},
        {"the next term after a won one", false, [] { SaveGameAt(4); },
         [](GameHarness& h) {
             testsupport::WaitForGate(h);
             h.TapKey(u"K");
             h.Advance(600);
             h.Tap("TermDialogPanelGO/Container/OK");
             h.Advance(900);
             // At 900 ms the won term is still the current one, which shows that the next has not
             // come in; the step's 200 ms bring it.
             return h.Game().theTerm && h.Game().theTerm->IsGuessed();
         },
         [](GameHarness& h) { h.Advance(200); }},
        {"a new game after a loss", false, NoSavedGame,
         [](GameHarness& h) {
             testsupport::WaitForGate(h);
             while (h.Game().errorsCount < PlayerPrefsUtils::GetErrorsLimit())
                 Press(h, false);
             h.Advance(300);
             h.Tap("TermDialogPanelGO/Container/OK");
             h.Advance(900);
             return h.Game().theTerm != nullptr;
         },
         [](GameHarness& h) { h.Advance(200); }},
        {"the switch-term help", false, NoSavedGame,
         [](GameHarness& h) { return OpenShopAndAsk(h, "SWITCHTERM"); }, Yes},
        {"the extra letter", false, NoSavedGame,
         [](GameHarness& h) { return OpenShopAndAsk(h, "EXTRALETTER"); }, Yes, TokenHelp::extraLetter},
        {"the extra letter given", false, NoSavedGame,
         [](GameHarness& h) { return BuyAndWait(h, "EXTRALETTER"); }, WaitsEnd, TokenHelp::extraLetter},
        {"the extra letter that wins the term", false, [] { SaveGameAt(4); },
         [](GameHarness& h) { return OpenShopAndAsk(h, "EXTRALETTER"); }, Yes, TokenHelp::extraLetter},
        {"the extra letter given that wins the term", false, [] { SaveGameAt(4); },
         [](GameHarness& h) { return BuyAndWait(h, "EXTRALETTER"); }, WaitsEnd, TokenHelp::extraLetter},
        {"the extra life", false, NoSavedGame,
         [](GameHarness& h) {
             Press(h, false);
             return OpenShopAndAsk(h, "EXTRALIFE");
         },
         Yes, TokenHelp::extraLife},
        {"the extra life given", false, NoSavedGame,
         [](GameHarness& h) {
             Press(h, false);
             return BuyAndWait(h, "EXTRALIFE");
         },
         WaitsEnd, TokenHelp::extraLife},
        {"a language change", false, NoSavedGame,
         [](GameHarness& h) {
             OpenLanguagesAndPick(h, "german");
             return h.Get("LanguagePanelGO").IsActiveSelf();
         },
         [](GameHarness& h) { h.Tap("LanguagePanelGO/Container/OKButton"); }},
        {"the errors-limit change", false, NoSavedGame,
         [](GameHarness& h) {
             testsupport::WaitForGate(h);
             h.Tap("OptionsGridGO/MenuButtonGO");
             h.Advance(400);
             h.Tap("MenuPanelGO/Container/Grid/ModeButton");
             h.Advance(300);
             return h.Get("DialogPanelGO").IsActiveSelf();
         },
         Yes},
        {"the welcome panel's Start", true, NoSavedGame,
         [](GameHarness& h) {
             h.Advance(2000);
             // The pick saves the language here, ahead of the step, so the step covers the writes
             // of Start alone.
             h.Tap("WelcomePanelGO/Grid/serbian");
             return h.Get("WelcomePanelGO").IsActiveSelf();
         },
         [](GameHarness& h) { h.Tap("WelcomePanelGO/StartButton"); }},
    };
    return steps;
}

// Exit codes of a child that was not killed; KillInsideStep returns 0 for a killed one, so neither
// may be 0.
enum ChildEnd { reachedNothing = 4, stepDone = 5 };

// Plays up to the step in a child process, writes the store down, then dies after the `killAfter`th
// write of the step. Returns how the child ended: killed, or one of ChildEnd.
std::optional<int> KillInsideStep(const MultiWriteStep& step, const std::filesystem::path& store,
                                  const std::filesystem::path& before, int killAfter) {
    pid_t child = fork();
    if (child == 0) {
        {
            // The same seed in each child draws the same terms, so a step makes the same writes
            // each time and rising values of killAfter walk through one sequence.
            TermsDB::SeedRandomGenerator(7);
            GameHarness h;
            h.UseStoreAt(store);
            if (!step.firstLaunch) {
                PlayerPrefsUtils::IncrementTermsPlayedCount();
                PlayerPrefsUtils::IncrementTokensCount(300);
            }
            step.before();
            h.Launch();
            if (!step.reach(h))
                _exit(reachedNothing);
            // Taken at the moment before the step, as the reference for the store after the kill;
            // the file is closed at the end of the statement, so the data outlives the child.
            std::ofstream(before) << DumpStore(store);
            Write(Take(h), before.string() + ".screen");
            int writes = 0;
            // Set only now, so the writes of the launch and of `reach` do not count. With
            // killAfter 2 the child dies after the step's second write and before a third.
            h.Store().SetAfterWriteHook([&] {
                if (++writes == killAfter)
                    raise(SIGKILL); // between two writes of the step
            });
            step.step(h);
        }
        _exit(stepDone);
    }
    auto status = testsupport::WaitForChild(child, "the game to kill inside a step");
    if (!status)
        return std::nullopt;
    return WIFSIGNALED(*status) ? 0 : WEXITSTATUS(*status);
}

class KillInsideAStep : public ::testing::TestWithParam<size_t> {};

// A kill after any write of a step finds the store exactly as the step found it: the last completed
// step, which a restart resumes.
TEST_P(KillInsideAStep, LeavesTheStoreAsTheLastCompletedStepLeftIt) {
    const MultiWriteStep& step = MultiWriteSteps()[GetParam()];
    SCOPED_TRACE(step.name);
    testsupport::TempDir folder;
    int killAfter = 1;
    // The number of writes is not known in advance, so the loop goes on until a child outlives its
    // step. With three writes, children 1 to 3 die and the fourth ends with stepDone.
    for (;; ++killAfter) {
        auto store = folder.Path() / ("store-" + std::to_string(killAfter) + ".sqlite3");
        auto before = folder.Path() / ("before-" + std::to_string(killAfter));
        std::optional<int> end = KillInsideStep(step, store, before, killAfter);
        ASSERT_TRUE(end) << "the child did not run";
        ASSERT_NE(*end, reachedNothing) << "the moment before the step was never reached";
        if (*end == stepDone)
            break;
        ASSERT_EQ(*end, 0) << "the child failed before the kill";
        // Must hold after the last write too, so a step's writes have to take effect together,
        // later than the last of them. Compared before the launch below, which may write to the
        // store itself.
        ASSERT_EQ(DumpStore(store), ReadFile(before)) << "killed after write " << killAfter;
        GameHarness h;
        h.UseStoreAt(store);
        // The two sides differ exactly when the term is missing on a first launch or present on
        // any other: the welcome panel or a resumed game.
        ASSERT_NE(h.Launch().theTerm == nullptr, !step.firstLaunch) << "killed after write " << killAfter;
        // A help can be resumed in two valid ways, so the screen is checked as well, against the
        // state written down before the step.
        if (step.help)
            CheckResumed(h, Read(before.string() + ".screen"),
                         "killed after write " + std::to_string(killAfter), step.help);
        if (HasFailure())
            return;
    }
    // The child that ended the loop was not killed, so the writes number one less; a step with
    // fewer than two has nothing to kill in between.
    EXPECT_GE(killAfter - 1, 2) << "a step of several writes";
}

// The range is half open, so its end is the number of steps; a new step in the table gets its test
// without a change here.
INSTANTIATE_TEST_SUITE_P(ResumeAfterKill, KillInsideAStep,
                         ::testing::Range<size_t>(0, MultiWriteSteps().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             // GoogleTest takes letters, digits and underscores in these names, so
                             // spaces and apostrophes are dropped: "a find" becomes afind.
                             std::string name;
                             for (char c : std::string(MultiWriteSteps()[info.param].name))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

} // namespace

// A seeded random player over the whole screen: it taps whatever a player could tap (keys, the
// shop and its helps, dialogs, the menu and everything it opens, the advertisement's panel) and
// waits, while the demo advertising network fills, fails to fill or fails to show at random.
// After every action the saved game and the screen must agree, and the helps, the tokens and the
// ends of terms must follow the game's rules.

#include "engine/Core/Input.h"
#include "engine/Text/Unicode.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "game/Model/Constants.h"
#include "game/Model/Keyboard.h"
#include "game/Model/Term.h"
#include "game/PlayerPrefsUtils.h"
#include "services/ads/DemoAdPanel.h"
#include "services/ads/DemoAdsClient.h"
#include "support/GameProbe.h"
#include "support/Play.h"
#include "support/Seed.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

namespace {

using namespace std::chrono_literals;
using services::DemoAdBehaviour;
using testsupport::GameHarness;

// ---- The demo network with a behaviour chosen per load, and a count of what it still owes ------
// Every callback of the demo network comes on its thread; the player waits for those under way
// before each frame, so the advertisements never race the frames. (The terms drawn still differ
// from run to run: the catalogue's draw has its own generator.)

class CountingPresenter;

// Wraps an ad of the demo network and keeps the shared pending count above zero while an outcome
// of that ad is still on its way. The awaiting flag lets one ad owe at most one outcome, however
// often Expect or Settle is called.
class CountedAd final : public services::RewardedAd {
public:
    CountedAd(std::shared_ptr<services::RewardedAd> inner, DemoAdBehaviour behaviour,
              std::atomic<int>& pending, CountingPresenter& presenter)
        : inner(std::move(inner)), behaviour(behaviour), pending(pending), presenter(presenter) {}

    bool CanShowAd() const override { return inner->CanShowAd(); }
    void Show(RewardCallback onReward) override;
    void Destroy() override {
        inner->Destroy();
        // Drops an outcome still awaited, since a destroyed ad may never report it and the player
        // would then wait for it without end.
        Settle();
    }
    void AddFailedToShowHandler(FailedToShowHandler handler) override {
        inner->AddFailedToShowHandler([this, handler](const services::AdError& error) {
            // Raised before Settle so the count can't touch zero between the two: with one outcome
            // awaited it goes 1, 2, 1, stays at 1 while the handler runs, then reaches 0. Settling
            // first would let the player start a frame beside the handler.
            ++pending;
            Settle();
            handler(error);
            --pending;
        });
    }
    void AddClosedHandler(ClosedHandler handler) override {
        inner->AddClosedHandler([this, handler] {
            ++pending;
            Settle();
            handler();
            --pending;
        });
    }

    // The panel went: its outcome is on its way to the client's thread.
    void Expect() {
        // The exchange tests and sets in one step, so two threads calling at once still add one to
        // the count, not two.
        if (!awaiting.exchange(true))
            ++pending;
    }
    void Settle() {
        if (awaiting.exchange(false))
            --pending;
    }

private:
    std::shared_ptr<services::RewardedAd> inner;
    DemoAdBehaviour behaviour;
    std::atomic<int>& pending;
    CountingPresenter& presenter;
    // True from Expect until the matching Settle, which may run on different threads.
    std::atomic<bool> awaiting{false};
};

// Stands between the demo clients and the real panel to learn when a panel ends. The callbacks are
// passed on unchanged, but the ad being shown is marked as owing an outcome first.
class CountingPresenter final : public services::DemoAdPresenter {
public:
    explicit CountingPresenter(std::shared_ptr<services::DemoAdPanel> panel) : panel(std::move(panel)) {}

    void Present(int countdownSeconds, std::function<void()> onFinished,
                 std::function<void()> onClosedEarly) override {
        // Takes the ad out of the slot, so a later Present without a Show before it finds null and
        // counts nothing.
        CountedAd* ad = showing.exchange(nullptr);
        panel->Present(
            countdownSeconds,
            [ad, onFinished] {
                // Expect comes before onFinished, because that call hands the outcome to the
                // network's thread. Counted afterwards, the outcome could already have been
                // delivered, and the count would then wait for one that isn't coming.
                if (ad)
                    ad->Expect();
                onFinished();
            },
            [ad, onClosedEarly] {
                if (ad)
                    ad->Expect();
                onClosedEarly();
            });
    }
    void Dismiss() override { panel->Dismiss(); }

    // The ad whose Show was called last, handed over to the next Present. A plain pointer is
    // enough because RandomAdsClient keeps the ads it made in a list of its own.
    std::atomic<CountedAd*> showing{nullptr};

private:
    std::shared_ptr<services::DemoAdPanel> panel;
};

void CountedAd::Show(RewardCallback onReward) {
    // An ad that fails to show gets no panel whose end could announce the outcome, so the failure
    // is counted here; the failed-to-show handler settles it.
    if (behaviour == DemoAdBehaviour::failToShow)
        Expect();
    // Must be set before the inner Show, which leads to Present, where the pointer is read.
    presenter.showing = this;
    inner->Show(std::move(onReward));
}

// Offers the game one ads client while holding three demo clients, one per behaviour, and sends
// each load to the one chosen by next. They share one presenter, and everything they owe is added
// up in one pending count.
class RandomAdsClient final : public services::AdsClient {
public:
    explicit RandomAdsClient(std::shared_ptr<services::DemoAdPanel> panel)
        : presenter(std::make_shared<CountingPresenter>(std::move(panel))) {
        // The order matters: LoadRewardedAd uses the behaviour's enum value as the index into
        // clients.
        for (DemoAdBehaviour behaviour :
             {DemoAdBehaviour::alwaysFill, DemoAdBehaviour::neverFill, DemoAdBehaviour::failToShow})
            clients.push_back(std::make_unique<services::DemoAdsClient>(
                services::DemoAdSettings{
                    .behaviour = behaviour, .initializeDelay = 0ms, .loadDelay = 0ms, .countdownSeconds = 2},
                presenter));
    }
    ~RandomAdsClient() override { clients.clear(); } // their threads stop before the ads go

    void Initialize(InitializedCallback onInitialized) override {
        // Counted before the call, since the callback comes on another thread and may finish
        // before Initialize returns.
        ++pending;
        clients[0]->Initialize([this, onInitialized] {
            onInitialized();
            --pending;
        });
    }
    void LoadRewardedAd(const std::string& unitId, const services::AdRequest& request,
                        LoadCallback onLoaded) override {
        ++pending;
        // Read once, so the client that loads the ad and the wrapper around it agree on the
        // behaviour even if the player changes next meanwhile.
        DemoAdBehaviour behaviour = next;
        clients[static_cast<size_t>(behaviour)]->LoadRewardedAd(
            unitId, request,
            [this, behaviour, onLoaded](std::shared_ptr<services::RewardedAd> ad,
                                        std::optional<services::AdError> error) {
                if (ad) {
                    auto counted = std::make_shared<CountedAd>(ad, behaviour, pending, *presenter);
                    // The lock covers the list alone and is released at the end of this block,
                    // before onLoaded runs the game's code.
                    std::lock_guard lock(mutex);
                    made.push_back(counted); // alive as long as the client: its handlers point at it
                    ad = counted;
                }
                onLoaded(ad, error);
                // Lowered after onLoaded has returned, so the player's next frame starts with the
                // game already told about the ad or the error.
                --pending;
            });
    }

    // Until the demo network's thread has nothing left that it owes the game.
    void Settle() const {
        // Polls until the count is zero. It must be called from the test's thread: a callback
        // waiting here would hold up its own decrement and never finish.
        while (pending > 0)
            std::this_thread::sleep_for(50us);
    }

    // Applies to ads loaded from now on; an ad already loaded keeps the behaviour it was made
    // with.
    std::atomic<DemoAdBehaviour> next{DemoAdBehaviour::alwaysFill};

private:
    std::atomic<int> pending{0};
    std::shared_ptr<CountingPresenter> presenter;
    std::mutex mutex;
    std::vector<std::shared_ptr<CountedAd>> made;
    std::vector<std::unique_ptr<services::DemoAdsClient>> clients;
};

// ---- What a player can tap --------------------------------------------------------------------

engine::GameObject* NearestButton(engine::GameObject* object) {
    // Starts at the object itself, then climbs. A hit usually lands on a label or picture inside a
    // button, and this finds the button it belongs to; null in gives null out.
    for (; object; object = object->Parent())
        if (object->GetComponent<engine::Button>())
            return object;
    return nullptr;
}

void CollectButtons(engine::GameObject& root, engine::GameObject& object,
                    std::vector<engine::GameObject*>& found) {
    // An inactive object hides its whole subtree, so its children aren't visited either.
    if (!object.IsActiveSelf())
        return;
    if (object.GetComponent<engine::Button>()) {
        // Hit-tests the button's centre from the scene's root, so whatever is drawn over it
        // counts. A key under an open dialog is hit as the dialog and left out, while a hit on the
        // key's own label leads back to the key.
        engine::GameObject* hit = engine::Input::HitTest(root, object.GetWorldRect().Center());
        if (NearestButton(hit) == &object)
            found.push_back(&object);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i)
        CollectButtons(root, *object.Child(i), found);
}

// ---- The player -------------------------------------------------------------------------------

class Player {
public:
    Player(GameHarness& h, RandomAdsClient& ads, unsigned seed) : h(h), ads(ads), random(seed) {}

    // One frame, the demo network's callbacks under way delivered first; the ends of terms and the
    // helps' effects are followed frame by frame.
    void Frame(int ms = 16) {
        // Delivers what earlier frames started before this one runs, and the second Settle below
        // does the same for what this frame starts. The checks that follow then read a state that
        // no callback is changing.
        ads.Settle();
        // Read before the frame, so the difference afterwards is the number of terms won in this
        // single frame.
        int wonBefore = PlayerPrefsUtils::GetTermsWonCount();
        h.Frame(ms);
        ads.Settle();
        FollowTermEnds(wonBefore);
        FollowHelps();
    }
    // Frames of uneven length, as on a busy device.
    void Wait(int ms) {
        // Frames last 16 to 55 ms and the last is cut to what is left: of 50 ms, a first frame of
        // 40 leaves one of 10. A failure ends the wait early, keeping the state close to the
        // fault.
        for (int waited = 0; waited < ms && !Faulty();) {
            int frame = std::min(ms - waited, static_cast<int>(16 + random() % 40));
            Frame(frame);
            waited += frame;
        }
    }
    // Presses and releases at the centre, the point CollectButtons tested, and then runs one frame
    // with its checks.
    void TapObject(engine::GameObject* object) {
        engine::Vec2 centre = object->GetWorldRect().Center();
        h.Engine().GetInput().PointerDown(centre);
        h.Engine().GetInput().PointerUp(centre);
        Frame();
    }

    // One random action; returns what it was.
    std::string Act() {
        testsupport::GameProbe& game = h.Game();
        // About one action in twenty draws a new behaviour, so stretches of ads that fill
        // alternate with stretches that don't. The cast relies on the three behaviours having the
        // values 0 to 2.
        if (random() % 20 == 0)
            ads.next = static_cast<DemoAdBehaviour>(random() % 3);
        std::vector<engine::GameObject*> buttons;
        CollectButtons(h.Scene().Root(), h.Scene().Root(), buttons);
        std::vector<engine::GameObject*> keys, others;
        for (engine::GameObject* button : buttons)
            (button->Parent() == &h.Get("KeyboardGridGO") ? keys : others).push_back(button);

        // One roll decides the kind of action. With keys and hidden letters present, 0-11 waits,
        // 12-65 taps a hidden letter, 66-79 taps any key and 80-99 taps something other than a
        // key.
        int roll = static_cast<int>(random() % 100);
        if (roll < 12 || buttons.empty()) {
            // Long enough, now and then, for the advertisement's countdown to run out.
            int ms = static_cast<int>(16 + random() % (roll < 3 ? 2600 : 900));
            Wait(ms);
            ++waits;
            return "wait " + std::to_string(ms) + " ms";
        }
        engine::GameObject* target = nullptr;
        if (!keys.empty() && roll < 80) {
            // Mostly the term's own letters, so terms are won as well as lost.
            auto hidden = testsupport::HiddenLetters(game);
            if (!hidden.empty() && roll < 66) {
                std::u16string letter = hidden[random() % hidden.size()];
                for (engine::GameObject* key : keys)
                    if (key->GetComponentInChildren<engine::Text>()->text == letter)
                        target = key;
            }
            // Reached when the roll asked for any key, when nothing is hidden, or when the chosen
            // letter has no key that can be tapped now.
            if (!target)
                target = keys[random() % keys.size()];
        } else {
            // A grid of items (achievements, categories, languages) counts as one choice, so the
            // player leaves long lists as often as the rest.
            auto& from = others.empty() ? keys : others;
            std::map<engine::GameObject*, std::vector<engine::GameObject*>> byParent;
            for (engine::GameObject* button : from)
                byParent[button->Parent()].push_back(button);
            // Lists the parents in the order the buttons were found. Walking the map instead would
            // follow pointer values, which differ between runs, and the same seed would then
            // choose other buttons. With thirty tiles under one parent and a close button under
            // another, each parent has a chance of one half.
            std::vector<engine::GameObject*> parents;
            for (engine::GameObject* button : from)
                if (std::find(parents.begin(), parents.end(), button->Parent()) == parents.end())
                    parents.push_back(button->Parent());
            auto& group = byParent[parents[random() % parents.size()]];
            target = group[random() % group.size()];
        }
        // Named and counted before the tap, because the tap's frame may change or remove the
        // object.
        std::string what = "tap " + testsupport::PathOf(*target);
        if (target->Parent() == &h.Get("KeyboardGridGO"))
            what += " " + engine::ToUtf8(target->GetComponentInChildren<engine::Text>()->text);
        // Keys are counted together under their grid's path, other buttons under their own.
        ++taps[testsupport::PathOf(target->Parent() == &h.Get("KeyboardGridGO") ? *target->Parent()
                                                                                : *target)];
        TapObject(target);
        return what;
    }

    // ---- The rules checked after each action ----

    void Before() {
        // Takes the snapshot that CheckCharges compares with, so it has to run right before Act.
        // Holding the term by shared pointer keeps its address from being reused by a new term.
        testsupport::GameProbe& game = h.Game();
        inPlayBefore = game.IsTermInPlay();
        balanceBefore = PlayerPrefsUtils::GetNumberOfTokens();
        termBefore = game.theTerm;
        // The order is fixed: 0 is the extra letter, 1 the switched term, 2 the extra life.
        flagsBefore = {game.extraLetterIsUsedForThisTerm, game.switchedTermIsUsedForThisGame,
                       game.extraLifeIsUsedForThisTerm};
        errorsBefore = game.errorsCount;
        hiddenBefore = testsupport::HiddenLetters(game);
    }

    void CheckCharges(const std::string& where) {
        testsupport::GameProbe& game = h.Game();
        int balance = PlayerPrefsUtils::GetNumberOfTokens();
        // The letter and life flags belong to a term, so they can be compared only while the term
        // is the same. The switch flag belongs to the game, and a switch replaces the term by its
        // nature, so it is read without this condition.
        bool sameTerm = game.theTerm == termBefore;
        std::vector<TokenHelp> charged;
        if (sameTerm && !flagsBefore[0] && game.extraLetterIsUsedForThisTerm)
            charged.push_back(TokenHelp::extraLetter);
        if (!flagsBefore[1] && game.switchedTermIsUsedForThisGame)
            charged.push_back(TokenHelp::switchTerm);
        if (sameTerm && !flagsBefore[2] && game.extraLifeIsUsedForThisTerm)
            charged.push_back(TokenHelp::extraLife);
        if (charged.empty()) {
            // Without a help the balance may rise, but it must not fall.
            EXPECT_GE(balance, balanceBefore) << where << ": tokens taken with no help used";
            return;
        }
        for (TokenHelp type : charged) {
            ++helpsUsed[static_cast<int>(type)];
            EXPECT_TRUE(inPlayBefore) << where << ": a help charged while no term was in play";
            EXPECT_GE(balanceBefore, h.Game().GetNumberOfTokensByHelpType(type))
                << where << ": a help charged without the tokens";
            if (type == TokenHelp::switchTerm) {
                EXPECT_NE(game.theTerm, termBefore) << where << ": the switch drew no new term";
                EXPECT_EQ(game.errorsCount, 0) << where;
            } else {
                // Checked in the frame its wait ends: presses come before timers there, so none can hide it.
                int64_t due = h.Engine().NowMicros() + 500'000;
                // The letter expected is the first one hidden before the tap; with none hidden it
                // stays empty, which FollowHelps accepts as revealed.
                effects.push_back({type, termBefore, due, hiddenBefore.empty() ? u"" : hiddenBefore[0],
                                   errorsBefore, where});
            }
        }
        // The exact price is checked only for a single help with no term won in the same action,
        // as otherwise the balance may have moved for another reason too.
        if (charged.size() == 1 && PlayerPrefsUtils::GetTermsWonCount() == wonAtAction) {
            EXPECT_EQ(balance, balanceBefore - h.Game().GetNumberOfTokensByHelpType(charged[0])) << where;
        }
    }

    // Compares the live game, the saved preferences and the drawn screen after an action. The
    // first failed ASSERT leaves this method, and the test's loop then stops through Faulty.
    void CheckInvariants(const std::string& where) {
        testsupport::GameProbe& game = h.Game();
        int limit = PlayerPrefsUtils::GetErrorsLimit();
        ASSERT_GE(game.errorsCount, 0) << where;
        ASSERT_LE(game.errorsCount, limit) << where;
        int balance = PlayerPrefsUtils::GetNumberOfTokens();
        ASSERT_GE(balance, 0) << where;
        auto* tokens = h.Get("TokenButtonGO").FindChild("Text")->GetComponentInChildren<engine::Text>();
        ASSERT_EQ(engine::ToUtf8(tokens->text), std::to_string(balance)) << where << ": tokens counter";
        ASSERT_EQ(PlayerPrefsUtils::GetPointsCount(), game.pointsCount) << where;
        ASSERT_EQ(PlayerPrefsUtils::GetErrorsCount(), game.errorsCount) << where;
        ASSERT_EQ(PlayerPrefsUtils::IsExtraLetterIsUsedForThisTerm(), game.extraLetterIsUsedForThisTerm)
            << where;
        ASSERT_EQ(PlayerPrefsUtils::IsSwitchedTermIsUsedForThisGame(), game.switchedTermIsUsedForThisGame)
            << where;
        ASSERT_EQ(PlayerPrefsUtils::IsExtraLifeIsUsedForThisTerm(), game.extraLifeIsUsedForThisTerm) << where;

        // The points row: a win mark per point.
        int marks = 0;
        engine::GameObject* pointsGrid = h.Get("BackgroundGO").Find("Points/Grid");
        // The marks are numbered from 1. Without a points grid the sum stays 0, which agrees only
        // with a game that has no points.
        for (int j = 1; pointsGrid && j <= Constants::guessesNeededForTheWin; ++j)
            if (auto* win = pointsGrid->Find("Point" + std::to_string(j) + "/Win"))
                marks += win->IsActiveSelf() ? 1 : 0;
        ASSERT_EQ(marks, game.pointsCount) << where << ": points row";
        // The errors row: a marker per allowed error, the used ones marked.
        engine::GameObject* errorsGrid = &h.Get("BackgroundGO/Errors/Grid");
        ASSERT_EQ(static_cast<int>(errorsGrid->ChildCount()), limit) << where << ": errors row";
        int used = 0;
        for (size_t i = 0; i < errorsGrid->ChildCount(); ++i)
            used += errorsGrid->Child(i)->FindChild("Used")->IsActiveSelf() ? 1 : 0;
        ASSERT_EQ(used, game.errorsCount) << where << ": errors row";

        if (!game.theTerm)
            return;
        ASSERT_TRUE(testsupport::SavedTermAgrees(game)) << where;
        auto cells = game.theTerm->GetLetters();
        ASSERT_EQ(h.Get("TermGridGO").ChildCount(), cells.size()) << where;
        for (size_t i = 0; i < cells.size(); ++i) {
            std::u16string value = cells[i].GetValue();
            // Placeholders and special signs aren't guessed, so their text isn't compared. They
            // still have a cell in the grid, which keeps the index the same on both sides.
            if (Term::IsPlaceholderSign(value) || Term::IsSpecialTermSign(value))
                continue;
            auto* text =
                h.Get("TermGridGO").Child(i)->FindChild("Text")->GetComponentInChildren<engine::Text>();
            ASSERT_EQ(text->text, cells[i].IsGuessed() ? value : u"") << where << " cell " << i;
        }
        // A fresh keyboard of the same language receives the saved state, so its used marks come
        // from the preferences and can be compared key by key with the live keyboard and the drawn
        // one.
        Keyboard keys(GameVC::keyboard->GetLanguage());
        PlayerPrefsUtils::SetCurrentTermKeyboardLetters(keys);
        auto shown = GameVC::keyboard->GetLetters();
        ASSERT_EQ(h.Get("KeyboardGridGO").ChildCount(), shown.size()) << where;
        for (size_t i = 0; i < shown.size(); ++i) {
            ASSERT_EQ(keys.GetLetters()[i].IsUsed(), shown[i].IsUsed()) << where << " key " << i;
            auto* text = h.Get("KeyboardGridGO").Child(i)->GetComponentInChildren<engine::Text>();
            ASSERT_EQ(text->text, shown[i].GetValue()) << where << " key " << i;
            // Checked both ways: a used key must have alpha 38, and an unused one must not.
            ASSERT_EQ(text->color.a == 38, shown[i].IsUsed()) << where << " key " << i << " drawn faded";
        }
    }

    // Also true after a failed EXPECT, and it stays true for the rest of the test.
    bool Faulty() const { return ::testing::Test::HasFailure(); }

    // Set by the test's loop before Act, so CheckCharges can tell whether the action won a term.
    int wonAtAction = 0;
    int waits = 0;
    std::string recent;
    std::map<std::string, int> taps;
    std::array<int, 4> helpsUsed{};
    std::set<const Term*> seen;
    std::vector<std::shared_ptr<Term>> won, lost; // kept alive, so an address names one term

private:
    // A letter or life already charged whose effect is still to be checked. A switch needs no such
    // record, as its new term is there at once.
    struct Effect {
        TokenHelp type;
        std::shared_ptr<Term> term;
        int64_t due;
        std::u16string letter; // the extra letter expected
        int errors;            // before the extra life
        std::string where;
    };

    static bool Holds(const std::vector<std::shared_ptr<Term>>& terms, const std::shared_ptr<Term>& term) {
        return std::find(terms.begin(), terms.end(), term) != terms.end();
    }

    void FollowTermEnds(int wonBefore) {
        testsupport::GameProbe& game = h.Game();
        // The term after the frame, so a counted win has to be seen while the won term is still
        // the current one.
        const std::shared_ptr<Term>& term = game.theTerm;
        if (term)
            seen.insert(term.get());
        int newlyWon = PlayerPrefsUtils::GetTermsWonCount() - wonBefore;
        if (newlyWon != 0) {
            EXPECT_EQ(newlyWon, 1) << "terms won in one frame";
            EXPECT_TRUE(term && term->IsGuessed()) << "a term counted as won that is not guessed";
            if (term) {
                EXPECT_FALSE(Holds(won, term)) << "a term won twice: " << engine::ToUtf8(term->GetText());
                EXPECT_FALSE(Holds(lost, term)) << "a lost term won: " << engine::ToUtf8(term->GetText());
                won.push_back(term);
            }
        }
        if (!term)
            return;
        bool atLimit = game.errorsCount == PlayerPrefsUtils::GetErrorsLimit();
        // The errors stay at the limit for as long as the lost term is shown, so it is recorded in
        // the first such frame and skipped in later ones.
        if (atLimit && !Holds(lost, term)) {
            EXPECT_FALSE(Holds(won, term)) << "a won term lost: " << engine::ToUtf8(term->GetText());
            lost.push_back(term);
        }
        // A recorded loss is final: if the limit were 6, the same term seen later with 5 errors
        // would fail here.
        if (!atLimit && Holds(lost, term))
            ADD_FAILURE() << "a lost term back in play: " << engine::ToUtf8(term->GetText());
        // A won term may stay on screen for many frames; being in the won list keeps it from being
        // reported again.
        if (term->IsGuessed() && newlyWon == 0 && !Holds(won, term))
            ADD_FAILURE() << "a term guessed without being counted: " << engine::ToUtf8(term->GetText());
    }

    void FollowHelps() {
        testsupport::GameProbe& game = h.Game();
        for (auto it = effects.begin(); it != effects.end();) {
            // An effect not yet due stays for a later frame. Only this branch advances the
            // iterator itself; the other path gets the next one from erase.
            if (h.Engine().NowMicros() < it->due) {
                ++it;
                continue;
            }
            // Replaced during the wait: the help is spent on a term that is gone.
            if (game.theTerm == it->term) {
                if (it->type == TokenHelp::extraLetter) {
                    bool revealed = it->letter.empty();
                    // One guessed cell holding the letter is enough.
                    for (const TermLetter& cell : it->term->GetLetters())
                        revealed = revealed || (cell.GetValue() == it->letter && cell.IsGuessed());
                    EXPECT_TRUE(revealed) << it->where << ": the extra letter revealed nothing";
                } else {
                    // Exactly one error fewer than before the tap: 3 errors must have become 2.
                    EXPECT_EQ(game.errorsCount, it->errors - 1)
                        << it->where << ": the extra life gave none; in play " << game.IsTermInPlay()
                        << " guessed " << game.theTerm->IsGuessed() << " running on its term "
                        << game.HelpsRunningOn(it->term) << " recent " << recent;
                }
                // The last help to end on the term in play opens the keys again, unless the term is
                // still being revealed: then the reveal's end opens them.
                bool othersRunning = std::any_of(effects.begin(), effects.end(), [&](const Effect& other) {
                    return &other != &*it && other.term == it->term;
                });
                EXPECT_TRUE(othersRunning || game.keyboardClicksAllowed || !game.IsTermInPlay() ||
                            !game.TermSettled())
                    << it->where << ": keys still closed after the helps";
            }
            it = effects.erase(it);
        }
    }

    GameHarness& h;
    RandomAdsClient& ads;
    std::mt19937 random;
    bool inPlayBefore = false;
    int balanceBefore = 0;
    std::shared_ptr<Term> termBefore;
    std::array<bool, 3> flagsBefore{};
    int errorsBefore = 0;
    std::vector<std::u16string> hiddenBefore;
    std::vector<Effect> effects;
};

TEST(WholeGamePlayer, EveryButtonAtRandomKeepsTheGameConsistent) {
    // The same seed drives the term draw and the player, and the trace adds it to a failure
    // message so the run can be repeated.
    const std::uint32_t seed = testsupport::SeedTermDraw(20270517);
    SCOPED_TRACE("replay with ZOBRINEL_TEST_SEED=" + std::to_string(seed));
    GameHarness h;
    RandomAdsClient* ads = nullptr;
    // Runs during Launch, before the game starts, to put the random client in place. The game
    // takes ownership of the client, so ads is a borrowed pointer, and the client and the game
    // share one panel.
    h.beforeStart = [&](testsupport::GameProbe& game) {
        auto panel = std::make_shared<services::DemoAdPanel>(h.Engine());
        auto client = std::make_unique<RandomAdsClient>(panel);
        ads = client.get();
        game.UseAdsClient(std::move(client), panel);
    };
    // With one term already counted as played, this isn't taken for a first launch, where the
    // welcome panel would stand before the game.
    PlayerPrefsUtils::IncrementTermsPlayedCount();
    // Enough to buy helps from the start; the player earns the rest.
    PlayerPrefsUtils::IncrementTokensCount(200);
    h.Launch();
    ASSERT_NE(ads, nullptr);
    Player player(h, *ads, seed);
    const int actions = 5000;
    // Read after the launch, so the term counted by hand above is left out of the total printed at
    // the end.
    int startTerms = PlayerPrefsUtils::GetTermsPlayedCount();
    std::string last;
    for (int action = 0; action < actions; ++action) {
        // The order is required: the snapshot and the win count come first, then the action, then
        // the charges measured against them.
        player.Before();
        player.wonAtAction = PlayerPrefsUtils::GetTermsWonCount();
        std::string what = player.Act();
        std::string where = "action " + std::to_string(action) + " (" + what + ", after " + last + ")";
        player.CheckCharges(where);
        player.CheckInvariants(where);
        if (player.Faulty())
            return;
        last = what;
        // Keeps about the last 600 characters, plus the new action, for failure messages. With 700
        // characters held and an action of 10, the joined 713 are cut from position 100, leaving
        // 613.
        player.recent = (player.recent + " | " + what)
                            .substr(std::max<int>(0, static_cast<int>(player.recent.size()) - 600));
    }
    int termsPlayed = PlayerPrefsUtils::GetTermsPlayedCount() - startTerms;
    std::printf(
        "actions: %d (waits %d), terms played: %d (seen %zu), won: %zu, lost: %zu, games won: %d, "
        "helps: letter %d, switch %d, life %d, tokens %d\n",
        actions, player.waits, termsPlayed, player.seen.size(), player.won.size(), player.lost.size(),
        PlayerPrefsUtils::GetGamesWonCount(), player.helpsUsed[static_cast<int>(TokenHelp::extraLetter)],
        player.helpsUsed[static_cast<int>(TokenHelp::switchTerm)],
        player.helpsUsed[static_cast<int>(TokenHelp::extraLife)], PlayerPrefsUtils::GetNumberOfTokens());
    for (const auto& [path, count] : player.taps)
        std::printf("  %5d  %s\n", count, path.c_str());
    // A run without a win or without a loss would never have tried the rules for that end of a
    // term, so it doesn't count as a pass.
    EXPECT_GT(player.won.size(), 0u);
    EXPECT_GT(player.lost.size(), 0u);
}

} // namespace

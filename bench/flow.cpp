// The game's own hot paths: one key press, and a frame of the term transition.

#include "BenchStore.h"
#include "engine/Core/Engine.h"
#include "engine/UI/Text.h"
#include "game/Controllers/Game/GameVC.h"
#include "game/Model/Keyboard.h"
#include "game/Model/Term.h"
#include "support/GameProbe.h"

#include <benchmark/benchmark.h>
#include <optional>
#include <sqlite3.h>
#include <stdexcept>
#include <string_view>

namespace {

// The real controller on the real scene at 1920 x 1080, past its first frame, with a term of four
// rows (48 cells) in play.
struct Game {
    BenchStore store;
    engine::Engine engine{ZOBRINEL_SOURCE_ASSETS};
    std::optional<testsupport::GameProbe> game;

    Game() {
        engine.SetScreen(1920, 1080);
        engine.GetScene().Load(engine.GetResources().Root() / "Scenes/Game.json", engine.GetResources());
        PlayerPrefsUtils::IncrementTermsPlayedCount();
        auto controller = std::make_unique<GameVC>(engine);
        game.emplace(*controller);
        engine.Attach(std::move(controller));
        engine.Tick(0.016);
        NewFourRowTerm();
    }

    void NewFourRowTerm() {
        game->theTerm = std::make_shared<Term>(TermCategory::proverb,
                                               u"A bird in the hand is worth two in the bush", u"");
        GameVC::keyboard->ResetLetters();
        game->pointsCount = 1; // no reveal delay
        game->RefreshTermUI(true);
        game->RefreshKeyboardUI();
        for (int i = 0; i < 200; ++i)
            engine.Tick(0.016);
    }

    // The key of the next of three misses, on a fresh term once they are used: the term stays in play.
    KeyboardLetter& NextMiss() {
        static constexpr std::u16string_view misses = u"ZQX";
        if (missed == misses.size()) {
            NewFourRowTerm();
            game->errorsCount = 0;
            missed = 0;
        }
        const std::u16string_view letter = misses.substr(missed++, 1);
        for (KeyboardLetter& key : GameVC::keyboard->GetLetters())
            if (key.GetValue() == letter)
                return key;
        throw std::runtime_error("no key for a miss");
    }
    size_t missed = 0;
};

// Tap to saved state, rebuilt keyboard and grid: the letter's cells found, the key used, both saved.
void KeyPress(benchmark::State& state) {
    Game g;
    for (auto _ : state) {
        state.PauseTiming();
        KeyboardLetter& key = g.NextMiss();
        state.ResumeTiming();
        g.game->keyboardClicksAllowed = false;
        g.game->OnClickedLetter(key);
    }
}
BENCHMARK(KeyPress);

// The frame of a key press while another program holds the store's write lock for longer than the
// press: what the window loses to a store it cannot have.
void KeyPressFrameWhileTheStoreIsHeldElsewhere(benchmark::State& state) {
    Game g;
    sqlite3* other = nullptr;
    if (sqlite3_open(PlayerPrefsUtils::GetStore()->File().c_str(), &other) != SQLITE_OK ||
        sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        state.SkipWithError("cannot hold the store");
        sqlite3_close(other);
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        KeyboardLetter& key = g.NextMiss();
        state.ResumeTiming();
        g.game->OnClickedLetter(key);
        g.engine.Tick(0.016);
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}
BENCHMARK(KeyPressFrameWhileTheStoreIsHeldElsewhere)->Unit(benchmark::kMillisecond)->Iterations(6);

// One frame while the 48 cells shrink away.
void TransitionFrame(benchmark::State& state) {
    Game g;
    int frames = 0;
    for (auto _ : state) {
        if (frames == 0) {
            state.PauseTiming();
            g.NewFourRowTerm();
            engine::GameObject* grid = g.engine.GetScene().Find("TermGridGO");
            for (size_t i = 0; i < grid->ChildCount(); ++i)
                g.engine.GetTweens().ScaleTo(*grid->Child(i), {0, 0},
                                             {.time = 0.5f, .delay = 0.03f * static_cast<float>(i + 1)});
            state.ResumeTiming();
        }
        g.engine.Tick(0.016);
        frames = (frames + 1) % 60;
    }
}
BENCHMARK(TransitionFrame);

} // namespace

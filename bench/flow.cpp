// The game's own hot paths: one key press, and a frame of the term transition.

#include "BenchStore.h"
#include "engine/Core/Engine.h"
#include "engine/UI/Text.h"
#include "game/Controllers/Game/GameVC.h"
#include "support/GameProbe.h"

#include <benchmark/benchmark.h>
#include <optional>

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
                                               u"An apple a day keeps the doctor away every day", u"");
        GameVC::keyboard->ResetLetters();
        game->pointsCount = 1; // no reveal delay
        game->RefreshTermUI(true);
        game->RefreshKeyboardUI();
        for (int i = 0; i < 200; ++i)
            engine.Tick(0.016);
    }
};

// Tap to saved state, rebuilt keyboard and grid: the letter's cells found, the key used, both saved.
void KeyPress(benchmark::State& state) {
    Game g;
    const std::u16string letters = u"ZQXJ"; // misses: the term stays in play
    size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (next == letters.size() || g.game->errorsCount >= 3) {
            g.NewFourRowTerm();
            g.game->errorsCount = 0;
            next = 0;
        }
        KeyboardLetter* key = nullptr;
        for (KeyboardLetter& k : GameVC::keyboard->GetLetters())
            if (k.GetValue() == letters.substr(next, 1))
                key = &k;
        ++next;
        state.ResumeTiming();
        g.game->keyboardClicksAllowed = false;
        g.game->OnClickedLetter(*key);
    }
}
BENCHMARK(KeyPress);

// One frame while the 48 cells shrink away.
void TransitionFrame(benchmark::State& state) {
    Game g;
    int frames = 0;
    for (auto _ : state) {
        if (frames == 0) {
            state.PauseTiming();
            g.NewFourRowTerm();
            for (size_t i = 0; i < g.game->TermGridGO->ChildCount(); ++i)
                g.engine.GetTweens().ScaleTo(*g.game->TermGridGO->Child(i), {0, 0},
                                             {.time = 0.5f, .delay = 0.03f * static_cast<float>(i + 1)});
            state.ResumeTiming();
        }
        g.engine.Tick(0.016);
        frames = (frames + 1) % 60;
    }
}
BENCHMARK(TransitionFrame);

} // namespace

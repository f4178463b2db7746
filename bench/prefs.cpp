#include "BenchStore.h"
#include "game/Model/Keyboard.h"
#include "game/Model/Term.h"
#include "game/PlayerPrefsUtils.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <optional>
#include <string>
#include <vector>

// What the saved state costs on the real store: one key press, and the rebuild at start-up.
namespace {

// Four rows, 48 cells: the largest term the game plays.
Term LargeTerm() {
    return Term(TermCategory::proverb, u"A bird in the hand is worth two in the bush", u"");
}

void KeyPress(benchmark::State& state) {
    BenchStore store;
    Term term = LargeTerm();
    Keyboard keyboard(Language::german);
    size_t i = 0;
    for (auto _ : state) {
        term.GetLetters()[i % term.GetLetters().size()].SetAsGuessed();
        keyboard.GetLetters()[i % keyboard.GetLetters().size()].SetAsUsed();
        PlayerPrefsUtils::SaveCurrentTermKeyboardLetters(keyboard);
        PlayerPrefsUtils::SaveCurrentTermGuessedLetters(term);
        ++i;
    }
}
BENCHMARK(KeyPress);

// The writes of one miss (keys, cells, errors, points), each committed on its own (0) or all in one
// step (1), as the game now saves them.
void MissWrites(benchmark::State& state) {
    BenchStore store;
    Term term = LargeTerm();
    Keyboard keyboard(Language::german);
    const bool together = state.range(0) == 1;
    int i = 0;
    for (auto _ : state) {
        std::optional<PlayerPrefsUtils::Step> step;
        if (together)
            step.emplace(PlayerPrefsUtils::GetStore());
        keyboard.GetLetters()[static_cast<size_t>(i) % keyboard.GetLetters().size()].SetAsUsed();
        PlayerPrefsUtils::SaveCurrentTermKeyboardLetters(keyboard);
        PlayerPrefsUtils::SaveCurrentTermGuessedLetters(term);
        PlayerPrefsUtils::SetErrorsCount(i % 4);
        PlayerPrefsUtils::SetPointsCount(i % 10);
        ++i;
    }
}
BENCHMARK(MissWrites)
    ->ArgName("together")
    ->Arg(0)
    ->Arg(1)
    ->ComputeStatistics("min",
                        [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max",
                        [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });

void GetCurrentTerm(benchmark::State& state) {
    BenchStore store;
    Term term = LargeTerm();
    for (size_t i = 0; i < term.GetLetters().size(); i += 3)
        term.GetLetters()[i].SetAsGuessed();
    PlayerPrefsUtils::SaveCurrentTerm(term);
    for (auto _ : state) {
        Term rebuilt = PlayerPrefsUtils::GetCurrentTerm();
        benchmark::DoNotOptimize(rebuilt);
    }
}
BENCHMARK(GetCurrentTerm);

} // namespace

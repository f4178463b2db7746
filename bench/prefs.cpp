#include "BenchStore.h"
#include "game/PlayerPrefsUtils.h"

#include <benchmark/benchmark.h>
#include <string>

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

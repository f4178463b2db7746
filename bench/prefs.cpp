#include "engine/Store/KeyValueStore.h"
#include "game/PlayerPrefsUtils.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

// What the saved state costs on the real store: one key press, and the rebuild at start-up.
namespace {

class BenchStore {
public:
    BenchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zobrinel-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        dir = pattern;
        store = std::make_unique<engine::KeyValueStore>(dir / engine::KeyValueStore::fileName);
        PlayerPrefsUtils::SetStore(store.get());
    }
    ~BenchStore() {
        PlayerPrefsUtils::SetStore(nullptr);
        store.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

private:
    std::filesystem::path dir;
    std::unique_ptr<engine::KeyValueStore> store;
};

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

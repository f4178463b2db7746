#include "BenchStore.h"
#include "game/DB/DB.h"
#include "game/Model/LanguagesAndCategories.h"

#include <benchmark/benchmark.h>
#include <vector>

// What drawing the next term costs, with the latest list full so every try is tested against it.
namespace {

void FillLatestTerms() {
    for (const Term& term :
         TermsDB::GetTermsByLanguage(Language::english, std::vector{TermCategory::proverb}))
        if (PlayerPrefsUtils::GetLatestTerms().size() <
            static_cast<size_t>(PlayerPrefsUtils::numberOfLatestTermsToTrack))
            PlayerPrefsUtils::AddTermToLatest(term);
}

void Draw(benchmark::State& state, const std::vector<TermCategory>& used) {
    BenchStore store;
    PlayerPrefsUtils::SetLanguage(Language::english);
    FillLatestTerms();
    TermsDB::SeedRandomGenerator(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(TermsDB::GetRandomTerm(Language::english, used));
}

// The 21 categories that are not held back: 1,083 terms.
void EnglishFirstTerm(benchmark::State& state) {
    Draw(state, {});
}
BENCHMARK(EnglishFirstTerm)->Unit(benchmark::kMicrosecond);

// Every category but adjectives and idioms used (81 candidates): the draw falls back to all 26
// English lists, 1,228 terms.
void EnglishFallbackToAllCategories(benchmark::State& state) {
    std::vector<TermCategory> used;
    for (TermCategory category : LanguagesAndCategories::GetAllCategories())
        if (category != TermCategory::adjective && category != TermCategory::idiom)
            used.push_back(category);
    Draw(state, used);
}
BENCHMARK(EnglishFallbackToAllCategories)->Unit(benchmark::kMicrosecond);

// Building the whole English catalogue, the floor under both draws.
void EnglishCatalogue(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(TermsDB::GetTermsByLanguage(Language::english, std::nullopt));
}
BENCHMARK(EnglishCatalogue)->Unit(benchmark::kMicrosecond);

} // namespace

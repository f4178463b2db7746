#include "game/Model/Term.h"

#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

namespace {

// ---- One term

void BuildOneFourRowTerm(benchmark::State& state) {
    const std::u16string text = u"A journey of a thousand miles begins with step"; // 46 characters, 4 rows
    for (auto _ : state) {
        Term term(TermCategory::proverb, text, u"");
        benchmark::DoNotOptimize(term);
    }
}
BENCHMARK(BuildOneFourRowTerm);

// ---- A whole catalogue

struct Entry {
    TermCategory category;
    std::u16string text;
    std::u16string details;
};

// Stands in for the English catalogue: 1,228 terms over 26 lists, texts of one to several words
// (5 to about 46 characters) and a line of details on half of them.
std::vector<Entry> SyntheticCatalogue() {
    static const std::u16string words[] = {u"the",   u"piece",  u"of",        u"cake",  u"rock",   u"&",
                                           u"roll",  u"don’t",  u"butterfly", u"stone", u"river",  u"under",
                                           u"a",     u"silver", u"lining,",   u"moon",  u"golden", u"heart",
                                           u"night", u"london", u"king",      u"queen", u"(live)", u"every"};
    std::mt19937 random(1228);
    std::uniform_int_distribution<int> wordCount(1, 8);
    std::vector<Entry> entries;
    for (int i = 0; i < 1228; ++i) {
        std::u16string text;
        for (int n = wordCount(random); n > 0; --n)
            text += (text.empty() ? u"" : u" ") + words[random() % std::size(words)];
        entries.push_back({static_cast<TermCategory>(i % 26), text, i % 2 ? u"(1999)" : u""});
    }
    return entries;
}

void BuildWholeCatalogue(benchmark::State& state) {
    const std::vector<Entry> entries = SyntheticCatalogue();
    for (auto _ : state) {
        std::vector<Term> terms;
        terms.reserve(entries.size());
        for (const Entry& entry : entries)
            terms.emplace_back(entry.category, entry.text, entry.details);
        benchmark::DoNotOptimize(terms.data());
    }
    state.counters["terms"] = static_cast<double>(entries.size());
}
BENCHMARK(BuildWholeCatalogue)->Unit(benchmark::kMicrosecond);

} // namespace

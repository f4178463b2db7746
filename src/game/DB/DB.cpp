#include "game/DB/DB.h"

#include "engine/Log.h"
#include "game/Model/EnumNames.h"
#include "game/Model/LanguagesAndCategories.h"
#include "game/PlayerPrefsUtils.h"

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <unordered_set>
#include <utility>

namespace {

constexpr size_t minNumberOfCandidateTerms = 150;
constexpr size_t minNumberOfUsedCategoriesForLateCategories = 3;

// Seeded once per process; every try draws from the same sequence, so tries stay independent.
std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

std::vector<Term> GetLanguageTerms(Language language, TermCategory category) {
    switch (language) {
    case Language::serbian:
        return TermsDB::GetSerbianTerms(category);
    case Language::filipino:
        return TermsDB::GetFilipinoTerms(category);
    case Language::german:
        return TermsDB::GetGermanTerms(category);
    case Language::english:
        break;
    }
    return TermsDB::GetEnglishTerms(category);
}

void Append(std::vector<Term>& pool, std::vector<Term>&& list) {
    pool.insert(pool.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
}

std::vector<Term> Concatenate(std::vector<std::vector<Term>>& lists) {
    size_t total = 0;
    for (const std::vector<Term>& list : lists)
        total += list.size();
    std::vector<Term> pool;
    pool.reserve(total);
    for (std::vector<Term>& list : lists)
        Append(pool, std::move(list));
    return pool;
}

bool Contains(const std::vector<TermCategory>& categories, TermCategory category) {
    return std::find(categories.begin(), categories.end(), category) != categories.end();
}

} // namespace

// ---- The random choice

void TermsDB::SeedRandomGenerator(std::uint32_t seed) {
    Generator().seed(seed);
}

Term TermsDB::GetRandomTerm(Language language, const std::vector<TermCategory>& categoriesUsedInGame) {
    const std::vector<std::u16string> excluded = PlayerPrefsUtils::GetExcludedCategories();
    const bool lateCategoriesOpen = categoriesUsedInGame.size() >= minNumberOfUsedCategoriesForLateCategories;

    // One list per allowed category, in category order. The candidates' lists are built first and
    // kept, so falling back to the allowed pool builds only the lists that were left out.
    std::vector<TermCategory> allowed;
    std::vector<bool> isCandidate;
    std::vector<std::vector<Term>> lists;
    size_t candidateTerms = 0;
    for (TermCategory category : LanguagesAndCategories::GetAllCategories()) {
        if (PlayerPrefsUtils::IsExcludedCategory(category, &excluded))
            continue;
        const bool candidate = !Contains(categoriesUsedInGame, category) &&
                               (lateCategoriesOpen || !ShouldUseOnlyAfterSecondTerm(category, language));
        allowed.push_back(category);
        isCandidate.push_back(candidate);
        lists.push_back(candidate ? GetLanguageTerms(language, category) : std::vector<Term>());
        candidateTerms += lists.back().size();
    }
    if (candidateTerms < minNumberOfCandidateTerms)
        for (size_t i = 0; i < allowed.size(); ++i)
            if (!isCandidate[i])
                lists[i] = GetLanguageTerms(language, allowed[i]);
    std::vector<Term> pool = Concatenate(lists);

    const std::vector<std::u16string> latestList = PlayerPrefsUtils::GetLatestTerms();
    const std::unordered_set<std::u16string> latest(latestList.begin(), latestList.end());
    bool testLatest = pool.size() >= static_cast<size_t>(PlayerPrefsUtils::numberOfLatestTermsToTrack);
    const auto drawable = [&](const Term& term) {
        return term.IsValidTerm() && !(testLatest && latest.contains(term.GetText()));
    };
    // Every category excluded, or a latest list (written by another version, or while another
    // language was saved) that covers the whole pool: the tries would never end.
    if (std::none_of(pool.begin(), pool.end(), drawable)) {
        engine::Log("No term left to draw for " + std::string(EnumName(language)) +
                    " under the excluded categories and the latest terms; drawing from all its categories");
        pool = GetTermsByLanguage(language, std::nullopt);
        testLatest = false;
    }

    size_t index = 0;
    do {
        std::uniform_int_distribution<size_t> distribution(0, pool.size() - 1);
        index = distribution(Generator());
    } while (!drawable(pool[index]));
    Term term = std::move(pool[index]);
    PlayerPrefsUtils::AddTermToLatest(term);
    return term;
}

bool TermsDB::ShouldUseOnlyAfterSecondTerm(TermCategory category, Language language) {
    switch (language) {
    case Language::serbian:
        return category == TermCategory::writer || category == TermCategory::dog;
    case Language::filipino:
        return category == TermCategory::writer;
    case Language::german:
        return false;
    case Language::english:
        break;
    }
    return category == TermCategory::capitalUS || category == TermCategory::dog ||
           category == TermCategory::car || category == TermCategory::eventSport ||
           category == TermCategory::eventMusic;
}

// ---- Catalogue queries

std::vector<Term> TermsDB::GetTermsByLanguage(Language language,
                                              const std::optional<std::vector<TermCategory>>& categories) {
    std::vector<std::vector<Term>> lists;
    for (TermCategory category : categories ? *categories : LanguagesAndCategories::GetAllCategories())
        lists.push_back(GetLanguageTerms(language, category));
    return Concatenate(lists);
}

// ---- Dispatchers

std::vector<Term> TermsDB::GetEnglishTerms(TermCategory category) {
    switch (category) {
    case TermCategory::adjective:
        return GetEnglishAdjectives(category);
    case TermCategory::idiom:
        return GetEnglishIdioms(category);
    case TermCategory::proverb:
        return GetEnglishProverbs(category);
    case TermCategory::quote:
        return GetEnglishQuotes(category);
    case TermCategory::tvHost:
        return GetEnglishTVHosts(category);
    case TermCategory::movie:
        return GetEnglishMovies(category);
    case TermCategory::series:
        return GetEnglishSeries(category);
    case TermCategory::actor:
        return GetEnglishActors(category);
    case TermCategory::actress:
        return GetEnglishActresses(category);
    case TermCategory::fictionalCharacter:
        return GetEnglishFictionalCharacters(category);
    case TermCategory::song:
        return GetEnglishSongs(category);
    case TermCategory::singerMale:
        return GetEnglishMaleSingers(category);
    case TermCategory::singerFemale:
        return GetEnglishFemaleSingers(category);
    case TermCategory::band:
        return GetEnglishBands(category);
    case TermCategory::book:
        return GetEnglishBooks(category);
    case TermCategory::writer:
        return GetEnglishWriters(category);
    case TermCategory::artist:
        return GetEnglishArtists(category);
    case TermCategory::fashionBrand:
        return GetEnglishFashionBrands(category);
    case TermCategory::athlete:
        return GetEnglishAthletes(category);
    case TermCategory::coach:
        return GetEnglishCoaches(category);
    case TermCategory::capitalUS:
        return GetEnglishCapitalsUS(category);
    case TermCategory::landmark:
        return GetEnglishLandmarks(category);
    case TermCategory::dog:
        return GetEnglishDogs(category);
    case TermCategory::car:
        return GetEnglishCars(category);
    case TermCategory::eventSport:
        return GetEnglishSportEvents(category);
    case TermCategory::eventMusic:
        return GetEnglishMusicEvents(category);
    default:
        return {};
    }
}

std::vector<Term> TermsDB::GetSerbianTerms(TermCategory category) {
    switch (category) {
    case TermCategory::idiom:
        return GetSerbianIdioms(category);
    case TermCategory::proverb:
        return GetSerbianProverbs(category);
    case TermCategory::quote:
        return GetSerbianQuotes(category);
    case TermCategory::tvHost:
        return GetSerbianTVHosts(category);
    case TermCategory::movie:
        return GetSerbianMovies(category);
    case TermCategory::series:
        return GetSerbianSeries(category);
    case TermCategory::actor:
        return GetSerbianActors(category);
    case TermCategory::actress:
        return GetSerbianActresses(category);
    case TermCategory::song:
        return GetSerbianSongs(category);
    case TermCategory::singerMale:
        return GetSerbianMaleSingers(category);
    case TermCategory::singerFemale:
        return GetSerbianFemaleSingers(category);
    case TermCategory::band:
        return GetSerbianBands(category);
    case TermCategory::book:
        return GetSerbianBooks(category);
    case TermCategory::writer:
        return GetSerbianWriters(category);
    case TermCategory::artist:
        return GetSerbianArtists(category);
    case TermCategory::athlete:
        return GetSerbianAthletes(category);
    case TermCategory::coach:
        return GetSerbianCoaches(category);
    case TermCategory::capitalEU:
        return GetSerbianCapitalsEU(category);
    case TermCategory::geography:
        return GetSerbianGeography(category);
    case TermCategory::dog:
        return GetSerbianDogs(category);
    case TermCategory::eventHistorical:
        return GetSerbianHistoricalEvents(category);
    default:
        return {};
    }
}

std::vector<Term> TermsDB::GetGermanTerms(TermCategory category) {
    switch (category) {
    case TermCategory::movie:
        return GetGermanMovies(category);
    case TermCategory::actor:
        return GetGermanActors(category);
    case TermCategory::actress:
        return GetGermanActresses(category);
    case TermCategory::song:
        return GetGermanSongs(category);
    case TermCategory::singerMale:
        return GetGermanMaleSingers(category);
    case TermCategory::singerFemale:
        return GetGermanFemaleSingers(category);
    case TermCategory::capitalEU:
        return GetGermanCapitalsEU(category);
    default:
        return {};
    }
}

std::vector<Term> TermsDB::GetFilipinoTerms(TermCategory category) {
    switch (category) {
    case TermCategory::idiom:
        return GetFilipinoIdioms(category);
    case TermCategory::movie:
        return GetFilipinoMovies(category);
    case TermCategory::actor:
        return GetFilipinoActors(category);
    case TermCategory::actress:
        return GetFilipinoActresses(category);
    case TermCategory::song:
        return GetFilipinoSongs(category);
    case TermCategory::singerMale:
        return GetFilipinoMaleSingers(category);
    case TermCategory::singerFemale:
        return GetFilipinoFemaleSingers(category);
    case TermCategory::writer:
        return GetFilipinoWriters(category);
    case TermCategory::athlete:
        return GetFilipinoAthletes(category);
    case TermCategory::capitalWorld:
        return GetFilipinoCapitalsWorld(category);
    case TermCategory::landmark:
        return GetFilipinoLandmarks(category);
    default:
        return {};
    }
}

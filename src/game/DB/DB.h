#pragma once

#include "game/Model/Language.h"
#include "game/Model/Term.h"
#include "game/Model/TermCategory.h"

#include <cstdint>
#include <optional>
#include <vector>

// The built-in catalogue and the random choice of terms. Static only: no state, no cache; every
// query builds new terms.
struct TermsDB {
    // The random choice (DB.cpp).
    static Term GetRandomTerm(Language language, const std::vector<TermCategory>& categoriesUsedInGame);
    static bool ShouldUseOnlyAfterSecondTerm(TermCategory category, Language language);
    // The generator is seeded once from the device; tests seed it to repeat a sequence of draws.
    static void SeedRandomGenerator(std::uint32_t seed);
    // The categories the player can still play in `language`: not excluded and not empty there.
    static std::vector<TermCategory> GetNotExcludedAndNotEmptyCategories(Language language);
    // `categories` std::nullopt stands for all categories.
    static std::vector<Term> GetTermsByLanguage(Language language,
                                                const std::optional<std::vector<TermCategory>>& categories);
    static std::vector<Term> GetEnglishTerms(TermCategory category);
    static std::vector<Term> GetSerbianTerms(TermCategory category);
    static std::vector<Term> GetGermanTerms(TermCategory category);
    static std::vector<Term> GetFilipinoTerms(TermCategory category);

    // English lists, one file each under DB/English/.
    static std::vector<Term> GetEnglishAdjectives(TermCategory category);
    static std::vector<Term> GetEnglishIdioms(TermCategory category);
    static std::vector<Term> GetEnglishProverbs(TermCategory category);
    static std::vector<Term> GetEnglishQuotes(TermCategory category);
    static std::vector<Term> GetEnglishTVHosts(TermCategory category);
    static std::vector<Term> GetEnglishMovies(TermCategory category);
    static std::vector<Term> GetEnglishSeries(TermCategory category);
    static std::vector<Term> GetEnglishActors(TermCategory category);
    static std::vector<Term> GetEnglishActresses(TermCategory category);
    static std::vector<Term> GetEnglishFictionalCharacters(TermCategory category);
    static std::vector<Term> GetEnglishSongs(TermCategory category);
    static std::vector<Term> GetEnglishMaleSingers(TermCategory category);
    static std::vector<Term> GetEnglishFemaleSingers(TermCategory category);
    static std::vector<Term> GetEnglishBands(TermCategory category);
    static std::vector<Term> GetEnglishBooks(TermCategory category);
    static std::vector<Term> GetEnglishWriters(TermCategory category);
    static std::vector<Term> GetEnglishArtists(TermCategory category);
    static std::vector<Term> GetEnglishFashionBrands(TermCategory category);
    static std::vector<Term> GetEnglishAthletes(TermCategory category);
    static std::vector<Term> GetEnglishCoaches(TermCategory category);
    static std::vector<Term> GetEnglishCapitalsUS(TermCategory category);
    static std::vector<Term> GetEnglishLandmarks(TermCategory category);
    static std::vector<Term> GetEnglishDogs(TermCategory category);
    static std::vector<Term> GetEnglishCars(TermCategory category);
    static std::vector<Term> GetEnglishSportEvents(TermCategory category);
    static std::vector<Term> GetEnglishMusicEvents(TermCategory category);

    // Serbian lists, one file each under DB/Serbian/.
    static std::vector<Term> GetSerbianIdioms(TermCategory category);
    static std::vector<Term> GetSerbianProverbs(TermCategory category);
    static std::vector<Term> GetSerbianQuotes(TermCategory category);
    static std::vector<Term> GetSerbianTVHosts(TermCategory category);
    static std::vector<Term> GetSerbianMovies(TermCategory category);
    static std::vector<Term> GetSerbianSeries(TermCategory category);
    static std::vector<Term> GetSerbianActors(TermCategory category);
    static std::vector<Term> GetSerbianActresses(TermCategory category);
    static std::vector<Term> GetSerbianSongs(TermCategory category);
    static std::vector<Term> GetSerbianMaleSingers(TermCategory category);
    static std::vector<Term> GetSerbianFemaleSingers(TermCategory category);
    static std::vector<Term> GetSerbianBands(TermCategory category);
    static std::vector<Term> GetSerbianBooks(TermCategory category);
    static std::vector<Term> GetSerbianWriters(TermCategory category);
    static std::vector<Term> GetSerbianArtists(TermCategory category);
    static std::vector<Term> GetSerbianAthletes(TermCategory category);
    static std::vector<Term> GetSerbianCoaches(TermCategory category);
    static std::vector<Term> GetSerbianCapitalsEU(TermCategory category);
    static std::vector<Term> GetSerbianGeography(TermCategory category);
    static std::vector<Term> GetSerbianDogs(TermCategory category);
    static std::vector<Term> GetSerbianHistoricalEvents(TermCategory category);

    // German lists, one file each under DB/German/.
    static std::vector<Term> GetGermanMovies(TermCategory category);
    static std::vector<Term> GetGermanActors(TermCategory category);
    static std::vector<Term> GetGermanActresses(TermCategory category);
    static std::vector<Term> GetGermanSongs(TermCategory category);
    static std::vector<Term> GetGermanMaleSingers(TermCategory category);
    static std::vector<Term> GetGermanFemaleSingers(TermCategory category);
    static std::vector<Term> GetGermanCapitalsEU(TermCategory category);

    // Filipino lists, one file each under DB/Filipino/.
    static std::vector<Term> GetFilipinoIdioms(TermCategory category);
    static std::vector<Term> GetFilipinoMovies(TermCategory category);
    static std::vector<Term> GetFilipinoActors(TermCategory category);
    static std::vector<Term> GetFilipinoActresses(TermCategory category);
    static std::vector<Term> GetFilipinoSongs(TermCategory category);
    static std::vector<Term> GetFilipinoMaleSingers(TermCategory category);
    static std::vector<Term> GetFilipinoFemaleSingers(TermCategory category);
    static std::vector<Term> GetFilipinoWriters(TermCategory category);
    static std::vector<Term> GetFilipinoAthletes(TermCategory category);
    static std::vector<Term> GetFilipinoCapitalsWorld(TermCategory category);
    static std::vector<Term> GetFilipinoLandmarks(TermCategory category);
};

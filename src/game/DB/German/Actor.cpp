#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kActors[] = {
    {u"Til Schweiger", u""},
    {u"Moritz Bleibtreu", u""},
    {u"Daniel Brühl", u""},
    {u"Christoph Waltz", u""},
    {u"Bruno Ganz", u""},
    {u"Klaus Kinski", u""},
    {u"Matthias Schweighöfer", u""},
    {u"Elyas M’Barek", u""},
    {u"Jürgen Vogel", u""},
    {u"Heinz Rühmann", u""},
    {u"Gert Fröbe", u""},
    {u"Götz George", u""},
    {u"Horst Tappert", u""},
    {u"Mario Adorf", u""},
    {u"Ulrich Mühe", u""},
    {u"August Diehl", u""},
    {u"Tom Schilling", u""},
    {u"Sebastian Koch", u""},
    {u"Heiner Lauterbach", u""},
    {u"Uwe Ochsenknecht", u""},
    {u"Michael Bully Herbig", u""},
    {u"Florian David Fitz", u""},
    {u"Benno Fürmann", u""},
    {u"Jan Josef Liefers", u""},
    {u"Axel Prahl", u""},
    {u"Manfred Krug", u""},
    {u"Dieter Hallervorden", u""},
    {u"Jürgen Prochnow", u""},
    {u"Curd Jürgens", u""},
    {u"Karlheinz Böhm", u""},
    {u"Hardy Krüger", u""},
    {u"Maximilian Schell", u""},
    {u"Christoph Maria Herbst", u""},
    {u"Lars Eidinger", u""},
    {u"Armin Rohde", u""},
};
static_assert(std::size(kActors) == 35);

} // namespace

std::vector<Term> TermsDB::GetGermanActors(TermCategory category) {
    return BuildTerms(category, kActors);
}

#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kMaleSingers[] = {
    {u"Herbert Grönemeyer", u""},
    {u"Udo Lindenberg", u""},
    {u"Udo Jürgens", u""},
    {u"Peter Maffay", u""},
    {u"Falco", u""},
    {u"Xavier Naidoo", u""},
    {u"Roland Kaiser", u""},
    {u"Wolfgang Petry", u""},
    {u"Matthias Reim", u""},
    {u"Howard Carpendale", u""},
    {u"Reinhard Mey", u""},
    {u"Roy Black", u""},
    {u"Heino", u""},
    {u"Peter Alexander", u""},
    {u"Freddy Quinn", u""},
    {u"Jürgen Drews", u""},
    {u"Andreas Gabalier", u""},
    {u"Mark Forster", u""},
    {u"Tim Bendzko", u""},
    {u"Andreas Bourani", u""},
    {u"Max Giesinger", u""},
    {u"Rio Reiser", u""},
    {u"Florian Silbereisen", u""},
    {u"Johannes Oerding", u""},
};
static_assert(std::size(kMaleSingers) == 24);

} // namespace

std::vector<Term> TermsDB::GetGermanMaleSingers(TermCategory category) {
    return BuildTerms(category, kMaleSingers);
}

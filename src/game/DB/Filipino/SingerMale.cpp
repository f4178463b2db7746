#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kMaleSingers[] = {
    {u"Gary Valenciano", u""}, {u"Martin Nievera", u""}, {u"Ogie Alcasid", u""}, {u"Freddie Aguilar", u""},
    {u"Basil Valdez", u""},    {u"Jose Mari Chan", u""}, {u"Rey Valera", u""},   {u"Erik Santos", u""},
    {u"Jed Madela", u""},      {u"Ely Buendia", u""},    {u"Arthur Nery", u""},
};
static_assert(std::size(kMaleSingers) == 11);

} // namespace

std::vector<Term> TermsDB::GetFilipinoMaleSingers(TermCategory category) {
    return BuildTerms(category, kMaleSingers);
}

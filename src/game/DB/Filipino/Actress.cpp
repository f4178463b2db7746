#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kActresses[] = {
    {u"Nora Aunor", u""},
    {u"Vilma Santos", u""},
    {u"Sharon Cuneta", u""},
    {u"Maricel Soriano", u""},
    {u"Hilda Koronel", u""},
    {u"Lorna Tolentino", u""},
    {u"Dawn Zulueta", u""},
    {u"Claudine Barretto", u""},
    {u"Judy Ann Santos", u""},
    {u"Anne Curtis", u""},
    {u"Bea Alonzo", u""},
    {u"Marian Rivera", u""},
    {u"Angel Locsin", u""},
    {u"Kathryn Bernardo", u""},
    {u"Liza Soberano", u""},
    {u"Nadine Lustre", u""},
    {u"Angelica Panganiban", u""},
    {u"Jodi Sta. Maria", u""},
    {u"Lovi Poe", u""},
    {u"Gloria Romero", u""},
    {u"Susan Roces", u""},
    {u"Cherie Gil", u""},
    {u"Jaclyn Jose", u""},
    {u"Eugene Domingo", u""},
    {u"Charo Santos", u""},
    {u"Kim Chiu", u""},
    {u"Heart Evangelista", u""},
};
static_assert(std::size(kActresses) == 27);

} // namespace

std::vector<Term> TermsDB::GetFilipinoActresses(TermCategory category) {
    return BuildTerms(category, kActresses);
}

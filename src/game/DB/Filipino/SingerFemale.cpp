#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kFemaleSingers[] = {
    {u"Regine Velasquez", u""},
    {u"Sarah Geronimo", u""},
    {u"Lea Salonga", u""},
    {u"Pilita Corrales", u""},
    {u"Kuh Ledesma", u""},
    {u"Zsa Zsa Padilla", u""},
    {u"Jaya", u""},
    {u"Yeng Constantino", u""},
    {u"Moira Dela Torre", u""},
    {u"Kyla", u""},
    {u"Angeline Quinto", u""},
    {u"Morissette Amon", u""},
    {u"Jessa Zaragoza", u""},
    {u"Imelda Papin", u""},
    {u"Celeste Legaspi", u""},
    {u"Lani Misalucha", u""},
    {u"Aiza Seguerra", u""},
};
static_assert(std::size(kFemaleSingers) == 17);

} // namespace

std::vector<Term> TermsDB::GetFilipinoFemaleSingers(TermCategory category) {
    return BuildTerms(category, kFemaleSingers);
}

#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kCapitalsWorld[] = {
    {u"Pilipinas / Maynila", u""},
    {u"Hapon / Tokyo", u""},
    {u"Tsina / Beijing", u""},
    {u"Timog Korea / Seoul", u""},
    {u"Hilagang Korea / Pyongyang", u""},
    {u"Taylandiya / Bangkok", u""},
    {u"Biyetnam / Hanoi", u""},
    {u"Indonesya / Jakarta", u""},
    {u"Malaysia / Kuala Lumpur", u""},
    {u"Indiya / Bagong Delhi", u""},
    {u"Espanya / Madrid", u""},
    {u"Pransiya / Paris", u""},
    {u"Alemanya / Berlin", u""},
    {u"Italya / Roma", u""},
    {u"Gresya / Atenas", u""},
    {u"Rusya / Moscow", u""},
    {u"Portugal / Lisboa", u""},
    {u"Nagkakaisang Kaharian / Londres", u""},
    {u"Estados Unidos / Washington", u""},
    {u"Kanada / Ottawa", u""},
    {u"Mehiko / Lungsod ng Mehiko", u""},
    {u"Brasil / Brasilia", u""},
    {u"Arhentina / Buenos Aires", u""},
    {u"Ehipto / Cairo", u""},
    {u"Australya / Canberra", u""},
    {u"Bagong Selanda / Wellington", u""},
};
static_assert(std::size(kCapitalsWorld) == 26);

} // namespace

std::vector<Term> TermsDB::GetFilipinoCapitalsWorld(TermCategory category) {
    return BuildTerms(category, kCapitalsWorld);
}

#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kFemaleSingers[] = {
    {u"Helene Fischer", u""},
    {u"Nena", u""},
    {u"Nicole", u""},
    {u"Sarah Connor", u""},
    {u"Andrea Berg", u""},
    {u"Lena", u""},
    {u"Vicky Leandros", u""},
    {u"Marianne Rosenberg", u""},
    {u"Nina Hagen", u""},
    {u"Ute Lemper", u""},
    {u"Juliane Werding", u""},
    {u"Katja Ebstein", u""},
    {u"Michelle", u""},
    {u"Beatrice Egli", u""},
    {u"Vanessa Mai", u""},
    {u"Yvonne Catterfeld", u""},
    {u"Christina Stürmer", u""},
    {u"Jeanette Biedermann", u""},
    {u"Stefanie Heinzmann", u""},
    {u"Annett Louisan", u""},
    {u"Lale Andersen", u""},
    {u"Gitte Haenning", u""},
    {u"Kerstin Ott", u""},
    {u"Joy Fleming", u""},
    {u"Stefanie Kloß", u""},
};
static_assert(std::size(kFemaleSingers) == 25);

} // namespace

std::vector<Term> TermsDB::GetGermanFemaleSingers(TermCategory category) {
    return BuildTerms(category, kFemaleSingers);
}

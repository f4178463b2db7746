#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kIdioms[] = {
    {u"Balat sibuyas", u""},
    {u"Butas ang bulsa", u""},
    {u"Kabiyak ng dibdib", u""},
    {u"Ilaw ng tahanan", u""},
    {u"Haligi ng tahanan", u""},
    {u"Bukas-palad", u""},
    {u"Mababaw ang luha", u""},
    {u"Makapal ang mukha", u""},
    {u"Itaga sa bato", u""},
    {u"Nagbibilang ng poste", u""},
    {u"Nagsusunog ng kilay", u""},
    {u"Pagputi ng uwak", u""},
    {u"Kapit sa patalim", u""},
    {u"Utak talangka", u""},
    {u"Taingang kawali", u""},
    {u"Matigas ang ulo", u""},
    {u"Ningas-kugon", u""},
    {u"Bahag ang buntot", u""},
    {u"Isang kahig, isang tuka", u""},
    {u"Hindi makabasag pinggan", u""},
    {u"Magdilang anghel", u""},
    {u"Mainit ang ulo", u""},
    {u"Lumagay sa tahimik", u""},
    {u"Pusong bato", u""},
    {u"Buto't balat", u""},
    {u"May gatas pa sa labi", u""},
    {u"Nagmumurang kamatis", u""},
    {u"Bantay salakay", u""},
    {u"Maikli ang pisi", u""},
};
static_assert(std::size(kIdioms) == 29);

} // namespace

std::vector<Term> TermsDB::GetFilipinoIdioms(TermCategory category) {
    return BuildTerms(category, kIdioms);
}

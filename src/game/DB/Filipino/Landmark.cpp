#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kLandmarks[] = {
    {u"Bulkang Mayon", u""},
    {u"Chocolate Hills", u""},
    {u"Intramuros", u""},
    {u"Banaue Rice Terraces", u""},
    {u"Fort Santiago", u""},
    {u"Luneta Park", u""},
    {u"Simbahan ng Paoay", u""},
    {u"Bulkang Taal", u""},
    {u"Puerto Princesa Underground River", u""},
    {u"Tubbataha Reef", u""},
    {u"Calle Crisologo", u""},
    {u"Bundok Apo", u""},
    {u"Krus ni Magallanes", u""},
    {u"Tulay ng San Juanico", u""},
    {u"Simbahan ng Barasoain", u""},
    {u"Corregidor", u""},
};
static_assert(std::size(kLandmarks) == 16);

} // namespace

std::vector<Term> TermsDB::GetFilipinoLandmarks(TermCategory category) {
    return BuildTerms(category, kLandmarks);
}

#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kCoaches[] = {
    {u"Alex Ferguson", u"Scottish football coach"},  {u"Jose Mourinho", u"Portuguese football coach"},
    {u"Pep Guardiola", u"Spanish football coach"},   {u"Arsene Wenger", u"French football coach"},
    {u"Vince Lombardi", u"American football coach"}, {u"Bill Belichick", u"American football coach"},
    {u"Phil Jackson", u"American basketball coach"},
};
static_assert(std::size(kCoaches) == 7);

} // namespace

std::vector<Term> TermsDB::GetEnglishCoaches(TermCategory category) {
    return BuildTerms(category, kCoaches);
}

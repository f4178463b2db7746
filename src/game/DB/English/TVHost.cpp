#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kTVHosts[] = {
    {u"Oprah Winfrey", u""},   {u"Ellen DeGeneres", u""}, {u"Jimmy Fallon", u""},
    {u"David Letterman", u""}, {u"Johnny Carson", u""},   {u"Jimmy Kimmel", u""},
};
static_assert(std::size(kTVHosts) == 6);

} // namespace

std::vector<Term> TermsDB::GetEnglishTVHosts(TermCategory category) {
    return BuildTerms(category, kTVHosts);
}

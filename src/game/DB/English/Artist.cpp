#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kArtists[] = {
    {u"Vincent van Gogh", u"Dutch painter (1853–1890)"},
    {u"Leonardo da Vinci", u"Italian painter and inventor (1452–1519)"},
    {u"Pablo Picasso", u"Spanish painter and sculptor (1881–1973)"},
    {u"Michelangelo", u"Italian sculptor and painter (1475–1564)"},
    {u"Claude Monet", u"French impressionist painter (1840–1926)"},
    {u"Rembrandt", u"Dutch painter and etcher (1606–1669)"},
    {u"Salvador Dali", u"Spanish surrealist painter (1904–1989)"},
    {u"Frida Kahlo", u"Mexican painter (1907–1954)"},
    {u"Andy Warhol", u"American pop artist (1928–1987)"},
    {u"Jackson Pollock", u"American abstract painter (1912–1956)"},
};
static_assert(std::size(kArtists) == 10);

} // namespace

std::vector<Term> TermsDB::GetEnglishArtists(TermCategory category) {
    return BuildTerms(category, kArtists);
}

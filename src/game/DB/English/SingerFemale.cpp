#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kFemaleSingers[] = {
    {u"Madonna", u""},
    {u"Whitney Houston", u""},
    {u"Mariah Carey", u""},
    {u"Celine Dion", u""},
    {u"Beyonce", u""},
    {u"Rihanna", u""},
    {u"Adele", u""},
    {u"Taylor Swift", u""},
    {u"Lady Gaga", u""},
    {u"Britney Spears", u""},
    {u"Christina Aguilera", u""},
    {u"Aretha Franklin", u""},
    {u"Tina Turner", u""},
    {u"Dolly Parton", u""},
    {u"Janet Jackson", u""},
    {u"Katy Perry", u""},
    {u"Ariana Grande", u""},
    {u"Billie Eilish", u""},
    {u"Amy Winehouse", u""},
    {u"Alicia Keys", u""},
    {u"Shakira", u""},
    {u"Kylie Minogue", u""},
    {u"Dua Lipa", u""},
    {u"Ella Fitzgerald", u""},
    {u"Billie Holiday", u""},
    {u"Diana Ross", u""},
    {u"Kelly Clarkson", u""},
    {u"Avril Lavigne", u""},
    {u"Nina Simone", u""},
    {u"Stevie Nicks", u""},
    {u"Joni Mitchell", u""},
    {u"Alanis Morissette", u""},
    {u"Annie Lennox", u""},
};
static_assert(std::size(kFemaleSingers) == 33);

} // namespace

std::vector<Term> TermsDB::GetEnglishFemaleSingers(TermCategory category) {
    return BuildTerms(category, kFemaleSingers);
}

#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kSeries[] = {
    {u"Friends", u""},
    {u"Seinfeld", u""},
    {u"The Simpsons", u""},
    {u"Breaking Bad", u""},
    {u"Game of Thrones", u""},
    {u"The Sopranos", u""},
    {u"The Wire", u""},
    {u"Mad Men", u""},
    {u"Lost", u""},
    {u"The Office", u""},
    {u"Stranger Things", u""},
    {u"The Big Bang Theory", u""},
    {u"How I Met Your Mother", u""},
    {u"Grey's Anatomy", u""},
    {u"Desperate Housewives", u""},
    {u"Twin Peaks", u""},
    {u"The X-Files", u""},
    {u"Star Trek", u""},
    {u"Cheers", u""},
    {u"Frasier", u""},
    {u"The Crown", u""},
    {u"Downton Abbey", u""},
    {u"Succession", u""},
    {u"Squid Game", u""},
    {u"Modern Family", u""},
    {u"Parks and Recreation", u""},
    {u"Arrested Development", u""},
    {u"The Fresh Prince of Bel-Air", u""},
    {u"Family Guy", u""},
    {u"South Park", u""},
    {u"Brooklyn Nine-Nine", u""},
    {u"Black Mirror", u""},
    {u"Prison Break", u""},
    {u"Better Call Saul", u""},
    {u"The Golden Girls", u""},
    {u"I Love Lucy", u""},
    {u"The Twilight Zone", u""},
    {u"Gilmore Girls", u""},
    {u"Law & Order", u""},
    {u"The West Wing", u""},
    {u"Peaky Blinders", u""},
    {u"True Detective", u""},
    {u"The Good Place", u""},
    {u"Schitt's Creek", u""},
};
static_assert(std::size(kSeries) == 44);

} // namespace

std::vector<Term> TermsDB::GetEnglishSeries(TermCategory category) {
    return BuildTerms(category, kSeries);
}

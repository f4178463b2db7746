#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kMusicEvents[] = {
    {u"Woodstock", u"A music festival held on a dairy farm in Bethel, New York, in August 1969. Nearly half "
                   u"a million people came."},
    {u"Live Aid", u"Benefit concerts held in London and Philadelphia on 13 July 1985 to raise money for "
                  u"famine relief in Ethiopia."},
    {u"Glastonbury Festival", u"A festival of contemporary music and performing arts held on a farm in "
                              u"Somerset, England, since 1970."},
    {u"Coachella", u"An annual music and arts festival held in the desert at Indio, California."},
    {u"Eurovision Song Contest",
     u"An international song competition between countries, mostly European, held every year since 1956."},
    {u"Grammy Awards",
     u"The annual awards of the Recording Academy, honouring achievement in music since 1959."},
    {u"Lollapalooza",
     u"A music festival founded in 1991 as a touring show and held in Chicago's Grant Park since 2005."},
    {u"Monterey Pop Festival", u"A music festival held in Monterey, California, in June 1967, where Jimi "
                               u"Hendrix set his guitar on fire."},
    {u"Isle of Wight Festival", u"A music festival on the Isle of Wight, England, remembered for its huge "
                                u"1970 edition with Jimi Hendrix."},
    {u"Newport Folk Festival", u"A folk music festival in Newport, Rhode Island, where Bob Dylan famously "
                               u"played an electric set in 1965."},
    {u"Montreux Jazz Festival",
     u"A music festival held every July on the shore of Lake Geneva in Montreux, Switzerland, since 1967."},
    {u"Rock in Rio", u"A music festival first held in Rio de Janeiro in January 1985, now also staged in "
                     u"Lisbon and other cities."},
};
static_assert(std::size(kMusicEvents) == 12);

} // namespace

std::vector<Term> TermsDB::GetEnglishMusicEvents(TermCategory category) {
    return BuildTerms(category, kMusicEvents);
}

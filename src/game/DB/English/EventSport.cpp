#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kSportEvents[] = {
    {u"Olympic Games", u"The world's foremost multi-sport competition, with Summer and Winter Games each "
                       u"held every four years."},
    {u"FIFA World Cup",
     u"The world championship of men's national football teams, first played in Uruguay in 1930."},
    {u"Super Bowl", u"The annual championship game of the National Football League, first played in 1967."},
    {u"Wimbledon", u"The oldest tennis tournament in the world, played on grass in London since 1877."},
    {u"Tour de France", u"An annual multi-stage bicycle race, held mainly in France since 1903."},
    {u"Kentucky Derby", u"A horse race for three-year-old thoroughbreds at Churchill Downs in Louisville, "
                        u"first run in 1875 and usually held in May."},
    {u"Monaco Grand Prix", u"A Formula One race run through the streets of Monte Carlo, first held in 1929."},
    {u"Boston Marathon", u"The world's oldest annual marathon, first run in 1897 and usually held in April."},
    {u"The Masters",
     u"One of golf's four major championships, played at Augusta National in Georgia, usually in April."},
    {u"Ryder Cup",
     u"A golf competition between teams from Europe and the United States, usually held every two years."},
    {u"Stanley Cup Final",
     u"The championship series of the National Hockey League. The winning team lifts the Stanley Cup."},
    {u"NBA Finals", u"The best-of-seven championship series of the National Basketball Association."},
    {u"World Series", u"The annual championship series of Major League Baseball, first played in 1903."},
    {u"Rugby World Cup", u"The world championship of men's rugby union, held every four years since 1987."},
    {u"UEFA Champions League",
     u"Europe's top club football competition, known as the European Cup until 1992."},
    {u"Grand National",
     u"A steeplechase run at Aintree Racecourse near Liverpool, usually in April, first held in 1839."},
    {u"The Ashes", u"A Test cricket series between England and Australia, named after a mock obituary of "
                   u"English cricket in 1882."},
    {u"America's Cup",
     u"The oldest trophy in international sailing, first won by the schooner America in 1851."},
};
static_assert(std::size(kSportEvents) == 18);

} // namespace

std::vector<Term> TermsDB::GetEnglishSportEvents(TermCategory category) {
    return BuildTerms(category, kSportEvents);
}

#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kBands[] = {
    {u"The Beatles", u""},     {u"The Rolling Stones", u""},
    {u"Queen", u""},           {u"Led Zeppelin", u""},
    {u"Pink Floyd", u""},      {u"ABBA", u""},
    {u"The Beach Boys", u""},  {u"Nirvana", u""},
    {u"Metallica", u""},       {u"Guns N' Roses", u""},
    {u"Coldplay", u""},        {u"Radiohead", u""},
    {u"Oasis", u""},           {u"The Who", u""},
    {u"The Doors", u""},       {u"Aerosmith", u""},
    {u"Fleetwood Mac", u""},   {u"Red Hot Chili Peppers", u""},
    {u"Green Day", u""},       {u"Linkin Park", u""},
    {u"The Police", u""},      {u"Dire Straits", u""},
    {u"Depeche Mode", u""},    {u"Duran Duran", u""},
    {u"Backstreet Boys", u""}, {u"Spice Girls", u""},
    {u"One Direction", u""},   {u"Imagine Dragons", u""},
    {u"Black Sabbath", u""},   {u"Iron Maiden", u""},
    {u"Def Leppard", u""},     {u"The Clash", u""},
    {u"Sex Pistols", u""},     {u"Arctic Monkeys", u""},
    {u"Foo Fighters", u""},    {u"Pearl Jam", u""},
};
static_assert(std::size(kBands) == 36);

} // namespace

std::vector<Term> TermsDB::GetEnglishBands(TermCategory category) {
    return BuildTerms(category, kBands);
}

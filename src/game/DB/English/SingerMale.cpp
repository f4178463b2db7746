#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kMaleSingers[] = {
    {u"Elvis Presley", u""},     {u"Frank Sinatra", u""},   {u"Michael Jackson", u""},
    {u"Elton John", u""},        {u"Freddie Mercury", u""}, {u"David Bowie", u""},
    {u"Bruce Springsteen", u""}, {u"Bob Dylan", u""},       {u"Johnny Cash", u""},
    {u"Ray Charles", u""},       {u"Stevie Wonder", u""},   {u"Prince", u""},
    {u"Ed Sheeran", u""},        {u"Justin Bieber", u""},   {u"Bruno Mars", u""},
    {u"Harry Styles", u""},      {u"Bob Marley", u""},      {u"John Lennon", u""},
    {u"Paul McCartney", u""},    {u"Mick Jagger", u""},     {u"Rod Stewart", u""},
    {u"Phil Collins", u""},      {u"Sting", u""},           {u"George Michael", u""},
    {u"Lionel Richie", u""},     {u"Marvin Gaye", u""},     {u"Otis Redding", u""},
    {u"Chuck Berry", u""},       {u"Little Richard", u""},  {u"Buddy Holly", u""},
    {u"Roy Orbison", u""},       {u"Tom Jones", u""},       {u"Billy Joel", u""},
    {u"Neil Diamond", u""},      {u"Eric Clapton", u""},    {u"Ozzy Osbourne", u""},
    {u"Kurt Cobain", u""},       {u"Eminem", u""},          {u"The Weeknd", u""},
    {u"Robbie Williams", u""},   {u"Michael Buble", u""},   {u"Barry White", u""},
    {u"James Brown", u""},       {u"Louis Armstrong", u""}, {u"Leonard Cohen", u""},
};
static_assert(std::size(kMaleSingers) == 45);

} // namespace

std::vector<Term> TermsDB::GetEnglishMaleSingers(TermCategory category) {
    return BuildTerms(category, kMaleSingers);
}

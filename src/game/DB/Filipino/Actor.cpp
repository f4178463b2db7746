#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kActors[] = {
    {u"Fernando Poe Jr.", u""},    {u"Dolphy", u""},
    {u"Vic Sotto", u""},           {u"Eddie Garcia", u""},
    {u"Christopher de Leon", u""}, {u"Richard Gomez", u""},
    {u"Aga Muhlach", u""},         {u"John Lloyd Cruz", u""},
    {u"Piolo Pascual", u""},       {u"Coco Martin", u""},
    {u"Dingdong Dantes", u""},     {u"Alden Richards", u""},
    {u"Daniel Padilla", u""},      {u"Robin Padilla", u""},
    {u"Cesar Montano", u""},       {u"Jericho Rosales", u""},
    {u"Gerald Anderson", u""},     {u"Paulo Avelino", u""},
    {u"Enrique Gil", u""},         {u"James Reid", u""},
    {u"Joshua Garcia", u""},       {u"Sam Milby", u""},
    {u"Richard Gutierrez", u""},   {u"Derek Ramsay", u""},
    {u"Bong Revilla", u""},        {u"Rudy Fernandez", u""},
    {u"Phillip Salvador", u""},    {u"Johnny Delgado", u""},
    {u"Joel Torre", u""},          {u"Baron Geisler", u""},
    {u"Zanjoe Marudo", u""},       {u"Xian Lim", u""},
    {u"Vhong Navarro", u""},       {u"Tirso Cruz III", u""},
    {u"Gabby Concepcion", u""},    {u"Dennis Trillo", u""},
    {u"John Arcilla", u""},        {u"Ian Veneracion", u""},
    {u"Carlo Aquino", u""},
};
static_assert(std::size(kActors) == 39);

} // namespace

std::vector<Term> TermsDB::GetFilipinoActors(TermCategory category) {
    return BuildTerms(category, kActors);
}

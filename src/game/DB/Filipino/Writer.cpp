#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kWriters[] = {
    {u"Jose Rizal", u""},           {u"Francisco Balagtas", u""},  {u"Marcelo H. del Pilar", u""},
    {u"Graciano Lopez Jaena", u""}, {u"Lope K. Santos", u""},      {u"Amado V. Hernandez", u""},
    {u"Nick Joaquin", u""},         {u"F. Sionil Jose", u""},      {u"NVM Gonzalez", u""},
    {u"Bienvenido Lumbera", u""},   {u"Lualhati Bautista", u""},   {u"Jose Garcia Villa", u""},
    {u"Carlos Bulosan", u""},       {u"Edgardo M. Reyes", u""},    {u"Severino Reyes", u""},
    {u"Liwayway Arceo", u""},       {u"Ricky Lee", u""},           {u"Bob Ong", u""},
    {u"Rogelio Sicat", u""},        {u"Virgilio Almario", u""},    {u"Jose Corazon de Jesus", u""},
    {u"Alejandro Abadilla", u""},   {u"Jun Cruz Reyes", u""},      {u"Cirilo Bautista", u""},
    {u"Edith Tiempo", u""},         {u"Paz Marquez Benitez", u""},
};
static_assert(std::size(kWriters) == 26);

} // namespace

std::vector<Term> TermsDB::GetFilipinoWriters(TermCategory category) {
    return BuildTerms(category, kWriters);
}

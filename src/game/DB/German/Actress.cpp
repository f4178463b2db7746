#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kActresses[] = {
    {u"Marlene Dietrich", u""},  {u"Romy Schneider", u""},
    {u"Hanna Schygulla", u""},   {u"Iris Berben", u""},
    {u"Veronica Ferres", u""},   {u"Heike Makatsch", u""},
    {u"Franka Potente", u""},    {u"Diane Kruger", u""},
    {u"Martina Gedeck", u""},    {u"Nina Hoss", u""},
    {u"Sandra Hüller", u""},     {u"Katja Riemann", u""},
    {u"Hannelore Elsner", u""},  {u"Senta Berger", u""},
    {u"Uschi Glas", u""},        {u"Hildegard Knef", u""},
    {u"Lilli Palmer", u""},      {u"Marianne Sägebrecht", u""},
    {u"Maria Furtwängler", u""}, {u"Karoline Herfurth", u""},
    {u"Jessica Schwarz", u""},   {u"Alexandra Maria Lara", u""},
    {u"Nora Tschirner", u""},    {u"Jasmin Tabatabai", u""},
    {u"Christiane Paul", u""},   {u"Anke Engelke", u""},
    {u"Sibel Kekilli", u""},     {u"Paula Beer", u""},
    {u"Corinna Harfouch", u""},  {u"Katharina Thalbach", u""},
    {u"Barbara Sukowa", u""},    {u"Ulrike Folkerts", u""},
    {u"Andrea Sawatzki", u""},   {u"Anna Loos", u""},
    {u"Natalia Wörner", u""},    {u"Inge Meysel", u""},
    {u"Jella Haase", u""},       {u"Emilia Schüle", u""},
    {u"Nastassja Kinski", u""},  {u"Christiane Hörbiger", u""},
    {u"Maria Schell", u""},      {u"Alexandra Neldel", u""},
};
static_assert(std::size(kActresses) == 42);

} // namespace

std::vector<Term> TermsDB::GetGermanActresses(TermCategory category) {
    return BuildTerms(category, kActresses);
}

#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kTVHosts[] = {
    {u"Иван Ивановић", u""},         {u"Огњен Амиџић", u""},     {u"Миља Вујановић", u""},
    {u"Милован Илић Минимакс", u""}, {u"Јована Јеремић", u""},   {u"Милан Калинић", u""},
    {u"Оливера Ковачевић", u""},     {u"Тамара Грујић", u""},    {u"Воја Недељковић", u""},
    {u"Драгана Катић", u""},         {u"Саша Поповић", u""},     {u"Миња Субота", u""},
    {u"Мића Орловић", u""},          {u"Зоран Кесић", u""},      {u"Дејан Пантелић", u""},
    {u"Ана Михајловски", u""},       {u"Марија Килибарда", u""},
};
static_assert(std::size(kTVHosts) == 17);

} // namespace

std::vector<Term> TermsDB::GetSerbianTVHosts(TermCategory category) {
    return BuildTerms(category, kTVHosts);
}

#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kCoaches[] = {
    {u"Жељко Обрадовић", u"Српски кошаркашки тренер"}, {u"Душан Ивковић", u"Српски кошаркашки тренер"},
    {u"Светислав Пешић", u"Српски кошаркашки тренер"}, {u"Божидар Маљковић", u"Српски кошаркашки тренер"},
    {u"Драган Шакота", u"Српски кошаркашки тренер"},   {u"Дејан Удовичић", u"Српски ватерполо тренер"},
    {u"Никола Грбић", u"Српски одбојкашки тренер"},    {u"Зоран Терзић", u"Српски одбојкашки тренер"},
    {u"Радомир Антић", u"Српски фудбалски тренер"},    {u"Љупко Петровић", u"Српски фудбалски тренер"},
};
static_assert(std::size(kCoaches) == 10);

} // namespace

std::vector<Term> TermsDB::GetSerbianCoaches(TermCategory category) {
    return BuildTerms(category, kCoaches);
}

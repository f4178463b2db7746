#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kFashionBrands[] = {
    {u"Gucci", u""},
    {u"Prada", u""},
    {u"Chanel", u""},
    {u"Louis Vuitton", u""},
    {u"Versace", u""},
    {u"Armani", u""},
    {u"Dolce & Gabbana", u""},
    {u"Calvin Klein", u""},
    {u"Ralph Lauren", u""},
    {u"Tommy Hilfiger", u""},
    {u"Burberry", u""},
    {u"Hermes", u""},
    {u"Dior", u""},
    {u"Givenchy", u""},
    {u"Balenciaga", u""},
    {u"Valentino", u""},
    {u"Fendi", u""},
    {u"Yves Saint Laurent", u""},
    {u"Michael Kors", u""},
    {u"Levi's", u""},
    {u"Nike", u""},
    {u"Adidas", u""},
    {u"Zara", u""},
    {u"H&M", u""},
    {u"Lacoste", u""},
    {u"Hugo Boss", u""},
    {u"Vera Wang", u""},
};
static_assert(std::size(kFashionBrands) == 27);

} // namespace

std::vector<Term> TermsDB::GetEnglishFashionBrands(TermCategory category) {
    return BuildTerms(category, kFashionBrands);
}

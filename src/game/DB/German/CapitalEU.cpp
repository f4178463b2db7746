#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kCapitalsEU[] = {
    {u"Albanien / Tirana", u""},
    {u"Andorra / Andorra la Vella", u""},
    {u"Belgien / Brüssel", u""},
    {u"Bosnien und Herzegowina / Sarajevo", u""},
    {u"Bulgarien / Sofia", u""},
    {u"Dänemark / Kopenhagen", u""},
    {u"Deutschland / Berlin", u""},
    {u"Estland / Tallinn", u""},
    {u"Finnland / Helsinki", u""},
    {u"Frankreich / Paris", u""},
    {u"Griechenland / Athen", u""},
    {u"Irland / Dublin", u""},
    {u"Island / Reykjavik", u""},
    {u"Italien / Rom", u""},
    {u"Kosovo / Pristina", u""},
    {u"Kroatien / Zagreb", u""},
    {u"Lettland / Riga", u""},
    {u"Litauen / Vilnius", u""},
    {u"Luxemburg / Luxemburg", u""},
    {u"Malta / Valletta", u""},
    {u"Monaco / Monaco", u""},
    {u"Montenegro / Podgorica", u""},
    {u"Niederlande / Amsterdam", u""},
    {u"Norwegen / Oslo", u""},
    {u"Österreich / Wien", u""},
    {u"Polen / Warschau", u""},
    {u"Portugal / Lissabon", u""},
    {u"Rumänien / Bukarest", u""},
    {u"Russland / Moskau", u""},
    {u"San Marino / San Marino", u""},
    {u"Schottland / Edinburgh", u""},
    {u"Schweden / Stockholm", u""},
    {u"Schweiz / Bern", u""},
    {u"Serbien / Belgrad", u""},
    {u"Slowakei / Bratislava", u""},
    {u"Slowenien / Ljubljana", u""},
    {u"Spanien / Madrid", u""},
    {u"Tschechien / Prag", u""},
    {u"Ukraine / Kiew", u""},
    {u"Ungarn / Budapest", u""},
    {u"Vatikanstadt / Vatikanstadt", u""},
    {u"Vereinigtes Königreich / London", u""},
    {u"Weißrussland / Minsk", u""},
    {u"Zypern / Nikosia", u""},
};
static_assert(std::size(kCapitalsEU) == 44);

} // namespace

std::vector<Term> TermsDB::GetGermanCapitalsEU(TermCategory category) {
    return BuildTerms(category, kCapitalsEU);
}

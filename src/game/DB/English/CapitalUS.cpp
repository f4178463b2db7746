#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kCapitalsUS[] = {
    {u"Alabama / Montgomery", u""},
    {u"Alaska / Juneau", u""},
    {u"Arizona / Phoenix", u""},
    {u"Arkansas / Little Rock", u""},
    {u"California / Sacramento", u""},
    {u"Colorado / Denver", u""},
    {u"Connecticut / Hartford", u""},
    {u"Delaware / Dover", u""},
    {u"Florida / Tallahassee", u""},
    {u"Georgia / Atlanta", u""},
    {u"Hawaii / Honolulu", u""},
    {u"Idaho / Boise", u""},
    {u"Illinois / Springfield", u""},
    {u"Indiana / Indianapolis", u""},
    {u"Iowa / Des Moines", u""},
    {u"Kansas / Topeka", u""},
    {u"Kentucky / Frankfort", u""},
    {u"Louisiana / Baton Rouge", u""},
    {u"Maine / Augusta", u""},
    {u"Maryland / Annapolis", u""},
    {u"Michigan / Lansing", u""},
    {u"Minnesota / Saint Paul", u""},
    {u"Mississippi / Jackson", u""},
    {u"Missouri / Jefferson City", u""},
    {u"Montana / Helena", u""},
    {u"Nebraska / Lincoln", u""},
    {u"Nevada / Carson City", u""},
    {u"New Hampshire / Concord", u""},
    {u"New Jersey / Trenton", u""},
    {u"New Mexico / Santa Fe", u""},
    {u"New York / Albany", u""},
    {u"North Carolina / Raleigh", u""},
    {u"North Dakota / Bismarck", u""},
    {u"Ohio / Columbus", u""},
    {u"Oklahoma / Oklahoma City", u""},
    {u"Oregon / Salem", u""},
    {u"Pennsylvania / Harrisburg", u""},
    {u"Rhode Island / Providence", u""},
    {u"South Carolina / Columbia", u""},
    {u"South Dakota / Pierre", u""},
    {u"Tennessee / Nashville", u""},
    {u"Texas / Austin", u""},
    {u"Utah / Salt Lake City", u""},
    {u"Vermont / Montpelier", u""},
    {u"Virginia / Richmond", u""},
    {u"Washington / Olympia", u""},
    {u"West Virginia / Charleston", u""},
    {u"Wisconsin / Madison", u""},
    {u"Wyoming / Cheyenne", u""},
};
static_assert(std::size(kCapitalsUS) == 49);

} // namespace

std::vector<Term> TermsDB::GetEnglishCapitalsUS(TermCategory category) {
    return BuildTerms(category, kCapitalsUS);
}

#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kCars[] = {
    {u"Ford / Mustang", u""},        {u"Ford / Model T", u""},         {u"Ford / Thunderbird", u""},
    {u"Ford / Fiesta", u""},         {u"Chevrolet / Corvette", u""},   {u"Chevrolet / Camaro", u""},
    {u"Chevrolet / Impala", u""},    {u"Dodge / Charger", u""},        {u"Dodge / Viper", u""},
    {u"Jeep / Wrangler", u""},       {u"Cadillac / Escalade", u""},    {u"Pontiac / Firebird", u""},
    {u"Tesla / Model S", u""},       {u"Toyota / Corolla", u""},       {u"Toyota / Prius", u""},
    {u"Toyota / Land Cruiser", u""}, {u"Honda / Civic", u""},          {u"Honda / Accord", u""},
    {u"Nissan / Leaf", u""},         {u"Mazda / Miata", u""},          {u"Subaru / Impreza", u""},
    {u"Mitsubishi / Lancer", u""},   {u"Volkswagen / Beetle", u""},    {u"Volkswagen / Golf", u""},
    {u"Porsche / Cayenne", u""},     {u"Audi / Quattro", u""},         {u"Ferrari / Testarossa", u""},
    {u"Ferrari / Enzo", u""},        {u"Lamborghini / Countach", u""}, {u"Lamborghini / Diablo", u""},
    {u"Bugatti / Veyron", u""},      {u"Rolls-Royce / Phantom", u""},  {u"Bentley / Continental", u""},
    {u"Jaguar / E-Type", u""},       {u"Land Rover / Defender", u""},  {u"Mini / Cooper", u""},
    {u"Fiat / Panda", u""},          {u"Renault / Clio", u""},
};
static_assert(std::size(kCars) == 38);

} // namespace

std::vector<Term> TermsDB::GetEnglishCars(TermCategory category) {
    return BuildTerms(category, kCars);
}

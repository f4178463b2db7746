#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kDogs[] = {
    {u"Labrador Retriever", u""},
    {u"German Shepherd", u""},
    {u"Golden Retriever", u""},
    {u"Bulldog", u""},
    {u"Beagle", u""},
    {u"Poodle", u""},
    {u"Rottweiler", u""},
    {u"Dachshund", u""},
    {u"Yorkshire Terrier", u""},
    {u"Boxer", u""},
    {u"Siberian Husky", u""},
    {u"Great Dane", u""},
    {u"Dobermann", u""},
    {u"Chihuahua", u""},
    {u"Shih Tzu", u""},
    {u"Pug", u""},
    {u"Border Collie", u""},
    {u"Cocker Spaniel", u""},
    {u"Dalmatian", u""},
    {u"Saint Bernard", u""},
    {u"Pomeranian", u""},
    {u"Greyhound", u""},
    {u"Bernese Mountain Dog", u""},
    {u"Shiba Inu", u""},
    {u"Pembroke Welsh Corgi", u""},
    {u"Jack Russell Terrier", u""},
    {u"Basset Hound", u""},
    {u"Newfoundland", u""},
};
static_assert(std::size(kDogs) == 28);

} // namespace

std::vector<Term> TermsDB::GetEnglishDogs(TermCategory category) {
    return BuildTerms(category, kDogs);
}

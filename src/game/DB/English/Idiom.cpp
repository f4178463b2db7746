#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kIdioms[] = {
    {u"A blessing in disguise", u""},
    {u"Barking up the wrong tree", u""},
    {u"Beat around the bush", u""},
    {u"Bite the bullet", u""},
    {u"Break a leg", u""},
    {u"Break the ice", u""},
    {u"Burn the midnight oil", u""},
    {u"Call it a day", u""},
    {u"Cost an arm and a leg", u""},
    {u"Cut corners", u""},
    {u"Get cold feet", u""},
    {u"Go the extra mile", u""},
    {u"Hit the nail on the head", u""},
    {u"Hit the sack", u""},
    {u"Let the cat out of the bag", u""},
    {u"On cloud nine", u""},
    {u"Once in a blue moon", u""},
    {u"Piece of cake", u""},
    {u"Pull someone's leg", u""},
    {u"Sit on the fence", u""},
    {u"Speak of the devil", u""},
    {u"Spill the beans", u""},
    {u"The ball is in your court", u""},
    {u"The last straw", u""},
    {u"Under the weather", u""},
};
static_assert(std::size(kIdioms) == 25);

} // namespace

std::vector<Term> TermsDB::GetEnglishIdioms(TermCategory category) {
    return BuildTerms(category, kIdioms);
}

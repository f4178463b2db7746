#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kAdjectives[] = {
    {u"Adventurous", u"Willing to take risks or to try out new methods, ideas, or experiences."},
    {u"Affectionate", u"Readily showing fondness or tenderness."},
    {u"Ambitious", u"Having a strong desire for success or achievement."},
    {u"Ancient", u"Belonging to the very distant past; very old."},
    {u"Bold", u"Willing to take risks and act with confidence and courage."},
    {u"Brilliant", u"Exceptionally clever, talented, or bright."},
    {u"Calm", u"Not showing or feeling nervousness, anger, or other strong emotions."},
    {u"Careless", u"Not giving enough attention or thought to avoiding harm or mistakes."},
    {u"Cautious", u"Careful to avoid potential problems or dangers."},
    {u"Cheerful", u"Noticeably happy and optimistic."},
    {u"Clumsy", u"Awkward in movement or in handling things."},
    {u"Courageous", u"Not deterred by danger or pain; brave."},
    {u"Curious", u"Eager to know or learn something."},
    {u"Delicious", u"Highly pleasant to the taste."},
    {u"Diligent", u"Showing care and steady effort in one's work or duties."},
    {u"Disagreeable", u"Unpleasant to deal with; unfriendly and bad-tempered."},
    {u"Elegant", u"Graceful and stylish in appearance or manner."},
    {u"Eloquent", u"Fluent or persuasive in speaking or writing."},
    {u"Enthusiastic", u"Having or showing intense and eager enjoyment or interest."},
    {u"Fragile", u"Easily broken or damaged."},
    {u"Generous", u"Showing a readiness to give more of something than is expected."},
    {u"Gentle", u"Mild in temperament or behaviour; kind or tender."},
    {u"Graceful", u"Having or showing elegance and beauty of movement."},
    {u"Grumpy", u"Bad-tempered and irritable."},
    {u"Hilarious", u"Extremely amusing."},
    {u"Honest", u"Free of deceit; truthful and sincere."},
    {u"Impatient", u"Quickly irritated or annoyed by delay."},
    {u"Inquisitive", u"Curious or inquiring; eager for knowledge."},
    {u"Jolly", u"Happy and cheerful."},
    {u"Lazy", u"Unwilling to work or use energy."},
    {u"Loyal", u"Giving or showing firm and constant support to a person or cause."},
    {u"Magnificent", u"Impressively beautiful, elaborate, or extravagant."},
    {u"Mischievous", u"Causing or showing a fondness for causing trouble in a playful way."},
    {u"Modest", u"Not boastful about one's abilities or achievements."},
    {u"Mysterious", u"Difficult or impossible to understand, explain, or identify."},
    {u"Nervous", u"Easily agitated or alarmed; anxious."},
    {u"Optimistic", u"Hopeful and confident about the future."},
    {u"Patient", u"Able to accept delays or problems without becoming annoyed or anxious."},
    {u"Polite", u"Having or showing behaviour that is respectful and considerate of others."},
    {u"Punctual", u"Happening or doing something at the agreed or proper time."},
    {u"Reliable", u"Consistently good in quality or performance; able to be trusted."},
    {u"Resourceful", u"Able to find quick and clever ways to overcome difficulties."},
    {u"Restless", u"Unable to rest or relax because of anxiety or boredom."},
    {u"Ridiculous", u"Deserving or inviting mockery; absurd."},
    {u"Sarcastic", u"Using irony to mock or to show contempt."},
    {u"Shy", u"Nervous or timid in the company of other people."},
    {u"Sincere", u"Free from pretence or deceit; coming from genuine feelings."},
    {u"Spontaneous", u"Done or happening on a sudden impulse, without planning."},
    {u"Stubborn", u"Determined not to change one's attitude or position."},
    {u"Talented", u"Having a natural aptitude or skill for something."},
    {u"Thoughtful", u"Showing consideration for the needs of other people."},
    {u"Trustworthy", u"Able to be relied on as honest or truthful."},
    {u"Vivid", u"Producing powerful feelings or strong, clear images in the mind."},
    {u"Wise", u"Having or showing experience, knowledge, and good judgement."},
    {u"Witty", u"Showing quick and inventive verbal humour."},
    {u"Zealous", u"Having or showing great energy or enthusiasm for a cause."},
};
static_assert(std::size(kAdjectives) == 56);

} // namespace

std::vector<Term> TermsDB::GetEnglishAdjectives(TermCategory category) {
    return BuildTerms(category, kAdjectives);
}

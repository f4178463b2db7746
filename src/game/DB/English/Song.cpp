#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kSongs[] = {
    {u"Imagine", u"By: John Lennon"},
    {u"Hotel California", u"By: Eagles"},
    {u"Like a Rolling Stone", u"By: Bob Dylan"},
    {u"Smells Like Teen Spirit", u"By: Nirvana"},
    {u"Billie Jean", u"By: Michael Jackson"},
    {u"Hey Jude", u"By: The Beatles"},
    {u"Stairway to Heaven", u"By: Led Zeppelin"},
    {u"Sweet Child O' Mine", u"By: Guns N' Roses"},
    {u"Hallelujah", u"By: Leonard Cohen"},
    {u"Wonderwall", u"By: Oasis"},
    {u"Dancing Queen", u"By: ABBA"},
    {u"Jolene", u"By: Dolly Parton"},
    {u"Chain of Fools", u"By: Aretha Franklin"},
    {u"Rolling in the Deep", u"By: Adele"},
    {u"Shape of You", u"By: Ed Sheeran"},
    {u"Bad Guy", u"By: Billie Eilish"},
    {u"Umbrella", u"By: Rihanna"},
    {u"Crazy in Love", u"By: Beyoncé"},
    {u"Toxic", u"By: Britney Spears"},
    {u"Like a Prayer", u"By: Madonna"},
    {u"I Will Always Love You", u"By: Whitney Houston"},
    {u"My Heart Will Go On", u"By: Céline Dion"},
    {u"Born to Run", u"By: Bruce Springsteen"},
    {u"Livin' on a Prayer", u"By: Bon Jovi"},
    {u"Smoke on the Water", u"By: Deep Purple"},
    {u"(I Can't Get No) Satisfaction", u"By: The Rolling Stones"},
    {u"Johnny B. Goode", u"By: Chuck Berry"},
    {u"Heartbreak Hotel", u"By: Elvis Presley"},
    {u"What a Wonderful World", u"By: Louis Armstrong"},
    {u"Fly Me to the Moon", u"By: Frank Sinatra"},
    {u"Superstition", u"By: Stevie Wonder"},
    {u"Purple Haze", u"By: The Jimi Hendrix Experience"},
    {u"Back in Black", u"By: AC/DC"},
    {u"Another Brick in the Wall", u"By: Pink Floyd"},
    {u"Every Breath You Take", u"By: The Police"},
    {u"Sweet Caroline", u"By: Neil Diamond"},
    {u"Piano Man", u"By: Billy Joel"},
    {u"Your Song", u"By: Elton John"},
    {u"Careless Whisper", u"By: George Michael"},
    {u"Don't Stop Believin'", u"By: Journey"},
    {u"Losing My Religion", u"By: R.E.M."},
    {u"Uptown Funk", u"By: Mark Ronson featuring Bruno Mars"},
    {u"Blinding Lights", u"By: The Weeknd"},
    {u"Shake It Off", u"By: Taylor Swift"},
    {u"Bad Romance", u"By: Lady Gaga"},
    {u"Mr. Brightside", u"By: The Killers"},
    {u"Seven Nation Army", u"By: The White Stripes"},
    {u"Good Vibrations", u"By: The Beach Boys"},
    {u"Ring of Fire", u"By: Johnny Cash"},
    {u"No Woman, No Cry", u"By: Bob Marley and the Wailers"},
    {u"Total Eclipse of the Heart", u"By: Bonnie Tyler"},
};
static_assert(std::size(kSongs) == 51);

} // namespace

std::vector<Term> TermsDB::GetEnglishSongs(TermCategory category) {
    return BuildTerms(category, kSongs);
}

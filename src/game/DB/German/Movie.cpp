#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kMovies[] = {
    {u"Das Boot", u""},
    {u"Lola rennt", u""},
    {u"Good Bye, Lenin!", u""},
    {u"Das Leben der Anderen", u""},
    {u"Der Untergang", u""},
    {u"Metropolis", u""},
    {u"Nosferatu", u""},
    {u"Das Cabinet des Dr. Caligari", u""},
    {u"Der blaue Engel", u""},
    {u"Die Blechtrommel", u""},
    {u"Der Himmel über Berlin", u""},
    {u"Die unendliche Geschichte", u""},
    {u"Das Experiment", u""},
    {u"Die Welle", u""},
    {u"Der Schuh des Manitu", u""},
    {u"Keinohrhasen", u""},
    {u"Fack ju Göhte", u""},
    {u"Toni Erdmann", u""},
    {u"Im Westen nichts Neues", u""},
    {u"Gegen die Wand", u""},
    {u"Sonnenallee", u""},
    {u"Die fetten Jahre sind vorbei", u""},
    {u"Der Baader Meinhof Komplex", u""},
    {u"Das Parfum", u""},
    {u"Das weiße Band", u""},
    {u"Sissi", u""},
    {u"Der bewegte Mann", u""},
    {u"Knockin’ on Heaven’s Door", u""},
    {u"Honig im Kopf", u""},
    {u"Das Wunder von Bern", u""},
    {u"Nirgendwo in Afrika", u""},
    {u"Männerherzen", u""},
    {u"Soul Kitchen", u""},
    {u"Herr Lehmann", u""},
    {u"Fitzcarraldo", u""},
    {u"Aguirre, der Zorn Gottes", u""},
    {u"Emil und die Detektive", u""},
    {u"Das doppelte Lottchen", u""},
    {u"Der Hauptmann von Köpenick", u""},
    {u"Wer früher stirbt ist länger tot", u""},
    {u"Die Päpstin", u""},
    {u"Zweiohrküken", u""},
    {u"Schtonk!", u""},
    {u"Bang Boom Bang", u""},
};
static_assert(std::size(kMovies) == 44);

} // namespace

std::vector<Term> TermsDB::GetGermanMovies(TermCategory category) {
    return BuildTerms(category, kMovies);
}

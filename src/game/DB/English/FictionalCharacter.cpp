#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kFictionalCharacters[] = {
    {u"Sherlock Holmes", u"Detective of the stories by Arthur Conan Doyle"},
    {u"Doctor Watson", u"Sherlock Holmes's friend and chronicler"},
    {u"Hercule Poirot", u"Belgian detective of Agatha Christie's novels"},
    {u"Miss Marple", u"Village sleuth of Agatha Christie's novels"},
    {u"James Bond", u"Secret agent 007 created by Ian Fleming"},
    {u"Harry Potter", u"From \"Harry Potter and the Philosopher's Stone\""},
    {u"Hermione Granger", u"From \"Harry Potter and the Philosopher's Stone\""},
    {u"Frodo Baggins", u"From \"The Lord of the Rings\""},
    {u"Gandalf", u"From \"The Lord of the Rings\""},
    {u"Gollum", u"From \"The Hobbit\""},
    {u"Darth Vader", u"From \"Star Wars\""},
    {u"Luke Skywalker", u"From \"Star Wars\""},
    {u"Han Solo", u"From \"Star Wars\""},
    {u"Yoda", u"From \"The Empire Strikes Back\""},
    {u"Mickey Mouse", u"Walt Disney's mouse, first seen in \"Steamboat Willie\" (1928)"},
    {u"Donald Duck", u"From the Disney cartoon \"The Wise Little Hen\" (1934)"},
    {u"Bugs Bunny", u"From Warner Bros. \"Looney Tunes\" cartoons"},
    {u"Homer Simpson", u"From \"The Simpsons\""},
    {u"Bart Simpson", u"From \"The Simpsons\""},
    {u"Clark Kent", u"Superman's everyday identity, from DC Comics"},
    {u"Bruce Wayne", u"Batman's everyday identity, from DC Comics"},
    {u"Peter Parker", u"Spider-Man's everyday identity, from Marvel Comics"},
    {u"Captain Hook", u"From \"Peter Pan\" by J. M. Barrie"},
    {u"Tinker Bell", u"From \"Peter Pan\" by J. M. Barrie"},
    {u"Mad Hatter", u"From \"Alice's Adventures in Wonderland\""},
    {u"Cheshire Cat", u"From \"Alice's Adventures in Wonderland\""},
    {u"Winnie the Pooh", u"Teddy bear of the stories by A. A. Milne"},
    {u"Willy Wonka", u"From \"Charlie and the Chocolate Factory\""},
    {u"Ebenezer Scrooge", u"From \"A Christmas Carol\" by Charles Dickens"},
    {u"Juliet Capulet", u"From \"Romeo and Juliet\""},
    {u"Lady Macbeth", u"From \"Macbeth\""},
    {u"Captain Ahab", u"From \"Moby-Dick\""},
    {u"Atticus Finch", u"From \"To Kill a Mockingbird\""},
    {u"Jay Gatsby", u"From \"The Great Gatsby\""},
    {u"Elizabeth Bennet", u"From \"Pride and Prejudice\""},
    {u"Count Dracula", u"From \"Dracula\" by Bram Stoker"},
    {u"Huckleberry Finn", u"From \"The Adventures of Tom Sawyer\""},
    {u"Phileas Fogg", u"From \"Around the World in Eighty Days\""},
    {u"Buzz Lightyear", u"From \"Toy Story\""},
    {u"Simba", u"From \"The Lion King\""},
    {u"Pikachu", u"From \"Pokémon\""},
    {u"Lara Croft", u"From the \"Tomb Raider\" video games"},
    {u"Kermit the Frog", u"From \"The Muppet Show\""},
    {u"Charlie Brown", u"From the comic strip \"Peanuts\""},
};
static_assert(std::size(kFictionalCharacters) == 44);

} // namespace

std::vector<Term> TermsDB::GetEnglishFictionalCharacters(TermCategory category) {
    return BuildTerms(category, kFictionalCharacters);
}

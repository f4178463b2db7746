#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kWriters[] = {
    {u"William Shakespeare", u""}, {u"Charles Dickens", u""},   {u"Jane Austen", u""},
    {u"Mark Twain", u""},          {u"Ernest Hemingway", u""},  {u"George Orwell", u""},
    {u"Agatha Christie", u""},     {u"Stephen King", u""},      {u"J. K. Rowling", u""},
    {u"Leo Tolstoy", u""},         {u"Fyodor Dostoevsky", u""}, {u"Virginia Woolf", u""},
    {u"Oscar Wilde", u""},         {u"Edgar Allan Poe", u""},   {u"F. Scott Fitzgerald", u""},
    {u"John Steinbeck", u""},      {u"J. R. R. Tolkien", u""},  {u"Charlotte Bronte", u""},
    {u"Emily Dickinson", u""},     {u"Toni Morrison", u""},     {u"Maya Angelou", u""},
    {u"Harper Lee", u""},          {u"Roald Dahl", u""},        {u"Lewis Carroll", u""},
    {u"Arthur Conan Doyle", u""},  {u"H. G. Wells", u""},       {u"Jules Verne", u""},
    {u"Mary Shelley", u""},        {u"Herman Melville", u""},   {u"Victor Hugo", u""},
    {u"Franz Kafka", u""},         {u"James Joyce", u""},       {u"Ray Bradbury", u""},
    {u"Margaret Atwood", u""},
};
static_assert(std::size(kWriters) == 34);

} // namespace

std::vector<Term> TermsDB::GetEnglishWriters(TermCategory category) {
    return BuildTerms(category, kWriters);
}

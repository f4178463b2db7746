#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kAthletes[] = {
    {u"Usain Bolt", u"Jamaican sprinter (2008)"},
    {u"Michael Phelps", u"American swimmer (2008)"},
    {u"Serena Williams", u"American tennis player (1999)"},
    {u"Roger Federer", u"Swiss tennis player (2003)"},
    {u"Rafael Nadal", u"Spanish tennis player (2005)"},
    {u"Novak Djokovic", u"Serbian tennis player (2008)"},
    {u"Muhammad Ali", u"American boxer (1964)"},
    {u"Mike Tyson", u"American boxer (1986)"},
    {u"Michael Jordan", u"American basketball player (1991)"},
    {u"LeBron James", u"American basketball player (2012)"},
    {u"Kobe Bryant", u"American basketball player (2000)"},
    {u"Tiger Woods", u"American golfer (1997)"},
    {u"Pele", u"Brazilian footballer (1958)"},
    {u"Diego Maradona", u"Argentine footballer (1986)"},
    {u"Lionel Messi", u"Argentine footballer (2022)"},
    {u"Cristiano Ronaldo", u"Portuguese footballer (2016)"},
    {u"David Beckham", u"English footballer (1999)"},
    {u"Zinedine Zidane", u"French footballer (1998)"},
    {u"Wayne Gretzky", u"Canadian ice hockey player (1984)"},
    {u"Babe Ruth", u"American baseball player (1927)"},
    {u"Jackie Robinson", u"American baseball player (1947)"},
    {u"Jesse Owens", u"American sprinter (1936)"},
    {u"Carl Lewis", u"American sprinter and long jumper (1984)"},
    {u"Simone Biles", u"American gymnast (2016)"},
    {u"Nadia Comaneci", u"Romanian gymnast (1976)"},
    {u"Martina Navratilova", u"Czech-American tennis player (1978)"},
    {u"Steffi Graf", u"German tennis player (1988)"},
    {u"Billie Jean King", u"American tennis player (1973)"},
    {u"Lewis Hamilton", u"British racing driver (2008)"},
    {u"Michael Schumacher", u"German racing driver (1994)"},
    {u"Ayrton Senna", u"Brazilian racing driver (1988)"},
    {u"Tom Brady", u"American football quarterback (2002)"},
    {u"Eddy Merckx", u"Belgian cyclist (1969)"},
    {u"Mo Farah", u"British long-distance runner (2012)"},
    {u"Roger Bannister", u"English middle-distance runner (1954)"},
    {u"Florence Griffith Joyner", u"American sprinter (1988)"},
    {u"Mark Spitz", u"American swimmer (1972)"},
    {u"Ian Thorpe", u"Australian swimmer (2000)"},
    {u"Kareem Abdul-Jabbar", u"American basketball player (1971)"},
    {u"Haile Gebrselassie", u"Ethiopian long-distance runner (1996)"},
    {u"Eliud Kipchoge", u"Kenyan marathon runner (2019)"},
    {u"Sachin Tendulkar", u"Indian cricketer (2011)"},
    {u"Don Bradman", u"Australian cricketer (1948)"},
    {u"Jack Nicklaus", u"American golfer (1986)"},
    {u"Bjorn Borg", u"Swedish tennis player (1976)"},
    {u"Wilma Rudolph", u"American sprinter (1960)"},
};
static_assert(std::size(kAthletes) == 46);

} // namespace

std::vector<Term> TermsDB::GetEnglishAthletes(TermCategory category) {
    return BuildTerms(category, kAthletes);
}

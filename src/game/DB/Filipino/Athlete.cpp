#include "game/DB/DB.h"
#include "game/DB/TermList.h"

namespace {

constexpr TermEntry kAthletes[] = {
    {u"Manny Pacquiao", u"Manlalaro ng boksing (2009)"},
    {u"Hidilyn Diaz", u"Manlalaro ng weightlifting (2021)"},
    {u"Carlos Yulo", u"Manlalaro ng gymnastics (2024)"},
    {u"Efren Reyes", u"Manlalaro ng bilyar (1999)"},
    {u"Paeng Nepomuceno", u"Manlalaro ng bowling (1976)"},
    {u"Lydia de Vega", u"Manlalaro ng athletics (1982)"},
    {u"Onyok Velasco", u"Manlalaro ng boksing (1996)"},
    {u"Nonito Donaire", u"Manlalaro ng boksing (2007)"},
    {u"Flash Elorde", u"Manlalaro ng boksing (1960)"},
    {u"Eugene Torre", u"Manlalaro ng chess (1974)"},
    {u"Robert Jaworski", u"Manlalaro ng basketbol (1975)"},
    {u"Ramon Fernandez", u"Manlalaro ng basketbol (1982)"},
    {u"Alvin Patrimonio", u"Manlalaro ng basketbol (1991)"},
    {u"June Mar Fajardo", u"Manlalaro ng basketbol (2014)"},
    {u"Caloy Loyzaga", u"Manlalaro ng basketbol (1954)"},
    {u"Anthony Villanueva", u"Manlalaro ng boksing (1964)"},
    {u"Nesthy Petecio", u"Manlalaro ng boksing (2021)"},
    {u"Eumir Marcial", u"Manlalaro ng boksing (2021)"},
    {u"Carlo Paalam", u"Manlalaro ng boksing (2021)"},
    {u"EJ Obiena", u"Manlalaro ng pole vault (2023)"},
    {u"Yuka Saso", u"Manlalaro ng golf (2021)"},
    {u"Alex Eala", u"Manlalaro ng tennis (2022)"},
    {u"Luisito Espinosa", u"Manlalaro ng boksing (1989)"},
    {u"Francisco Bustamante", u"Manlalaro ng bilyar (2010)"},
    {u"Carlo Biado", u"Manlalaro ng bilyar (2017)"},
    {u"Rubilen Amit", u"Manlalaro ng bilyar (2009)"},
    {u"Mikee Cojuangco", u"Manlalaro ng equestrian (2002)"},
    {u"Margielyn Didal", u"Manlalaro ng skateboarding (2018)"},
    {u"Mona Sulaiman", u"Manlalaro ng athletics (1962)"},
    {u"Teofilo Yldefonso", u"Manlalaro ng swimming (1928)"},
    {u"Miguel White", u"Manlalaro ng athletics (1936)"},
    {u"Jose Villanueva", u"Manlalaro ng boksing (1932)"},
    {u"Leopoldo Serantes", u"Manlalaro ng boksing (1988)"},
    {u"Roel Velasco", u"Manlalaro ng boksing (1992)"},
    {u"Phil Younghusband", u"Manlalaro ng football (2010)"},
    {u"Benjie Paras", u"Manlalaro ng basketbol (1989)"},
};
static_assert(std::size(kAthletes) == 36);

} // namespace

std::vector<Term> TermsDB::GetFilipinoAthletes(TermCategory category) {
    return BuildTerms(category, kAthletes);
}

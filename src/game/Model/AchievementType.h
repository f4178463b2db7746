#pragma once

// The achievements, stored by name; each name is also the key of its display name among the texts.
enum class AchievementType {
    totalTermWins5 = 0,
    totalTermWins50 = 1,
    totalTermWins500 = 2,
    totalTermWins1000 = 3,
    termWinsInARow2 = 4,
    termWinsInARow3 = 5,
    termWinsInARow4 = 6,
    termWinsInARow5 = 7,
    termWinsInARow6 = 8,
    termWinsInARow7 = 9,
    termWinsInARow8 = 10,
    termWinsInARow9 = 11,
    termWinsInARow20 = 12,
    termWinsInARow50 = 13,
    termWinsInARow100 = 14,
    termGuessWithoutError = 15,
    totalGameWins1 = 16,
    totalGameWins5 = 17,
    totalGameWins50 = 18,
    totalGameWins100 = 19,
};

#pragma once

#include "game/Model/AchievementType.h"

#include <string>
#include <vector>

// The achievements: which a won term or game has just earned, what each pays, and its name.
struct Achievement {
    // Earned by the term (and game) just counted and not won before, in rule order; `errorsCount`
    // is the won term's.
    static std::vector<AchievementType> GetNewAchievements(int errorsCount);
    static std::vector<AchievementType>
    AddAchievementToArrayIfNotWonBefore(std::vector<AchievementType> achievements,
                                        AchievementType achievement);
    static int GetAchievementValue(AchievementType type);
    static std::u16string GetAchievementTranslation(AchievementType type);
};

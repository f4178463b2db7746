#include "game/Model/Achievement.h"

#include "game/Model/EnumNames.h"
#include "game/PlayerPrefsUtils.h"
#include "game/Translations/Translations.h"

#include <array>
#include <optional>
#include <span>

namespace {

// ---- Rules ------------------------------------------------------------------------------------

struct Threshold {
    int count;
    AchievementType achievement;
};

constexpr std::array termTotals{
    Threshold{5, AchievementType::totalTermWins5},
    Threshold{50, AchievementType::totalTermWins50},
    Threshold{500, AchievementType::totalTermWins500},
    Threshold{1000, AchievementType::totalTermWins1000},
};

// No streak of 10 to 19, 21 to 49 or 51 to 99 earns anything.
constexpr std::array streaks{
    Threshold{2, AchievementType::termWinsInARow2},     Threshold{3, AchievementType::termWinsInARow3},
    Threshold{4, AchievementType::termWinsInARow4},     Threshold{5, AchievementType::termWinsInARow5},
    Threshold{6, AchievementType::termWinsInARow6},     Threshold{7, AchievementType::termWinsInARow7},
    Threshold{8, AchievementType::termWinsInARow8},     Threshold{9, AchievementType::termWinsInARow9},
    Threshold{20, AchievementType::termWinsInARow20},   Threshold{50, AchievementType::termWinsInARow50},
    Threshold{100, AchievementType::termWinsInARow100},
};

constexpr std::array gameTotals{
    Threshold{1, AchievementType::totalGameWins1},
    Threshold{5, AchievementType::totalGameWins5},
    Threshold{50, AchievementType::totalGameWins50},
    Threshold{100, AchievementType::totalGameWins100},
};

// Only equality counts: a counter past its threshold earns nothing.
std::optional<AchievementType> Reached(int count, std::span<const Threshold> thresholds) {
    for (const Threshold& threshold : thresholds)
        if (threshold.count == count)
            return threshold.achievement;
    return std::nullopt;
}

// ---- Rewards, in value order ------------------------------------------------------------------

constexpr std::array<int, 20> rewards = {50, 200, 1000, 2000, 20,   30,  40,  50,   60,   70,
                                         80, 90,  500,  1500, 3000, 300, 200, 1000, 2500, 5000};

} // namespace

std::vector<AchievementType> Achievement::GetNewAchievements(int errorsCount) {
    std::vector<AchievementType> achievements;
    const int termsWon = PlayerPrefsUtils::GetTermsWonCount();
    const int termsWonInARow = PlayerPrefsUtils::GetTermsWonInARowCount();
    const int gamesWon = PlayerPrefsUtils::GetGamesWonCount();
    for (auto reached :
         {Reached(termsWon, termTotals), Reached(termsWonInARow, streaks), Reached(gamesWon, gameTotals)})
        if (reached)
            achievements = AddAchievementToArrayIfNotWonBefore(std::move(achievements), *reached);
    if (errorsCount == 0)
        achievements = AddAchievementToArrayIfNotWonBefore(std::move(achievements),
                                                           AchievementType::termGuessWithoutError);
    return achievements;
}

std::vector<AchievementType>
Achievement::AddAchievementToArrayIfNotWonBefore(std::vector<AchievementType> achievements,
                                                 AchievementType achievement) {
    if (!PlayerPrefsUtils::IsAchievementWon(achievement))
        achievements.push_back(achievement);
    return achievements;
}

int Achievement::GetAchievementValue(AchievementType type) {
    const auto index = static_cast<size_t>(type);
    return index < rewards.size() ? rewards[index] : 0;
}

std::u16string Achievement::GetAchievementTranslation(AchievementType type) {
    const auto key = Translations::FindKey(EnumName(type));
    return key ? Translations::Get(*key) : u"";
}

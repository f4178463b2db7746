#pragma once

#include <string_view>

// Names of the child objects that the controller looks up under their parents.
struct GONames {
    static constexpr std::string_view grid = "Grid";
    static constexpr std::string_view errorsGO = "Errors";
    static constexpr std::string_view categoryGO = "Category";
    static constexpr std::string_view pointsGO = "Points";
    static constexpr std::string_view usedErrorGO = "Used";
    static constexpr std::string_view hangmanGO = "Hangman";
    static constexpr std::string_view hangmanHeadGO = "Head";
    static constexpr std::string_view hangmanBodyGO = "Body";
    static constexpr std::string_view hangmanRopeGO = "Rope";
    static constexpr std::string_view menuLanguageButton = "LanguageButton";
    static constexpr std::string_view menuSoundButton = "SoundButton";
    static constexpr std::string_view menuKangarooSoundButton = "KangarooSoundButton";
    static constexpr std::string_view menuRulesButton = "RulesButton";
    static constexpr std::string_view menuCategoriesButton = "CategoriesButton";
    static constexpr std::string_view menuReviewButton = "ReviewButton";
    static constexpr std::string_view menuAppsButton = "AppsButton";
    static constexpr std::string_view menuExitButton = "ExitButton";
    static constexpr std::string_view menuModeButton = "ModeButton";
    static constexpr std::string_view backgroundCloseButton = "BackgroundCloseButton";
    static constexpr std::string_view tokensImage = "TokensImage";
};

#pragma once

// Names of the child objects that the controller finds under their parents.
struct GONames {
    static constexpr const char* grid = "Grid";
    static constexpr const char* errorsGO = "Errors";
    static constexpr const char* categoryGO = "Category";
    static constexpr const char* pointsGO = "Points";
    static constexpr const char* usedErrorGO = "Used";
    static constexpr const char* hangmanGO = "Hangman";
    static constexpr const char* hangmanHeadGO = "Head";
    static constexpr const char* hangmanBodyGO = "Body";
    static constexpr const char* hangmanRopeGO = "Rope";
    static constexpr const char* menuLanguageButton = "LanguageButton";
    static constexpr const char* menuSoundButton = "SoundButton";
    static constexpr const char* menuKangarooSoundButton = "KangarooSoundButton";
    static constexpr const char* menuRulesButton = "RulesButton";
    static constexpr const char* menuCategoriesButton = "CategoriesButton";
    static constexpr const char* menuReviewButton = "ReviewButton";
    static constexpr const char* menuAppsButton = "AppsButton";
    static constexpr const char* menuExitButton = "ExitButton";
    static constexpr const char* menuModeButton = "ModeButton";
    static constexpr const char* backgroundCloseButton = "BackgroundCloseButton";
    static constexpr const char* tokensImage = "TokensImage";
};

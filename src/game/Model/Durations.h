#pragma once

// Lengths of animations, in seconds.
struct Durations {
    static constexpr double ropeAppear = 0.5;
    static constexpr double hangmanAppear = 0.5;
    static constexpr double hangmanHang = 1.0;
    static constexpr double hangmanFree = 1.0;
    static constexpr double termLetterRevealing = 0.5;
    static constexpr double letterAnimation = 0.2;
    static constexpr double tokensAnimation = 0.5;
    static constexpr double welcomeLanguagesAnimation = 0.25;
};

#pragma once

// Waits before a step or an animation, in seconds. As animation delays they go to the tweens as
// they are; as waits of a timed sequence they go through SecondsToMilliseconds.
struct Delays {
    static constexpr double ropeAppear = 0.5;
    static constexpr double hangmanAppear = 1.0;
    static constexpr double hangmanHang = 0.0;
    static constexpr double hangmanFree = 0.0;
    static constexpr double termLetterRevealing = 0.03;
    static constexpr double goodTermAlert = 0.5;
    static constexpr double nextTerm = 1.0;
    static constexpr double termSkippedDelay = 0.5;
    static constexpr double extraLetterDelay = 0.5;
};

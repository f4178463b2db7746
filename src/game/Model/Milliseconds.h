#pragma once

// A wait of a timed sequence is whole milliseconds, truncated toward zero: 0.5 s waits 500 ms.
constexpr int SecondsToMilliseconds(double seconds) {
    return static_cast<int>(seconds * 1000);
}

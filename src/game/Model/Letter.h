#pragma once

#include <string>

// The content of one term cell or one key. A cell may also hold " " (between two words) or ""
// (an empty cell that centres its row).
class Letter {
public:
    explicit Letter(std::u16string value);

    std::u16string GetValue() const;
    bool HasValue() const;

    std::u16string value;
};

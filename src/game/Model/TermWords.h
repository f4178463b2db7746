#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

// Splits at every single space and keeps the empty pieces that a leading, trailing or doubled
// space makes: they take part in the row layout.
inline std::vector<std::u16string_view> SplitTermWords(std::u16string_view text) {
    std::vector<std::u16string_view> words;
    words.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), u' ')) + 1);
    size_t start = 0;
    for (size_t space = text.find(u' '); space != std::u16string_view::npos; space = text.find(u' ', start)) {
        words.push_back(text.substr(start, space - start));
        start = space + 1;
    }
    words.push_back(text.substr(start));
    return words;
}

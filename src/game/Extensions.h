#pragma once

#include <string>
#include <string_view>

namespace CustomExtensions {

// Rich-text markup of the engine's text component.
struct StringExtension {
    // A heading: in capitals, in the headings' colour.
    static std::u16string Emphasize(std::u16string_view str);
    static std::u16string Bold(std::u16string_view str);
};

} // namespace CustomExtensions

#include "game/Extensions.h"

#include "engine/Text/Unicode.h"

namespace CustomExtensions {

std::u16string StringExtension::Emphasize(std::u16string_view str) {
    return u"<color=#e6d0b8>" + engine::ToUpper(str) + u"</color>";
}

std::u16string StringExtension::Bold(std::u16string_view str) {
    return u"<b>" + std::u16string(str) + u"</b>";
}

} // namespace CustomExtensions

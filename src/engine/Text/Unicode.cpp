#include "engine/Text/Unicode.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace engine {

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    icu::UnicodeString(false, text.data(), static_cast<int32_t>(text.size())).toUTF8String(out);
    return out;
}

std::u16string ToUtf16(std::string_view text) {
    icu::UnicodeString s =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    return std::u16string(s.getBuffer(), static_cast<size_t>(s.length()));
}

char16_t ToUpper(char16_t c) {
    // Most game text is ASCII; ICU's simple mapping agrees with this there.
    if (c < 0x80)
        return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
    UChar32 upper = u_toupper(c);
    return upper <= 0xFFFF ? static_cast<char16_t>(upper) : c;
}

std::u16string ToUpper(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out)
        c = ToUpper(c);
    return out;
}

} // namespace engine

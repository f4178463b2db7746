#pragma once

#include <string>
#include <string_view>

// Game text is UTF-16; files, SQLite, the log and SDL speak UTF-8. These are the only crossings.
namespace engine {

std::string ToUtf8(std::u16string_view text);
std::u16string ToUtf16(std::string_view text);

// One-to-one upper-casing per UTF-16 code unit (ICU's simple mapping): the length never changes,
// a character without a single upper-case form (ß) stays as it is.
char16_t ToUpper(char16_t c);
std::u16string ToUpper(std::u16string_view text);

} // namespace engine

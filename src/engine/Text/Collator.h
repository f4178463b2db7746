#pragma once

#include <memory>
#include <string_view>
#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Collator;
U_NAMESPACE_END

namespace engine {

// Orders texts as a reader expects them in a list: by the rules of a locale (ICU collation), not by
// code units, so "Sänger" comes before "Schauspieler" in German.
class Collator {
public:
    // The device's locale: ICU's default, which it takes from the environment (LC_ALL, LANG).
    Collator();
    // A locale by its ICU name ("de", "sr_RS").
    explicit Collator(const char* locale);
    ~Collator();
    Collator(const Collator&) = delete;
    Collator& operator=(const Collator&) = delete;

    bool Less(std::u16string_view a, std::u16string_view b) const;

private:
    // None when ICU has no rules for the locale; then texts compare by code units.
    std::unique_ptr<icu::Collator> collator;
};

} // namespace engine

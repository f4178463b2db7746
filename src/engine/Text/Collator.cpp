#include "engine/Text/Collator.h"

#include <unicode/coll.h>
#include <unicode/locid.h>

namespace engine {

namespace {

std::unique_ptr<icu::Collator> Make(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(locale, status));
    if (U_FAILURE(status))
        return nullptr;
    return collator;
}

} // namespace

Collator::Collator() : collator(Make(icu::Locale::getDefault())) {}

Collator::Collator(const char* locale) : collator(Make(icu::Locale(locale))) {}

Collator::~Collator() = default;

bool Collator::Less(std::u16string_view a, std::u16string_view b) const {
    if (!collator)
        return a < b;
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult result = collator->compare(a.data(), static_cast<int32_t>(a.size()), b.data(),
                                                static_cast<int32_t>(b.size()), status);
    if (U_FAILURE(status))
        return a < b;
    return result == UCOL_LESS;
}

} // namespace engine

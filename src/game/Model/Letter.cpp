#include "game/Model/Letter.h"

#include "engine/Text/Unicode.h"

#include <utility>

Letter::Letter(std::u16string value) : value(std::move(value)) {}

// Keys and cells are matched by this upper-cased form.
std::u16string Letter::GetValue() const {
    return engine::ToUpper(value);
}

bool Letter::HasValue() const {
    return !value.empty() && value != u" ";
}

#pragma once

#include "game/Model/Language.h"

#include <string>

// The numbers that the tables write into their composed texts, read at every call.
namespace TextPieces {

std::u16string Number(int value);
std::u16string ErrorsLimit();
std::u16string ErrorsLimitMinusOne();
// Each table states the minimum of its own language, whatever language the caller asked for.
std::u16string MinimumCategories(Language language);

} // namespace TextPieces

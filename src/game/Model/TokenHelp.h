#pragma once

// The helps bought with tokens in the shop. Their names find the shop's items, ignoring case.
enum class TokenHelp { extraLetter = 0, switchTerm = 1, extraLife = 2, rewardedAd = 3 };

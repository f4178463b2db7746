#pragma once

// What the term transition after a closed term dialog leads to.
enum class InterstitialAdType { newTerm = 0, newGame = 1 };

#pragma once

// The language of play: it picks the alphabet, the catalogue and the texts. Stored by name.
enum class Language { english = 0, serbian = 1, filipino = 2, german = 3 };

#include "support/Seed.h"

#include "game/DB/DB.h"

#include <cstdlib>
#include <string>

namespace testsupport {

std::uint32_t SeedTermDraw(std::uint32_t fallback) {
    std::uint32_t seed = fallback;
    if (const char* value = std::getenv("ZOBRINEL_TEST_SEED"); value && *value)
        seed = static_cast<std::uint32_t>(std::stoul(value));
    TermsDB::SeedRandomGenerator(seed);
    return seed;
}

} // namespace testsupport

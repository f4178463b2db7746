#pragma once

#include <cstdint>

namespace testsupport {

// The seed of a randomised test: $ZOBRINEL_TEST_SEED when set (to replay a failure), else `fallback`.
// It seeds the term draw as well, so the same seed plays the same terms.
std::uint32_t SeedTermDraw(std::uint32_t fallback);

} // namespace testsupport

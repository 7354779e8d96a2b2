#pragma once

#include <cstdint>

namespace krv {

// Seeds the uniform random generator.
void Ran3init(int64_t seed);

}  // namespace krv

#include "base/random_source.h"

#include <chrono>

namespace tessaly {

namespace {

std::uint32_t ClockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

}  // namespace

RandomSource::RandomSource() : engine_(ClockSeed()) {}

// minstd_rand yields 1 .. 2^31 - 2, which always fits a non-negative int.
int RandomSource::Next() {
    return static_cast<int>(engine_());
}

}  // namespace tessaly

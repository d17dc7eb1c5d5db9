#pragma once

#include <cstdint>

namespace tessaly {

// The practice game's random source: a PCG32 generator with its own integer mappings. Pictures
// and cuts must come out identical with every compiler and standard library (including the
// WebAssembly build), which std::rand and the standard distributions do not promise.
class Prng {
  public:
    explicit Prng(std::uint64_t seed) : state_(0), increment_((seed << 1U) | 1U) {
        Next();
        state_ += seed;
        Next();
    }

    std::uint32_t Next() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + increment_;
        const auto xorShifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
        const auto rotation = static_cast<std::uint32_t>(old >> 59U);
        return (xorShifted >> rotation) | (xorShifted << ((32U - rotation) & 31U));
    }

    // 0 <= result < bound; a bound below 1 gives 0. Multiply-shift keeps the bias far below
    // anything a picture could show and needs no rejection loop.
    int Below(int bound) {
        if (bound < 1) {
            return 0;
        }
        return static_cast<int>(
            (static_cast<std::uint64_t>(Next()) * static_cast<std::uint64_t>(bound)) >> 32U);
    }

    // low <= result <= high.
    int Between(int low, int high) { return low + Below(high - low + 1); }

    bool Percent(int chance) { return Below(100) < chance; }

  private:
    std::uint64_t state_;
    std::uint64_t increment_;
};

// A stateless hash of a point, for per-pixel texture that must not depend on drawing order.
constexpr std::uint32_t HashPoint(std::uint32_t seed, int x, int y) {
    std::uint32_t h = seed ^ (static_cast<std::uint32_t>(x) * 0x9E3779B1U) ^
                      (static_cast<std::uint32_t>(y) * 0x85EBCA77U);
    h ^= h >> 16U;
    h *= 0x7FEB352DU;
    h ^= h >> 15U;
    h *= 0x846CA68BU;
    h ^= h >> 16U;
    return h;
}

}  // namespace tessaly

#pragma once

#include <cstdint>
#include <random>

namespace tessaly {

// The program's one pseudo-random sequence: click points, drag end points and hold times are
// drawn from it so that synthesized input never hits the same pixel with the same rhythm twice.
// Passed to its users rather than kept as a global, so tests can replay a known sequence.
class RandomSource {
  public:
    // Seeded from the clock, so every run of the program draws a different sequence.
    RandomSource();
    explicit RandomSource(std::uint32_t seed) : engine_(seed) {}

    // The next value of the sequence, never negative.
    int Next();

  private:
    std::minstd_rand engine_;
};

}  // namespace tessaly

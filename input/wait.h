#pragma once

#include <cstdint>

#include "platform/desktop.h"

namespace tessaly {

// Hands the user-interface thread's pending messages to their windows until none is left. The
// front end implements it; a wait calls it so the program keeps painting and answering clicks
// and timers during the pauses of the play cycle. Those handlers run inside the wait, so callers
// of WaitPumping must tolerate re-entry.
class MessagePump {
  public:
    virtual ~MessagePump() = default;
    virtual void PumpMessages() = 0;
};

// Waits at least `milliseconds`, pumping messages and sleeping 1 ms in turn, and returns the
// milliseconds that passed. The tick counter wraps; differences are taken modulo 2^32, so a wait
// across the wrap lasts as long as any other. A wait of 0 returns at once without pumping.
std::uint32_t WaitPumping(Desktop& desktop, MessagePump& pump, std::uint32_t milliseconds);

}  // namespace tessaly

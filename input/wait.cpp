/*
 * Waits by alternating message pumping and 1 ms sleeps until the desktop's tick counter has
 * advanced by the requested time.
 */
#include "input/wait.h"

namespace tessaly {

std::uint32_t WaitPumping(Desktop& desktop, MessagePump& pump, std::uint32_t milliseconds) {
    const std::uint32_t start = desktop.TickCount();
    for (;;) {
        // Unsigned subtraction keeps the elapsed time right across a counter wrap.
        const std::uint32_t elapsed = desktop.TickCount() - start;
        if (elapsed >= milliseconds) {
            return elapsed;
        }
        pump.PumpMessages();
        desktop.Sleep(1);
    }
}

}  // namespace tessaly

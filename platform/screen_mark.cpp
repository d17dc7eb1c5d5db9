/*
 * Hands out process-wide watch numbers from one atomic counter, first 1.
 */
#include "platform/screen_mark.h"

#include <atomic>

namespace tessaly {

std::uint64_t NewScreenWatch() {
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace tessaly

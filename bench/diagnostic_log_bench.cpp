// What recording an event costs: a new event, and the same event again (a failure that recurs
// on every reading tick only counts a repeat).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "diagnostics/diagnostic_log.h"

namespace tessaly {
namespace {

void BM_DiagnosticNewEvent(benchmark::State& state) {
    DiagnosticLog log;
    std::int64_t i = 0;
    for (auto _ : state) {
        log.Record(DiagnosticEvent::ActionPerformed, {30, ++i, 2, 3, 4});
    }
}
BENCHMARK(BM_DiagnosticNewEvent);

void BM_DiagnosticRepeatedEvent(benchmark::State& state) {
    DiagnosticLog log;
    for (auto _ : state) {
        log.Record(DiagnosticEvent::CaptureFailed, {0x2a}, "screen not readable, black frame");
    }
}
BENCHMARK(BM_DiagnosticRepeatedEvent);

}  // namespace
}  // namespace tessaly

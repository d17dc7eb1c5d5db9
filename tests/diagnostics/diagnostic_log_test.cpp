#include "diagnostics/diagnostic_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaly {
namespace {

// The lines without their time stamps.
std::vector<std::string> Events(const DiagnosticLog& log) {
    std::vector<std::string> events;
    for (const std::string& line : log.Lines()) {
        const std::size_t stamp = line.find(" s ");
        events.push_back(stamp == std::string::npos ? line : line.substr(stamp + 3));
    }
    return events;
}

TEST(DiagnosticLogTest, EachKindOfEventReadsAsOneLine) {
    DiagnosticLog log;
    log.Record(DiagnosticEvent::BrowserFound, {0x2a});
    log.Record(DiagnosticEvent::BrowserConfirmed, {0x2a, 120, 80});
    log.Record(DiagnosticEvent::LayoutChanged, {0, 3});
    log.Record(DiagnosticEvent::SearchStarted, {1});
    log.Record(DiagnosticEvent::SearchEnded, {10, 20, 30, 40}, "late, move dropped");
    log.Record(DiagnosticEvent::ActionPerformed, {30, 10, 20, 30, 40});
    log.Record(DiagnosticEvent::ActionPerformed, {19});
    log.Record(DiagnosticEvent::CaptureFailed, {0x2a}, "screen not readable, black frame");
    log.Record(DiagnosticEvent::InputFailed, {}, "button input refused");
    log.Record(DiagnosticEvent::BrowserLost, {0x2a});
    log.Record(DiagnosticEvent::NotABrowser, {0x2b}, "Slack.exe");
    const std::vector<std::string> expected = {
        "browser found: window 0x2a",
        "browser confirmed: window 0x2a, game at (120, 80)",
        "layout 0 -> 3",
        "search 1 started",
        "search ended, move (10, 20) -> (30, 40): late, move dropped",
        "action 30, move (10, 20) -> (30, 40)",
        "action 19",
        "capture failed: window 0x2a: screen not readable, black frame",
        "input failed: button input refused",
        "browser lost: window 0x2a",
        "not a browser: window 0x2b has Chromium's window class, but its program (Slack.exe) is "
        "no browser Tessaly knows",
    };
    EXPECT_EQ(Events(log), expected);
    EXPECT_TRUE(log.Lines().front().starts_with("0.")) << log.Lines().front();
}

TEST(DiagnosticLogTest, TheRingKeepsTheNewestEventsAndSaysHowManyWereLost) {
    DiagnosticLog log;
    const int total = static_cast<int>(DiagnosticLog::kCapacity) + 5;
    for (int i = 0; i < total; ++i) {
        log.Record(DiagnosticEvent::ActionPerformed, {i});
    }
    const std::vector<std::string> events = Events(log);
    ASSERT_EQ(events.size(), DiagnosticLog::kCapacity + 1);
    EXPECT_EQ(events.front(), "5 older events not kept");
    EXPECT_EQ(events[1], "action 5");
    EXPECT_EQ(events.back(), "action " + std::to_string(total - 1));
    EXPECT_EQ(log.EventsRecorded(), static_cast<std::uint64_t>(total));

    log.Clear();
    EXPECT_TRUE(log.Lines().empty());
}

// A failure on every tick must not push everything else out of the ring.
TEST(DiagnosticLogTest, AnEventRepeatedInARowTakesOneLine) {
    DiagnosticLog log;
    log.Record(DiagnosticEvent::BrowserFound, {7});
    for (int i = 0; i < 1000; ++i) {
        log.Record(DiagnosticEvent::CaptureFailed, {7}, "black frame");
    }
    log.Record(DiagnosticEvent::CaptureFailed, {7}, "another reason");
    log.Record(DiagnosticEvent::CaptureFailed, {7}, "black frame");
    EXPECT_EQ(Events(log), (std::vector<std::string>{
                               "browser found: window 0x7",
                               "capture failed: window 0x7: black frame (x1000)",
                               "capture failed: window 0x7: another reason",
                               "capture failed: window 0x7: black frame",
                           }));
    EXPECT_EQ(log.EventsRecorded(), 1003u);
}

TEST(DiagnosticLogTest, ADetailIsCutToItsSlot) {
    DiagnosticLog log;
    const std::string longDetail(200, 'x');
    log.Record(DiagnosticEvent::InputFailed, {}, longDetail);
    EXPECT_EQ(Events(log).front(),
              "input failed: " + std::string(DiagnosticLog::kDetailLength, 'x'));
}

}  // namespace
}  // namespace tessaly

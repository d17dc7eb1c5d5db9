#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// What the program went through, for the moment something goes wrong: which browser it found,
// what screens it saw, what it did, what failed. The program shows no message boxes and keeps
// no log file, so a lost game or a black frame otherwise leaves no trace at all.
enum class DiagnosticEvent : std::uint8_t {
    BrowserFound,      // values: window
    BrowserConfirmed,  // values: window, game origin x, y
    BrowserLost,       // values: window
    LayoutChanged,     // values: old layout code, new layout code
    ActionPerformed,   // values: action code, then the move's from x, y and to x, y
    CaptureFailed,     // values: window; detail: why
    InputFailed,       // detail: what
    SearchStarted,     // values: number of the search; detail when it could not start
    SearchEnded,       // values: the move's from x, y and to x, y; detail when it came late
    PictureRefused,    // values: resource id, -1 when the name is none; detail: file and why
    PicturesReplaced,  // values: pictures replaced, 1 when the glyph table was too
    PageAreaUnknown,   // values: browser window whose toolbar was not recognised
    ScaleMeasured,     // values: page scale in percent, anchor id, its centre x, y (window)
    SettingsNotSaved,  // values: attempts made; detail: the settings file's name
    NotABrowser,       // values: window of Chromium's class; detail: its program
    BrowserSizeKept,   // values: browser window, its page's width and height
};

// A bounded ring of the most recent events, oldest overwritten first. Recording copies a few
// numbers and at most kDetailLength characters into a slot allocated once, so it costs nothing
// measurable even on the reading tick; an event equal to the one before it (same kind, values
// and detail) only counts a repeat, so a failure that recurs on every tick cannot push the rest
// out. Safe to use from any thread.
class DiagnosticLog {
  public:
    static constexpr std::size_t kCapacity = 256;
    static constexpr std::size_t kDetailLength = 47;
    using Values = std::array<std::int64_t, 5>;

    DiagnosticLog();

    void Record(DiagnosticEvent event, const Values& values = {},
                std::string_view detail = {}) noexcept;

    // The events still held, oldest first, one line each: seconds since the log began, what
    // happened, and "(xN)" for an event that repeated. Starts with a line saying how many older
    // events were lost, if any. For the trace of the headless runner and a bug report.
    std::vector<std::string> Lines() const;
    // Every event recorded, the lost ones and the repeats included.
    std::uint64_t EventsRecorded() const;
    void Clear();

  private:
    using Clock = std::chrono::steady_clock;
    struct Entry {
        Clock::time_point time;
        DiagnosticEvent event = DiagnosticEvent::BrowserFound;
        Values values{};
        std::uint8_t detailLength = 0;
        std::array<char, kDetailLength> detail{};
        std::uint32_t repeats = 0;
    };

    static std::string Describe(const Entry& entry);

    mutable std::mutex mutex_;
    Clock::time_point start_;
    std::array<Entry, kCapacity> entries_{};
    std::uint64_t held_ = 0;  // entries written so far, the oldest ones overwritten
    std::uint64_t recorded_ = 0;
};

// A window handle as a recorded value.
inline std::int64_t WindowValue(std::uintptr_t window) {
    return static_cast<std::int64_t>(window);
}

// The process's log; every layer records into this one.
DiagnosticLog& Diagnostics();

}  // namespace tessaly

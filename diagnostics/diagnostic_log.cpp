#include "diagnostics/diagnostic_log.h"

#include <algorithm>
#include <cstdio>

namespace tessaly {

namespace {

std::string Window(std::int64_t window) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(window));
    return text;
}

std::string PointText(std::int64_t x, std::int64_t y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string MoveText(const DiagnosticLog::Values& v, std::size_t first) {
    return PointText(v[first], v[first + 1]) + " -> " + PointText(v[first + 2], v[first + 3]);
}

}  // namespace

DiagnosticLog::DiagnosticLog() : start_(Clock::now()) {}

void DiagnosticLog::Record(DiagnosticEvent event, const Values& values,
                           std::string_view detail) noexcept {
    detail = detail.substr(0, kDetailLength);
    const std::lock_guard lock(mutex_);
    ++recorded_;
    if (held_ > 0) {
        Entry& last = entries_[(held_ - 1) % kCapacity];
        if (last.event == event && last.values == values &&
            std::string_view(last.detail.data(), last.detailLength) == detail) {
            ++last.repeats;
            return;
        }
    }
    Entry& entry = entries_[held_ % kCapacity];
    entry.time = Clock::now();
    entry.event = event;
    entry.values = values;
    entry.detailLength = static_cast<std::uint8_t>(detail.size());
    std::copy(detail.begin(), detail.end(), entry.detail.begin());
    entry.repeats = 0;
    ++held_;
}

std::string DiagnosticLog::Describe(const Entry& e) {
    const Values& v = e.values;
    const std::string detail(e.detail.data(), e.detailLength);
    const std::string why = detail.empty() ? "" : ": " + detail;
    switch (e.event) {
        case DiagnosticEvent::BrowserFound:
            return "browser found: window " + Window(v[0]);
        case DiagnosticEvent::BrowserConfirmed:
            return "browser confirmed: window " + Window(v[0]) + ", game at " +
                   PointText(v[1], v[2]);
        case DiagnosticEvent::BrowserLost:
            return "browser lost: window " + Window(v[0]);
        case DiagnosticEvent::LayoutChanged:
            return "layout " + std::to_string(v[0]) + " -> " + std::to_string(v[1]);
        case DiagnosticEvent::ActionPerformed:
            return v[0] == 30 ? "action 30, move " + MoveText(v, 1)
                              : "action " + std::to_string(v[0]);
        case DiagnosticEvent::CaptureFailed:
            return "capture failed: window " + Window(v[0]) + why;
        case DiagnosticEvent::InputFailed:
            return "input failed" + why;
        case DiagnosticEvent::SearchStarted:
            return "search " + std::to_string(v[0]) + " started" + why;
        case DiagnosticEvent::SearchEnded:
            return "search ended, move " + MoveText(v, 0) + why;
        case DiagnosticEvent::PictureRefused:
            return "override refused" + why;
        case DiagnosticEvent::PicturesReplaced:
            return "overrides in use: " + std::to_string(v[0]) + " picture(s)" +
                   (v[1] != 0 ? " and the glyph table" : "");
        case DiagnosticEvent::PageAreaUnknown:
            return "page area unknown: window " + Window(v[0]) +
                   " has a toolbar Tessaly does not recognise; size the window so the whole game "
                   "shows, or open the game in an app window (chromium --app=URL)";
        case DiagnosticEvent::ScaleMeasured:
            return "page drawn at " + std::to_string(v[0]) + " % of the game's size (anchor " +
                   std::to_string(v[1]) + " at " + PointText(v[2], v[3]) +
                   "); the game is read at 100 % only";
        case DiagnosticEvent::SettingsNotSaved:
            return "options not saved: " + (detail.empty() ? "the settings file" : detail) +
                   " refused " + std::to_string(v[0]) +
                   " writes and is as it was; the options hold until Tessaly ends";
        case DiagnosticEvent::NotABrowser:
            return "not a browser: window " + Window(v[0]) +
                   " has Chromium's window class, but its program (" + detail +
                   ") is no browser Tessaly knows";
        case DiagnosticEvent::BrowserSizeKept:
            return "browser size kept: the window manager did not resize window " + Window(v[0]) +
                   "; its page stays " + std::to_string(v[1]) + " x " + std::to_string(v[2]) +
                   ", not 848 x 600; Tessaly asks again once its size changes (a floating "
                   "window, or one sized by hand)";
    }
    return "event " + std::to_string(static_cast<int>(e.event));
}

std::vector<std::string> DiagnosticLog::Lines() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> lines;
    const std::uint64_t first = held_ > kCapacity ? held_ - kCapacity : 0;
    if (first > 0) {
        lines.push_back(std::to_string(first) + " older events not kept");
    }
    for (std::uint64_t i = first; i < held_; ++i) {
        const Entry& entry = entries_[i % kCapacity];
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(entry.time - start_).count();
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%lld.%03lld s ", static_cast<long long>(ms / 1000),
                      static_cast<long long>(ms % 1000));
        std::string line = stamp + Describe(entry);
        if (entry.repeats > 0) {
            line += " (x" + std::to_string(entry.repeats + 1) + ")";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::uint64_t DiagnosticLog::EventsRecorded() const {
    const std::lock_guard lock(mutex_);
    return recorded_;
}

void DiagnosticLog::Clear() {
    const std::lock_guard lock(mutex_);
    held_ = 0;
    recorded_ = 0;
    start_ = Clock::now();
}

DiagnosticLog& Diagnostics() {
    static DiagnosticLog log;
    return log;
}

}  // namespace tessaly

#include "app/headless_loop.h"

#include <algorithm>
#include <utility>

namespace tessaly {

void HeadlessLoop::StartTimer(TimerId id, std::uint32_t milliseconds) {
    timers_[id] = Timer{milliseconds, desktop_.TickCount() + milliseconds};
}

void HeadlessLoop::StopTimer(TimerId id) {
    timers_.erase(id);
}

std::optional<std::uint32_t> HeadlessLoop::TimerPeriod(TimerId id) const {
    const auto it = timers_.find(id);
    if (it == timers_.end()) {
        return std::nullopt;
    }
    return it->second.period;
}

void HeadlessLoop::Post(std::function<void()> message, std::uint32_t delay) {
    messages_.push_back(Message{nextOrder_++, desktop_.TickCount() + delay, std::move(message)});
}

bool HeadlessLoop::IsDue(std::uint32_t due) const {
    // Signed difference: the tick counter wraps.
    return static_cast<std::int32_t>(desktop_.TickCount() - due) >= 0;
}

bool HeadlessLoop::DeliverOne() {
    // Messages first, oldest first among those due.
    auto message = messages_.end();
    for (auto it = messages_.begin(); it != messages_.end(); ++it) {
        if (IsDue(it->due) && (message == messages_.end() || it->order < message->order)) {
            message = it;
        }
    }
    if (message != messages_.end()) {
        std::function<void()> deliver = std::move(message->deliver);
        messages_.erase(message);
        ++depth_;
        deliver();
        --depth_;
        return true;
    }

    // The timer that fell due first; ties go to the lower id.
    const std::uint32_t now = desktop_.TickCount();
    std::optional<TimerId> timer;
    std::uint32_t longestOverdue = 0;
    for (const auto& [id, t] : timers_) {
        if (IsDue(t.due) && (!timer || now - t.due > longestOverdue)) {
            timer = id;
            longestOverdue = now - t.due;
        }
    }
    if (!timer) {
        return false;
    }
    Timer& t = timers_.at(*timer);
    t.due = now + t.period;
    ++depth_;
    if (timerHandler_) {
        timerHandler_(*timer);
    }
    --depth_;
    return true;
}

void HeadlessLoop::PumpMessages() {
    while (DeliverOne()) {
    }
}

std::optional<std::uint32_t> HeadlessLoop::NextDueIn() const {
    const std::uint32_t now = desktop_.TickCount();
    std::optional<std::uint32_t> next;
    const auto consider = [&](std::uint32_t due) {
        const std::uint32_t in = IsDue(due) ? 0 : due - now;
        next = next ? std::min(*next, in) : in;
    };
    for (const auto& [id, t] : timers_) {
        consider(t.due);
    }
    for (const Message& m : messages_) {
        consider(m.due);
    }
    return next;
}

bool HeadlessLoop::RunUntil(const std::function<bool()>& done, std::uint32_t limit) {
    const std::uint32_t start = desktop_.TickCount();
    for (;;) {
        PumpMessages();
        if (done()) {
            return true;
        }
        const std::uint32_t elapsed = desktop_.TickCount() - start;
        if (elapsed >= limit) {
            return false;
        }
        if (idleHook_) {
            idleHook_();
        }
        const std::uint32_t wait = std::min(NextDueIn().value_or(limit - elapsed), limit - elapsed);
        desktop_.Sleep(std::max<std::uint32_t>(wait, 1));
    }
}

void HeadlessLoop::RunFor(std::uint32_t milliseconds) {
    RunUntil([] { return false; }, milliseconds);
}

}  // namespace tessaly

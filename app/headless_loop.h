#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "app/timer_host.h"
#include "input/wait.h"
#include "platform/desktop.h"

namespace tessaly {

// A message loop without a window: window timers and posted messages, delivered by whoever
// runs the loop or pumps it, on the desktop's clock. Waiting is Desktop::Sleep, so on the fake
// desktop the loop runs on virtual time (an hour of play in seconds) and on a real desktop in
// real time.
//
// It delivers the way the system's loop does: posted messages before timers; a due timer's
// next period counts from its delivery; a handler that pumps (the executor's waits) has due
// timers and messages delivered inside it, its own timer included if it is still running.
class HeadlessLoop : public TimerHost, public MessagePump {
  public:
    using TimerHandler = std::function<void(TimerId)>;

    explicit HeadlessLoop(Desktop& desktop) : desktop_(desktop) {}
    ~HeadlessLoop() override = default;
    HeadlessLoop(const HeadlessLoop&) = delete;
    HeadlessLoop& operator=(const HeadlessLoop&) = delete;

    void SetTimerHandler(TimerHandler handler) { timerHandler_ = std::move(handler); }
    // Runs whenever the loop is about to wait with nothing due: the place to let work on other
    // threads finish, so that waiting on virtual time does not outrun it.
    void SetIdleHook(std::function<void()> hook) { idleHook_ = std::move(hook); }

    // TimerHost
    void StartTimer(TimerId id, std::uint32_t milliseconds) override;
    void StopTimer(TimerId id) override;

    // MessagePump: delivers every message and timer that is due now.
    void PumpMessages() override;

    // A message, such as a button press, delivered once `delay` milliseconds have passed.
    void Post(std::function<void()> message, std::uint32_t delay = 0);

    // Runs the loop for this long.
    void RunFor(std::uint32_t milliseconds);
    // Runs the loop until `done` answers true, asked after each round of deliveries, or until
    // `limit` milliseconds have passed. True when done.
    bool RunUntil(const std::function<bool()>& done, std::uint32_t limit);

    bool TimerRunning(TimerId id) const { return timers_.contains(id); }
    // The period a running timer was last started with.
    std::optional<std::uint32_t> TimerPeriod(TimerId id) const;
    // How deeply deliveries are nested right now: 0 outside any, 2 inside a pump in a handler.
    int DeliveryDepth() const { return depth_; }

  private:
    struct Timer {
        std::uint32_t period = 0;
        std::uint32_t due = 0;
    };
    struct Message {
        std::uint64_t order = 0;
        std::uint32_t due = 0;
        std::function<void()> deliver;
    };

    bool IsDue(std::uint32_t due) const;
    // One due message or timer delivered; false when nothing was due.
    bool DeliverOne();
    // Milliseconds until the next delivery, if any is waiting.
    std::optional<std::uint32_t> NextDueIn() const;

    Desktop& desktop_;
    TimerHandler timerHandler_;
    std::function<void()> idleHook_;
    std::map<TimerId, Timer> timers_;
    std::deque<Message> messages_;
    std::uint64_t nextOrder_ = 0;
    int depth_ = 0;
};

}  // namespace tessaly

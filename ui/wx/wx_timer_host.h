#pragma once

#include <wx/timer.h>

#include <functional>
#include <map>
#include <memory>

#include "app/timer_host.h"
#include "input/wait.h"

namespace tessaly {

// The play cycle's timers as wx timers on the user-interface thread. Each fires repeatedly
// until stopped; restarting a running one starts its period again.
class WxTimerHost : public TimerHost {
  public:
    using Handler = std::function<void(TimerId)>;

    explicit WxTimerHost(Handler handler) : handler_(std::move(handler)) {}
    ~WxTimerHost() override;
    WxTimerHost(const WxTimerHost&) = delete;
    WxTimerHost& operator=(const WxTimerHost&) = delete;

    void StartTimer(TimerId id, std::uint32_t milliseconds) override;
    void StopTimer(TimerId id) override;
    bool Running(TimerId id) const;

  private:
    class Timer : public wxTimer {
      public:
        Timer(WxTimerHost& host, TimerId id) : host_(host), id_(id) {}
        void Notify() override { host_.handler_(id_); }

      private:
        WxTimerHost& host_;
        TimerId id_;
    };

    Handler handler_;
    std::map<TimerId, std::unique_ptr<Timer>> timers_;
};

// Delivers the wx loop's pending events from inside a wait, so the window paints and its
// timers and buttons answer while the play cycle pauses between actions. A pump inside a pump
// delivers nothing more (wx does not nest its yields); the wait then just sleeps.
class WxMessagePump : public MessagePump {
  public:
    void PumpMessages() override;
};

}  // namespace tessaly

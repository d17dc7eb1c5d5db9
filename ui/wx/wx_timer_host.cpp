#include "ui/wx/wx_timer_host.h"

#include <wx/app.h>

namespace tessaly {

WxTimerHost::~WxTimerHost() {
    for (auto& [id, timer] : timers_) {
        timer->Stop();
    }
}

void WxTimerHost::StartTimer(TimerId id, std::uint32_t milliseconds) {
    std::unique_ptr<Timer>& timer = timers_[id];
    if (!timer) {
        timer = std::make_unique<Timer>(*this, id);
    }
    // wx refuses a zero period; the system's timers treat it as "as soon as possible".
    timer->Start(static_cast<int>(std::max<std::uint32_t>(milliseconds, 1)), wxTIMER_CONTINUOUS);
}

void WxTimerHost::StopTimer(TimerId id) {
    const auto it = timers_.find(id);
    if (it != timers_.end()) {
        it->second->Stop();
    }
}

bool WxTimerHost::Running(TimerId id) const {
    const auto it = timers_.find(id);
    return it != timers_.end() && it->second->IsRunning();
}

void WxMessagePump::PumpMessages() {
    if (wxTheApp != nullptr) {
        wxTheApp->Yield(true);
    }
}

}  // namespace tessaly

#include "app/null_front_end.h"

#include "app/startup.h"

namespace tessaly {

NullFrontEnd::NullFrontEnd() : windowSize_(SkinLayout::kSkinSize) {
    for (const ControlId button :
         {ControlId::ShowHint, ControlId::PlayHint, ControlId::AutoPlay, ControlId::Collapse}) {
        controls_[button] = StartupButtonBounds(button);
    }
}

FrontEnd NullFrontEnd::Lend(TimerHost& timers, MessagePump& pump) {
    return {.window = *this,
            .skin = *this,
            .display = *this,
            .placement = *this,
            .tray = *this,
            .sound = *this,
            .web = *this,
            .support = *this,
            .dialogs = *this,
            .timers = timers,
            .pump = pump};
}

Bounds NullFrontEnd::ControlBounds(ControlId control) const {
    const auto it = controls_.find(control);
    return it == controls_.end() ? Bounds{} : it->second;
}

}  // namespace tessaly

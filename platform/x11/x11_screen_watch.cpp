#include "platform/x11/x11_screen_watch.h"

#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/scrnsaver.h>

#include <memory>

#include "platform/x11/x11_error_trap.h"
#include "platform/x11/x11_screen_saver.h"

namespace tessaly {
namespace {

bool Meets(const XRectangle& drawn, const Rect& area) {
    // The drawn rectangle's size is exclusive, the area's bounds inclusive.
    return drawn.x <= area.right && drawn.x + drawn.width > area.left && drawn.y <= area.bottom &&
           drawn.y + drawn.height > area.top;
}

struct FreeRectangles {
    void operator()(XRectangle* rectangles) const { XFree(rectangles); }
};

}  // namespace

X11ScreenWatch::X11ScreenWatch(const X11Connection& connection) : connection_(connection) {}

X11ScreenWatch::~X11ScreenWatch() {
    if (damage_ != 0) {
        ErrorTrap trap(connection_.display());
        XDamageDestroy(connection_.display(), damage_);
    }
}

bool X11ScreenWatch::StartDamage() {
    Display* display = connection_.display();
    int errorBase = 0;
    int fixesEventBase = 0;
    int fixesErrorBase = 0;
    if (!XDamageQueryExtension(display, &damageEventBase_, &errorBase) ||
        !XFixesQueryExtension(display, &fixesEventBase, &fixesErrorBase)) {
        return false;
    }
    // Both extensions serve a client only after it has told them the version it speaks.
    int major = 1;
    int minor = 1;
    int fixesMajor = 2;
    int fixesMinor = 0;
    if (!XDamageQueryVersion(display, &major, &minor) ||
        !XFixesQueryVersion(display, &fixesMajor, &fixesMinor) || fixesMajor < 2) {
        return false;
    }
    ErrorTrap trap(display);
    // Non-empty: one event when the drawn region stops being empty, none after until it is
    // handed over; an animation elsewhere costs one event per mark, not one per frame drawn.
    damage_ = XDamageCreate(display, connection_.root(), XDamageReportNonEmpty);
    // The root's own ConfigureNotify tells a new screen size; this connection selects nothing
    // else on the root.
    XSelectInput(display, connection_.root(), StructureNotifyMask);
    if (trap.Failed()) {
        damage_ = 0;
        return false;
    }
    return true;
}

std::optional<ScreenMark> X11ScreenWatch::Mark(const Rect& area) {
    if (!damageUsable_) {
        return std::nullopt;
    }
    if (damage_ == 0 && !StartDamage()) {
        damageUsable_ = false;
        return std::nullopt;
    }
    // After the round trip, the event of everything the server drew before it is here.
    XSync(connection_.display(), False);
    TakeEvents();
    if (area_ != area) {
        area_ = area;
        watch_ = NewScreenWatch();
        changes_ = 0;
    }
    if (screenResized_) {
        screenResized_ = false;
        ++changes_;
    }
    if (drawn_) {
        drawn_ = false;
        ErrorTrap trap(connection_.display());
        const bool met = DrawnIn(area);
        if (trap.Failed()) {
            // The drawing is lost to us: no mark can stand for the screen any more.
            damageUsable_ = false;
            return std::nullopt;
        }
        if (met) {
            ++changes_;
        }
    }
    return ScreenMark{.area = area, .watch = watch_, .changes = changes_};
}

bool X11ScreenWatch::DrawnIn(const Rect& area) {
    Display* display = connection_.display();
    const XserverRegion drawn = XFixesCreateRegion(display, nullptr, 0);
    // Takes the drawn region and empties it: the next drawing sends a new event.
    XDamageSubtract(display, damage_, None, drawn);
    int count = 0;
    const std::unique_ptr<XRectangle, FreeRectangles> rectangles(
        XFixesFetchRegion(display, drawn, &count));
    XFixesDestroyRegion(display, drawn);
    for (int i = 0; i < count && rectangles; ++i) {
        if (Meets(rectangles.get()[i], area)) {
            return true;
        }
    }
    return false;
}

bool X11ScreenWatch::StartScreenSaver() {
    Display* display = connection_.display();
    int errorBase = 0;
    if (!XScreenSaverQueryExtension(display, &saverEventBase_, &errorBase)) {
        return false;
    }
    ErrorTrap trap(display);
    // Selected before asking: a change after the answer comes as an event.
    XScreenSaverSelectInput(display, connection_.root(), ScreenSaverNotifyMask);
    saverOn_ = ServerScreenSaverRuns(connection_);
    return !trap.Failed();
}

std::optional<bool> X11ScreenWatch::SaverRunning() {
    if (saver_ == Saver::kNotAsked) {
        saver_ = StartScreenSaver() ? Saver::kFollowed : Saver::kUnknown;
    }
    if (saver_ == Saver::kUnknown) {
        return std::nullopt;
    }
    TakeEvents();
    return saverOn_;
}

void X11ScreenWatch::TakeEvents() {
    Display* display = connection_.display();
    // XPending reads what the socket holds without blocking.
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (damage_ != 0 && event.type == damageEventBase_ + XDamageNotify) {
            drawn_ = true;
        } else if (saver_ == Saver::kFollowed &&
                   event.type == saverEventBase_ + ScreenSaverNotify) {
            // Cycle: the saver goes on to its next picture, still on.
            saverOn_ =
                reinterpret_cast<const XScreenSaverNotifyEvent&>(event).state != ScreenSaverOff;
        } else if (event.type == ConfigureNotify && event.xconfigure.window == connection_.root()) {
            screenResized_ = true;
        }
    }
}

}  // namespace tessaly

#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <optional>

#include "base/geometry.h"
#include "platform/screen_mark.h"
#include "platform/x11/x11_connection.h"

namespace tessaly {

// Follows the screen through the server's events instead of asking on every tick: what is drawn
// (DAMAGE on the root, which reports the drawing of every window beneath it, a window's move,
// mapping and restacking included, and not the cursor, which captures leave out too), the
// root's size (its ConfigureNotify) and the screen saver (MIT-SCREEN-SAVER's notify events).
// Nobody else reads events on the desktop's connection, so the watch takes every one of them.
// Whatever fails or is missing leaves the answer to the caller ("cannot tell", or asking).
class X11ScreenWatch {
  public:
    explicit X11ScreenWatch(const X11Connection& connection);
    ~X11ScreenWatch();
    X11ScreenWatch(const X11ScreenWatch&) = delete;
    X11ScreenWatch& operator=(const X11ScreenWatch&) = delete;

    // See Desktop::MarkScreenArea: one area is watched at a time, and a mark of another starts
    // a new watch. Costs one round trip to the server, and one more when something was drawn.
    // Nothing on a server without DAMAGE or XFIXES.
    std::optional<ScreenMark> Mark(const Rect& area);

    // Whether the screen saver is on (blanking, or a saver drawing), from its events once the
    // server has been asked the first time. Costs no round trip after that. Nothing on a server
    // without the extension, or when asking failed.
    std::optional<bool> SaverRunning();

  private:
    bool StartDamage();
    bool StartScreenSaver();
    // Every event the connection has received, without waiting for more.
    void TakeEvents();
    // The rectangles drawn since the last call, handed over by the server; true when one of
    // them meets the area.
    bool DrawnIn(const Rect& area);

    const X11Connection& connection_;
    // Damage and XFixes: usable until proven otherwise.
    bool damageUsable_ = true;
    unsigned long damage_ = 0;  // the Damage object on the root, 0 until the first mark
    int damageEventBase_ = 0;
    bool drawn_ = false;  // a damage event came since the last DrawnIn
    bool screenResized_ = false;
    std::optional<Rect> area_;
    std::uint64_t watch_ = 0;
    std::uint64_t changes_ = 0;

    enum class Saver { kNotAsked, kFollowed, kUnknown };
    Saver saver_ = Saver::kNotAsked;
    int saverEventBase_ = 0;
    bool saverOn_ = false;
};

}  // namespace tessaly

#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <span>
#include <vector>

#include "platform/desktop.h"
#include "platform/x11/x11_connection.h"

namespace tessaly {

// Synthesized input through the XTEST extension, and the pointer's state. The mouse flags name
// physical buttons, as they do on Windows; XTEST takes physical buttons too and the server
// passes them through the user's pointer mapping exactly as it does a real mouse's, so a
// left-handed mapping reaches the mouse layer only through ButtonsSwapped().
class X11Input {
  public:
    explicit X11Input(const X11Connection& connection);

    bool available() const { return available_; }
    // The number of events the server accepted (0 or 1). Absolute moves are mapped onto a
    // screen of the given size.
    int SendMouse(const MouseInput& input, Size screen);
    int SendKey(const KeyInput& input);
    // Every event of the chord, or none when the keyboard map lacks one of its keys. The
    // requests leave in one write and the server reads them one after the other. X has no call
    // that makes them one unit as Windows has: the server still looks at its devices between
    // two requests, so a key the user types in that instant can come between; with no round
    // trip after each event that instant is as short as X allows.
    int SendKeys(std::span<const KeyInput> events);

    std::optional<Point> Cursor() const;
    // The physical state of a mouse button's or a key's virtual key.
    bool IsKeyDown(int virtualKey) const;
    // Whether the physical left button acts as the secondary one.
    bool ButtonsSwapped() const;

  private:
    std::vector<unsigned char> PointerMapping() const;
    bool IsButtonDown(unsigned int physicalButton) const;

    const X11Connection& connection_;
    bool available_;
};

}  // namespace tessaly

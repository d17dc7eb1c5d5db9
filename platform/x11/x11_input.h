#pragma once

#include <X11/Xlib.h>

#include <optional>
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

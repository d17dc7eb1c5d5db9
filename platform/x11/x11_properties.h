#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

namespace tessaly {

// A window property as the server holds it: 8-bit data as bytes, 32-bit data as numbers (Xlib
// hands 32-bit items over as longs).
struct PropertyValue {
    Atom type = None;
    int format = 0;
    std::vector<unsigned char> bytes;
    std::vector<unsigned long> items;
};

// Nothing when the window has no such property (of that type) or the request failed; the
// caller's error trap tells the two apart where it matters.
std::optional<PropertyValue> ReadProperty(Display* display, Window window, Atom property,
                                          Atom type = AnyPropertyType);

// The 32-bit items of a property of the given type (CARDINAL, WINDOW, ATOM, ...); empty when
// there are none.
std::vector<unsigned long> ReadItems(Display* display, Window window, Atom property, Atom type);

// ISO 8859-1, the encoding of a STRING property, as UTF-8.
std::string Latin1ToUtf8(const std::vector<unsigned char>& latin1);

}  // namespace tessaly

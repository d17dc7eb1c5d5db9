#pragma once

#include <X11/Xlib.h>

namespace tessaly {

// Catches the protocol errors of the requests made on one display while it lives. Xlib reports
// errors through one process-wide handler whose default prints and ends the process; a window
// that another client destroys between two calls must instead make the call fail. The trap
// installs its own handler for its lifetime only (so a toolkit's handler is back in place
// between calls) and waits for the server before it ends, so no error of its requests arrives
// after it. Traps nest: an error is charged to the innermost trap that issued the request, so a
// query that may legitimately fail can run in an inner trap without failing the whole call.
class ErrorTrap {
  public:
    explicit ErrorTrap(Display* display);
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    // Whether a request made since the trap began has failed; waits for the server's answer
    // to every request sent so far.
    bool Failed();

  private:
    static int Record(Display* display, XErrorEvent* error);
    void Settle();

    Display* display_;
    unsigned long firstSerial_;
    bool failed_ = false;
    ErrorTrap* outer_;
    XErrorHandler foreign_;  // the handler that was in place before the outermost trap
};

}  // namespace tessaly

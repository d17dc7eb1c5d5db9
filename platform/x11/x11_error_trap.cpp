#include "platform/x11/x11_error_trap.h"

namespace tessaly {
namespace {

// Xlib calls the handler on the thread that made the failing request.
thread_local ErrorTrap* activeTrap = nullptr;

}  // namespace

ErrorTrap::ErrorTrap(Display* display)
    : display_(display), firstSerial_(NextRequest(display)), outer_(activeTrap) {
    const XErrorHandler previous = XSetErrorHandler(&ErrorTrap::Record);
    if (outer_ != nullptr) {
        foreign_ = outer_->foreign_;
    } else {
        // A trap on another thread may have left ours in place; never forward to ourselves.
        foreign_ = previous == &ErrorTrap::Record ? nullptr : previous;
    }
    activeTrap = this;
}

ErrorTrap::~ErrorTrap() {
    Settle();
    activeTrap = outer_;
    if (outer_ == nullptr) {
        XSetErrorHandler(foreign_);
    }
}

void ErrorTrap::Settle() {
    // Requests with a reply have been answered already; only one-way requests need a sync.
    if (LastKnownRequestProcessed(display_) + 1 < NextRequest(display_)) {
        XSync(display_, False);
    }
}

bool ErrorTrap::Failed() {
    Settle();
    return failed_;
}

int ErrorTrap::Record(Display* display, XErrorEvent* error) {
    for (ErrorTrap* trap = activeTrap; trap != nullptr; trap = trap->outer_) {
        if (trap->display_ == display && error->serial >= trap->firstSerial_) {
            trap->failed_ = true;
            return 0;
        }
    }
    // Not one of ours: whoever handled errors before gets it.
    if (activeTrap != nullptr && activeTrap->foreign_ != nullptr) {
        return activeTrap->foreign_(display, error);
    }
    return 0;
}

}  // namespace tessaly

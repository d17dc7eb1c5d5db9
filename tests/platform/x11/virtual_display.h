#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <string>

#include "child_process.h"

namespace tessaly {

// A private X server (Xvfb, 1280 × 800, 24 bits) with the openbox window manager on a display
// number no one else uses, so that test runs never share a server. Both end with the object.
class VirtualDisplay {
  public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 800;

    // The programs it needs that are not installed, space separated; empty when all are.
    static std::string MissingPrograms();
    // Nothing, with the reason in whyNot, when either program fails to come up. Without the
    // window manager the server is bare, as a session without one.
    static std::unique_ptr<VirtualDisplay> Start(bool withWindowManager, std::string& whyNot);

    const std::string& name() const { return name_; }

  private:
    struct CloseDisplay {
        void operator()(Display* display) const { XCloseDisplay(display); }
    };
    using Connection = std::unique_ptr<Display, CloseDisplay>;

    VirtualDisplay(std::string name, ChildProcess server, Connection keeper,
                   std::optional<ChildProcess> windowManager)
        : name_(std::move(name)),
          server_(std::move(server)),
          keeper_(std::move(keeper)),
          windowManager_(std::move(windowManager)) {}

    std::string name_;
    // Declared in start order, so each ends before what it needs.
    ChildProcess server_;
    // An X server resets itself whenever its last client leaves, refusing connections for a
    // moment; this one stays connected throughout.
    Connection keeper_;
    std::optional<ChildProcess> windowManager_;
};

}  // namespace tessaly

#pragma once

// GoogleTest before Xlib, whose macros (None, Bool, Status) would break GoogleTest's names.
// clang-format off
#include <gtest/gtest.h>
#include "browser_session.h"
// clang-format on

#include <memory>
#include <string>

namespace tessaly {

// Each test gets its own display (Xvfb with openbox) and the practice page in Chromium on it,
// all ended when the test ends, whether it passed or not.
class PracticeE2eTest : public ::testing::Test {
  protected:
    // Starts the display and opens the page; skips the test when a program is missing.
    void OpenPractice(int difficulty, int seed, PracticeWindow kind = PracticeWindow::App);

    const std::string& displayName() const { return display_->name(); }
    X11Desktop& desktop() { return *desktop_; }
    PracticeBrowser& browser() { return *browser_; }
    // The game's wall time goes to the test's XML record and to the log.
    void RecordSeconds(const char* key, double seconds);

  private:
    std::unique_ptr<VirtualDisplay> display_;
    std::unique_ptr<X11Desktop> desktop_;
    std::unique_ptr<PracticeBrowser> browser_;
};

}  // namespace tessaly

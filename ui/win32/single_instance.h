#pragma once

#include <windows.h>

namespace tessaly {

// One player per user session: a second Tessaly.exe would send its own clicks into the same
// game. The first instance's main window carries a window property by which a second one finds
// it; the second asks it to come to the front and ends.
class SingleInstance {
  public:
    // Claims the session's instance name; the claim lasts as long as the object.
    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False when another instance held the name first.
    bool First() const { return first_; }

    // The main window marks itself so that a later instance can find it; unmarked before it
    // goes.
    static void MarkMainWindow(HWND window);
    static void UnmarkMainWindow(HWND window);
    // The message a later instance sends to the marked main window: come to the front.
    static UINT ComeForwardMessage();
    // Lets the first instance take the foreground (this one, started by the user, may give it)
    // and asks its main window to come forward. Waits up to `patienceMs` for a first instance
    // that is still starting; false when no main window answered.
    static bool HandOverToFirst(DWORD patienceMs);

  private:
    HANDLE mutex_ = nullptr;
    bool first_ = true;
};

}  // namespace tessaly

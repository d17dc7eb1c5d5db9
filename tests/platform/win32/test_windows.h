#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "platform/desktop.h"

namespace tessaly {

// A message a test window received from the input the test sent.
struct ReceivedInput {
    UINT message = 0;
    WPARAM key = 0;  // the virtual key of a key message
    Point client;    // the cursor position of a mouse message, client coordinates
    friend bool operator==(const ReceivedInput&, const ReceivedInput&) = default;
};

struct TestWindowOptions {
    std::wstring className = L"TessalyTestWindow";
    std::wstring title = L"Tessaly test window";
    // The window rectangle, screen coordinates, right and bottom exclusive; for a child window,
    // relative to the parent's client area.
    Rect rect{100, 100, 300, 250};
    DWORD style = WS_POPUP;
    DWORD extendedStyle = 0;
    HWND parent = nullptr;
    HWND owner = nullptr;
    // The client area is painted in four quadrants of these colours (0x00BBGGRR), top left,
    // top right, bottom left, bottom right.
    COLORREF quadrants[4] = {RGB(200, 30, 40), RGB(20, 180, 60), RGB(30, 40, 220),
                             RGB(250, 240, 10)};
    bool show = true;
};

// A real window of this process: created in the constructor, destroyed in the destructor,
// painted in known colours and recording the mouse and key messages it gets.
class TestWindow {
  public:
    explicit TestWindow(const TestWindowOptions& options);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND hwnd() const { return window_; }
    WindowHandle handle() const { return reinterpret_cast<WindowHandle>(window_); }
    const std::vector<ReceivedInput>& received() const { return received_; }
    const TestWindowOptions& options() const { return options_; }
    // Destroys the window now, leaving its handle stale.
    void Destroy();

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HWND window);

    TestWindowOptions options_;
    HWND window_ = nullptr;
    std::vector<ReceivedInput> received_;
};

// Dispatches this thread's messages until the condition holds or five seconds have passed;
// returns the condition's last answer. The bound only keeps a broken run from hanging: the
// assertions are about what arrived, not how fast.
bool PumpUntil(const std::function<bool()>& done);

// Dispatches the messages that are waiting now and those a short settling brings.
void PumpBriefly();

}  // namespace tessaly

/*
 * Keeps an in-memory desktop: top-level windows in a map plus a front-first stacking list, child
 * windows placed by insets from their parents, and the foreground, mouse capture, cursor and
 * button state that input acts on. Queries resolve a child through TopLevelOf, so program,
 * workspace, minimize and input integrity all come from its top-level window. ComposeScreen paints
 * the wallpaper, then each top-level window from back to front, each window's content before its
 * children. Injected mouse input moves the cursor, is logged, then goes to the window under the
 * cursor or to the one holding the press; key input goes to the foreground window's content.
 */
#include "platform/fake/fake_desktop.h"

#include <algorithm>
#include <cmath>

#include "base/image_copy.h"

namespace tessaly {
namespace {

// Pixels of the clip rectangle (exclusive edges) that lie on the screen, as an inclusive Rect.
Rect ClipToScreen(const Rect& windowArea, const Image& screen) {
    // Turns the exclusive right and bottom edges into inclusive ones while clamping to the screen;
    // e.g. area {-10, 5, 100, 50} on 1280x800 gives {0, 5, 99, 49}. An area wholly off screen
    // yields left > right, which PaintWindow treats as empty.
    return {std::max(windowArea.left, 0), std::max(windowArea.top, 0),
            std::min(windowArea.right, screen.width()) - 1,
            std::min(windowArea.bottom, screen.height()) - 1};
}

// Right and bottom are exclusive, as in window rectangles.
bool Contains(const Rect& windowArea, Point p) {
    return p.x >= windowArea.left && p.x < windowArea.right && p.y >= windowArea.top &&
           p.y < windowArea.bottom;
}

}  // namespace

FakeDesktop::FakeDesktop(int screenWidth, int screenHeight)
    : wallpaper_(screenWidth, screenHeight, 0x604020) {}

const FakeDesktop::Window* FakeDesktop::Find(WindowHandle window) const {
    const auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

FakeDesktop::Window* FakeDesktop::Find(WindowHandle window) {
    const auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

// Follows parent links to the root; an unknown handle, or the desktop handle, which never gets an
// entry, gives kNoWindow.
WindowHandle FakeDesktop::TopLevelOf(WindowHandle window) const {
    const Window* w = Find(window);
    while (w != nullptr && w->parent != kNoWindow) {
        window = w->parent;
        w = Find(window);
    }
    return w == nullptr ? kNoWindow : window;
}

std::vector<WindowHandle> FakeDesktop::TopLevelWindows() const {
    return stacking_;
}

// Depth first: each child is followed by all its descendants before the next sibling, in the
// children's back-to-front order.
void FakeDesktop::CollectDescendants(WindowHandle parent, std::vector<WindowHandle>& out) const {
    const Window* w = Find(parent);
    if (w == nullptr) {
        return;
    }
    for (const WindowHandle child : w->children) {
        out.push_back(child);
        CollectDescendants(child, out);
    }
}

std::vector<WindowHandle> FakeDesktop::ChildWindows(WindowHandle parent) const {
    std::vector<WindowHandle> out;
    CollectDescendants(parent, out);
    return out;
}

std::string FakeDesktop::GetWindowTitle(WindowHandle window) const {
    const Window* w = Find(window);
    return w == nullptr ? std::string() : w->title;
}

std::string FakeDesktop::GetWindowClass(WindowHandle window) const {
    const Window* w = Find(window);
    return w == nullptr ? std::string() : w->className;
}

std::optional<Rect> FakeDesktop::GetWindowRect(WindowHandle window) const {
    // The desktop handle has no entry in windows_, so its rectangle is the whole screen.
    if (window == kDesktopWindow) {
        return Rect{0, 0, wallpaper_.width(), wallpaper_.height()};
    }
    const Window* w = Find(window);
    if (w == nullptr) {
        return std::nullopt;
    }
    if (w->parent == kNoWindow) {
        return w->rect;
    }
    // A child's rectangle is its parent's screen rectangle shrunk by its insets, resolved up the
    // chain; e.g. parent {100, 100, 500, 400} with insets {0, 30, 0, 0} gives {100, 130, 500,
    // 400}. The parent exists here because DestroyWindow removes children before their parent.
    const std::optional<Rect> outer = GetWindowRect(w->parent);
    return Rect{outer->left + w->rect.left, outer->top + w->rect.top, outer->right - w->rect.right,
                outer->bottom - w->rect.bottom};
}

bool FakeDesktop::IsWindowVisible(WindowHandle window) const {
    // As on the real system, a window is visible only when its ancestors are too.
    for (const Window* w = Find(window); w != nullptr; w = Find(w->parent)) {
        if (!w->visible) {
            return false;
        }
    }
    // Reached when no ancestor is hidden; an unknown handle is still not visible, while the
    // desktop handle, having no entry, is.
    return Find(window) != nullptr || window == kDesktopWindow;
}

bool FakeDesktop::IsMinimized(WindowHandle window) const {
    const Window* w = Find(window);
    return w != nullptr && w->minimized;
}

bool FakeDesktop::IsOnCurrentWorkspace(WindowHandle window) const {
    const Window* topLevel = Find(TopLevelOf(window));
    // An unknown window counts as on the current workspace; only the top-level window's flag is
    // read.
    return topLevel == nullptr || !topLevel->onOtherWorkspace;
}

std::string FakeDesktop::GetWindowProgram(WindowHandle window) const {
    const Window* topLevel = Find(TopLevelOf(window));
    return topLevel == nullptr ? std::string() : topLevel->program;
}

WindowHandle FakeDesktop::GetParent(WindowHandle window) const {
    const Window* w = Find(window);
    return w == nullptr ? kNoWindow : w->parent;
}

bool FakeDesktop::IsWindow(WindowHandle window) const {
    return window == kDesktopWindow || windows_.contains(window);
}

bool FakeDesktop::IsShown(WindowHandle window) const {
    // Visibility is judged along the whole parent chain, minimize and workspace by the top-level
    // window only.
    return IsWindowVisible(window) && !IsMinimized(TopLevelOf(window)) &&
           IsOnCurrentWorkspace(window);
}

WindowHandle FakeDesktop::DeepestChildAt(WindowHandle window, Point screenPoint) const {
    const Window* w = Find(window);
    // Children are searched from the back of the list, which is the front of their stacking, so
    // the topmost shown child containing the point wins and the search descends into it; with no
    // such child the window itself is the answer.
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
        if (IsShown(*it) && Contains(*GetWindowRect(*it), screenPoint)) {
            return DeepestChildAt(*it, screenPoint);
        }
    }
    return window;
}

WindowHandle FakeDesktop::WindowFromPoint(Point screenPoint) const {
    // stacking_ runs front first, so the first hit is the frontmost window; a point on no shown
    // window falls to the desktop.
    for (const WindowHandle window : stacking_) {
        if (IsShown(window) && Contains(*GetWindowRect(window), screenPoint)) {
            return DeepestChildAt(window, screenPoint);
        }
    }
    return kDesktopWindow;
}

bool FakeDesktop::SetForegroundWindow(WindowHandle window) {
    const WindowHandle topLevel = TopLevelOf(window);
    if (topLevel == kNoWindow) {
        return false;
    }
    // The caller counts as in front when there is no foreground, the foreground no longer exists,
    // or it belongs to the caller's program.
    const bool callerInFront = foreground_ == kNoWindow || !IsWindow(foreground_) ||
                               GetWindowProgram(foreground_) == foregroundRule_.callerProgram;
    // Under the restrictive rule a background caller is refused and counted, unless it asks for
    // the window already in front.
    if (foregroundRule_.grant == FakeForegroundRule::Grant::OnlyWhileCallerInFront &&
        !callerInFront && topLevel != foreground_) {
        ++refusedForegroundRequests_;
        return false;
    }
    foreground_ = topLevel;
    BringToFront(topLevel);
    return true;
}

void FakeDesktop::UserActivates(WindowHandle window) {
    // Unlike SetForegroundWindow, ignores the foreground rule and counts nothing.
    const WindowHandle topLevel = TopLevelOf(window);
    if (topLevel != kNoWindow) {
        foreground_ = topLevel;
        BringToFront(topLevel);
    }
}

bool FakeDesktop::InputReaches(WindowHandle window) const {
    const Window* w = Find(TopLevelOf(window));
    // Unknown windows let input through; only the top-level window's flag is read.
    return w == nullptr || !w->aboveCallersIntegrity;
}

bool FakeDesktop::ResizeWindow(WindowHandle window, int width, int height) {
    Window* w = Find(window);
    // Child windows cannot be resized and are not counted as requests.
    if (w == nullptr || w->parent != kNoWindow) {
        return false;
    }
    ++resizeRequests_;
    // The request itself succeeds; what becomes of it is the window manager's to decide.
    if (w->keepsSize) {
        return true;
    }
    // Keeps the top-left corner; e.g. left 100 and width 300 give right 400.
    w->rect.right = w->rect.left + width;
    w->rect.bottom = w->rect.top + height;
    return true;
}

void FakeDesktop::PaintWindow(Image& screen, WindowHandle window) const {
    if (!IsShown(window)) {
        return;
    }
    const Window* w = Find(window);
    const Rect area = *GetWindowRect(window);
    if (w->content) {
        // Contents draw into a picture of their own rectangle, so nothing they do can reach
        // outside it.
        Image canvas = CopyArea(screen, {area.left, area.top, area.right - 1, area.bottom - 1});
        w->content->Paint(canvas);
        const Rect visible = ClipToScreen(area, screen);
        if (visible.left > visible.right) {
            return;
        }
        // Only the on-screen part is copied back; for an area starting at x = -10, canvas column
        // 10 lands on screen column 0.
        for (int y = visible.top; y <= visible.bottom; ++y) {
            std::copy_n(
                canvas.row(y - area.top) + (visible.left - area.left) * Image::kBytesPerPixel,
                visible.Width() * Image::kBytesPerPixel,
                screen.row(y) + visible.left * Image::kBytesPerPixel);
        }
    }
    // Children paint after the parent's content, so they cover it, in back-to-front order; each
    // child is checked by IsShown on its own.
    for (const WindowHandle child : w->children) {
        PaintWindow(screen, child);
    }
}

Image FakeDesktop::ComposeScreen() const {
    // Starts from a copy of the wallpaper and paints the stacking list from its back, so front
    // windows end up on top.
    Image screen = wallpaper_;
    for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
        PaintWindow(screen, *it);
    }
    return screen;
}

std::optional<Image> FakeDesktop::CaptureScreen(const Rect& area) {
    // Counted even when the capture is made to fail.
    ++captureCount_;
    if (captureFails_) {
        return std::nullopt;
    }
    return CopyArea(ComposeScreen(), area);
}

void FakeDesktop::DeliverMouse(FakeMouseAction action) {
    const bool press = action == FakeMouseAction::LeftDown ||
                       action == FakeMouseAction::RightDown ||
                       action == FakeMouseAction::MiddleDown;
    // A press always goes to the window under the cursor and takes the capture; moves and releases
    // go to the capturing window while it still exists, otherwise to the one under the cursor. A
    // release ends the capture, a move keeps it.
    WindowHandle target = mouseCapture_;
    if (target == kNoWindow || !IsWindow(target) || press) {
        target = WindowFromPoint(cursor_);
    }
    if (press) {
        mouseCapture_ = target;
    } else if (action != FakeMouseAction::Move) {
        mouseCapture_ = kNoWindow;
    }
    const Window* w = Find(target);
    // Input to a window without content, or above the caller's integrity, is dropped without a
    // trace beyond the log.
    if (w == nullptr || !w->content || !InputReaches(target)) {
        return;
    }
    const Rect area = *GetWindowRect(target);
    // Keep a reference: the content may close its own window in response.
    const std::shared_ptr<FakeWindowContent> content = w->content;
    // The point is given relative to the window's top-left corner.
    content->OnMouse(action, {cursor_.x - area.left, cursor_.y - area.top});
}

int FakeDesktop::SendMouseInput(const MouseInput& input) {
    // Blocked input is neither logged nor delivered, and reports 0 events sent.
    if (inputBlocked_) {
        return 0;
    }
    using namespace mouse_flags;
    if ((input.flags & kMove) != 0) {
        if ((input.flags & kAbsolute) != 0) {
            // Absolute coordinates span 0..65535 across the screen; on a 1280-wide screen dx 65535
            // gives x 1279, and dx 32768 gives 639.51, rounded to 640.
            const double w = wallpaper_.width() - 1;
            const double h = wallpaper_.height() - 1;
            cursor_ = {static_cast<int>(std::lround(input.dx * w / 65535.0)),
                       static_cast<int>(std::lround(input.dy * h / 65535.0))};
        } else {
            // Relative moves are not clamped to the screen.
            cursor_ = {cursor_.x + input.dx, cursor_.y + input.dy};
        }
    }
    // Logged once per call, with the cursor after the move, before any delivery.
    inputLog_.push_back({FakeInputRecord::Kind::Mouse, tick_, input, {}, cursor_});
    // The move is delivered before any button of the same input, so a press lands at the new
    // position.
    if ((input.flags & kMove) != 0) {
        DeliverMouse(FakeMouseAction::Move);
    }
    const struct {
        std::uint32_t flag;
        int key;
        bool down;
        FakeMouseAction action;
    } buttons[] = {
        {kLeftDown, virtual_keys::kLeftButton, true, FakeMouseAction::LeftDown},
        {kRightDown, virtual_keys::kRightButton, true, FakeMouseAction::RightDown},
        {kMiddleDown, 0x04, true, FakeMouseAction::MiddleDown},
        {kLeftUp, virtual_keys::kLeftButton, false, FakeMouseAction::LeftUp},
        {kRightUp, virtual_keys::kRightButton, false, FakeMouseAction::RightUp},
        {kMiddleUp, 0x04, false, FakeMouseAction::MiddleUp},
    };
    // Each button flag in one input is handled, in the table's order: all presses before all
    // releases.
    for (const auto& button : buttons) {
        if ((input.flags & button.flag) != 0) {
            // The physical key state follows the physical button, so a swap maps it back.
            int key = button.key;
            // Left and right trade key states; the 0x04 entries stay as they are.
            if (buttonsSwapped_ && key != 0x04) {
                key = key == virtual_keys::kLeftButton ? virtual_keys::kRightButton
                                                       : virtual_keys::kLeftButton;
            }
            // Holds only the last injected state for each key; IsKeyDown combines it with the
            // user's state.
            injectedButtons_[key] = button.down;
            DeliverMouse(button.action);
        }
    }
    return 1;
}

int FakeDesktop::SendKeyInput(const KeyInput& input) {
    if (inputBlocked_) {
        return 0;
    }
    // Every accepted key event is logged, even when no window receives it.
    inputLog_.push_back({FakeInputRecord::Kind::Key, tick_, {}, input, cursor_});
    // Keys go only to the foreground window's own content; foreground_ always holds a top-level
    // window, so children never get them.
    if (const Window* w = Find(foreground_);
        w != nullptr && w->content && InputReaches(foreground_)) {
        const std::shared_ptr<FakeWindowContent> content = w->content;
        content->OnKey(input);
    }
    return 1;
}

bool FakeDesktop::IsKeyDown(int virtualKey) const {
    const auto user = userButtons_.find(virtualKey);
    const auto injected = injectedButtons_.find(virtualKey);
    // A key is down when either the user or injected input holds it.
    return (user != userButtons_.end() && user->second) ||
           (injected != injectedButtons_.end() && injected->second);
}

void FakeDesktop::Sleep(std::uint32_t milliseconds) {
    // Unsigned tick arithmetic wraps around; the observer sees the tick after the advance.
    tick_ += milliseconds;
    if (sleepObserver_) {
        sleepObserver_(tick_);
    }
}

WindowHandle FakeDesktop::AddWindow(const Rect& windowRect) {
    // Every other field keeps the spec's defaults: visible, not minimized, empty title and
    // program.
    return OpenWindow({.rect = windowRect});
}

WindowHandle FakeDesktop::OpenWindow(const FakeWindowSpec& spec) {
    // Handles come from a counter starting above the desktop handle and are never reused, so a
    // destroyed window's handle stays invalid.
    const WindowHandle window = nextWindow_++;
    windows_[window] = {.title = spec.title,
                        .className = spec.className,
                        .rect = spec.rect,
                        .visible = spec.visible,
                        .minimized = spec.minimized,
                        .program = spec.program,
                        .onOtherWorkspace = spec.onOtherWorkspace,
                        .keepsSize = spec.keepsSize,
                        .aboveCallersIntegrity = spec.aboveCallersIntegrity};
    stacking_.insert(stacking_.begin(), window);
    return window;
}

WindowHandle FakeDesktop::AddChildWindow(WindowHandle parent, const FakeChildSpec& spec) {
    Window* p = Find(parent);
    if (p == nullptr) {
        return kNoWindow;
    }
    const WindowHandle window = nextWindow_++;
    // Appended children are frontmost among their siblings; they never enter stacking_, and their
    // program is read from their top-level window.
    p->children.push_back(window);
    windows_[window] = {.parent = parent,
                        .title = spec.title,
                        .className = spec.className,
                        .rect = {spec.insetLeft, spec.insetTop, spec.insetRight, spec.insetBottom}};
    return window;
}

void FakeDesktop::SetContent(WindowHandle window, std::shared_ptr<FakeWindowContent> content) {
    if (Window* w = Find(window)) {
        w->content = std::move(content);
    }
}

void FakeDesktop::MoveWindow(WindowHandle window, const Rect& windowRect) {
    Window* w = Find(window);
    // Only top-level rectangles are screen coordinates; a child keeps its insets.
    if (w != nullptr && w->parent == kNoWindow) {
        w->rect = windowRect;
    }
}

void FakeDesktop::DestroyWindow(WindowHandle window) {
    Window* w = Find(window);
    if (w == nullptr) {
        return;
    }
    // Iterates over a copy, since each recursive call erases the child from this list; children go
    // first so a parent exists as long as any child does.
    for (const WindowHandle child : std::vector<WindowHandle>(w->children)) {
        DestroyWindow(child);
    }
    if (w->parent != kNoWindow) {
        std::erase(Find(w->parent)->children, window);
    }
    std::erase(stacking_, window);
    windows_.erase(window);
    // The mouse capture may still name this handle; DeliverMouse checks IsWindow before using it.
    if (foreground_ == window) {
        foreground_ = kNoWindow;
    }
}

void FakeDesktop::SetVisible(WindowHandle window, bool visible) {
    if (Window* w = Find(window)) {
        w->visible = visible;
    }
}

void FakeDesktop::SetMinimized(WindowHandle window, bool minimized) {
    if (Window* w = Find(window)) {
        w->minimized = minimized;
    }
}

void FakeDesktop::SetOnOtherWorkspace(WindowHandle window, bool onOtherWorkspace) {
    if (Window* w = Find(window)) {
        w->onOtherWorkspace = onOtherWorkspace;
    }
}

void FakeDesktop::SetKeepsSize(WindowHandle window, bool keepsSize) {
    if (Window* w = Find(window)) {
        w->keepsSize = keepsSize;
    }
}

void FakeDesktop::SetTitle(WindowHandle window, std::string title) {
    if (Window* w = Find(window)) {
        w->title = std::move(title);
    }
}

void FakeDesktop::BringToFront(WindowHandle window) {
    // Only windows in the stacking list move; for a child or unknown handle nothing happens.
    if (std::erase(stacking_, window) > 0) {
        stacking_.insert(stacking_.begin(), window);
    }
}

void FakeDesktop::SetUserButton(int virtualKey, bool down) {
    userButtons_[virtualKey] = down;
}

}  // namespace tessaly

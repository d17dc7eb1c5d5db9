/*
 * Finds the windows a user sees on an X display: the client windows in stacking order, the
 * top-level window holding any window, and the deepest window under a screen point. TopLevels
 * trusts the window manager's stacking list only when WindowManagerRuns confirms a live window
 * manager, and otherwise walks the root's children. Both that walk and DeepestAt use ClientOf, a
 * breadth-first search for WM_STATE, to step from a frame to its client. Children and ParentOf
 * share the XQueryTree pattern, and XFreeDeleter frees the child list on every return. Error traps
 * are opened where a window may vanish in the middle of a walk.
 */
#include "platform/x11/x11_window_tree.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <deque>
#include <memory>

#include "platform/x11/x11_error_trap.h"
#include "platform/x11/x11_properties.h"

namespace tessaly {
namespace {

// Lets a unique_ptr free the child list that XQueryTree allocates, so every return path releases
// it.
struct XFreeDeleter {
    void operator()(Window* data) const { XFree(data); }
};

}  // namespace

bool X11WindowTree::WindowManagerRuns() const {
    Display* display = connection_.display();
    const Atom check = connection_.atoms().netSupportingWmCheck;
    const std::vector<unsigned long> named =
        ReadItems(display, connection_.root(), check, XA_WINDOW);
    // With no check property on the root there is no EWMH window manager.
    if (named.empty()) {
        return false;
    }
    // A window manager that died leaves the root's property behind, naming a window that is
    // gone; that must not fail the caller.
    ErrorTrap trap(display);
    // Reads the same property on the named window; a live window manager's check window names
    // itself.
    const std::vector<unsigned long> self = ReadItems(display, named[0], check, XA_WINDOW);
    // The trap catches the error from a window that no longer exists, so a stale root property
    // answers false instead of failing.
    return !trap.Failed() && !self.empty() && self[0] == named[0];
}

std::vector<Window> X11WindowTree::TopLevels() const {
    if (WindowManagerRuns()) {
        const std::optional<PropertyValue> stacking =
            ReadProperty(connection_.display(), connection_.root(),
                         connection_.atoms().netClientListStacking, XA_WINDOW);
        // Only a 32-bit list holds window IDs; a missing or malformed list falls through to the
        // tree walk.
        if (stacking && stacking->format == 32) {
            // The property lists bottom to top.
            return {stacking->items.rbegin(), stacking->items.rend()};
        }
    }
    // Used when no window manager runs, or when its stacking list cannot be used.
    return TopLevelsFromTree();
}

std::vector<Window> X11WindowTree::TopLevelsFromTree() const {
    std::vector<Window> clients;
    // Children lists front first, so the result keeps the front-first order TopLevels promises.
    for (const Window child : Children(connection_.root())) {
        // A window that goes away meanwhile drops out of the list, it does not end it.
        ErrorTrap trap(connection_.display());
        const Window client = ClientOf(child);
        if (!trap.Failed()) {
            // A root child with no WM_STATE anywhere below it, such as an override-redirect menu
            // or any window when no manager runs, stands for itself.
            clients.push_back(client != None ? client : child);
        }
    }
    return clients;
}

bool X11WindowTree::HasWmState(Window window) const {
    const Atom wmState = connection_.atoms().wmState;
    // WM_STATE's property type is the WM_STATE atom itself; only its presence matters here.
    return ReadProperty(connection_.display(), window, wmState, wmState).has_value();
}

// The window itself is tested first, then each level front first, so the shallowest WM_STATE
// window wins. A subtree with none is searched to its end before None comes back.
Window X11WindowTree::ClientOf(Window window) const {
    // Breadth first: a frame holds its client a level or two down, never deep.
    std::deque<Window> queue{window};
    while (!queue.empty()) {
        const Window candidate = queue.front();
        queue.pop_front();
        if (HasWmState(candidate)) {
            return candidate;
        }
        for (const Window child : Children(candidate)) {
            queue.push_back(child);
        }
    }
    return None;
}

bool X11WindowTree::IsTopLevel(Window window) const {
    // The root never counts as a top-level, whatever it carries.
    if (window == connection_.root()) {
        return false;
    }
    // A frame that is a direct root child qualifies by its parent; a client nested inside a frame
    // qualifies by its WM_STATE.
    return HasWmState(window) || ParentOf(window) == connection_.root();
}

Window X11WindowTree::TopLevelOf(Window window) const {
    // Climbs parents until one qualifies; a failed ParentOf gives None and ends the climb with
    // None.
    while (window != None && window != connection_.root()) {
        if (IsTopLevel(window)) {
            return window;
        }
        window = ParentOf(window);
    }
    return None;
}

Window X11WindowTree::ParentOf(Window window) const {
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    // XQueryTree answers 0 on failure; the window's parent is then unknown.
    if (XQueryTree(connection_.display(), window, &root, &parent, &children, &count) == 0) {
        return None;
    }
    // Only the parent is wanted; the child list is taken over here so it is freed on return.
    const std::unique_ptr<Window, XFreeDeleter> owned(children);
    return parent;
}

std::vector<Window> X11WindowTree::Children(Window window) const {
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    // A window that fails the request is treated as having no children, so walks treat it as a
    // leaf.
    if (XQueryTree(connection_.display(), window, &root, &parent, &children, &count) == 0) {
        return {};
    }
    const std::unique_ptr<Window, XFreeDeleter> owned(children);
    // The server lists bottom to top.
    std::vector<Window> frontFirst(children, children + count);
    std::reverse(frontFirst.begin(), frontFirst.end());
    return frontFirst;
}

// Pre-order recursion; the recursion goes as deep as the window tree.
void X11WindowTree::CollectDescendants(Window window, std::vector<Window>& out) const {
    for (const Window child : Children(window)) {
        out.push_back(child);
        CollectDescendants(child, out);
    }
}

std::vector<Window> X11WindowTree::Descendants(Window window) const {
    std::vector<Window> out;
    CollectDescendants(window, out);
    return out;
}

Window X11WindowTree::DeepestAt(Point screenPoint) const {
    Display* display = connection_.display();
    const Window root = connection_.root();
    int x = 0;
    int y = 0;
    Window top = None;
    // Translating from the root to the root reports, in `top`, the root child that contains the
    // point; None means the point is over bare root.
    if (XTranslateCoordinates(display, root, root, screenPoint.x, screenPoint.y, &x, &y, &top) ==
            0 ||
        top == None) {
        return root;
    }
    // Starting from the client, a point over the frame's title bar lies in no child of the client,
    // so the client itself comes back.
    const Window client = ClientOf(top);
    Window deepest = client != None ? client : top;
    // Each step asks which child of the current window contains the point, and stops when none
    // does.
    for (;;) {
        Window below = None;
        if (XTranslateCoordinates(display, root, deepest, screenPoint.x, screenPoint.y, &x, &y,
                                  &below) == 0 ||
            below == None) {
            return deepest;
        }
        deepest = below;
    }
}

}  // namespace tessaly

#include "platform/x11/x11_screen_saver.h"

#include <X11/extensions/scrnsaver.h>

#include <memory>

namespace tessaly {
namespace {

struct FreeInfo {
    void operator()(XScreenSaverInfo* info) const { XFree(info); }
};

}  // namespace

bool ServerScreenSaverRuns(const X11Connection& connection) {
    int eventBase = 0;
    int errorBase = 0;
    // Asking a server that lacks the extension would be a protocol error.
    if (!XScreenSaverQueryExtension(connection.display(), &eventBase, &errorBase)) {
        return false;
    }
    const std::unique_ptr<XScreenSaverInfo, FreeInfo> info(XScreenSaverAllocInfo());
    if (!info || !XScreenSaverQueryInfo(connection.display(), connection.root(), info.get())) {
        return false;
    }
    return info->state == ScreenSaverOn;
}

}  // namespace tessaly

#include "ui_test_support.h"

#include <unistd.h>
#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>

#include <chrono>
#include <string>
#include <thread>

namespace tessaly::test {

bool PumpUntil(const std::function<bool()>& done, int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    wxEventLoopBase* active = wxEventLoopBase::GetActive();
    std::unique_ptr<wxEventLoopBase> loop;
    if (active == nullptr) {
        loop.reset(wxTheApp->GetTraits()->CreateEventLoop());
        wxEventLoopBase::SetActive(loop.get());
    }
    bool ok = false;
    while (true) {
        wxTheApp->Yield(true);
        wxTheApp->ProcessPendingEvents();
        if (done()) {
            ok = true;
            break;
        }
        if (std::chrono::steady_clock::now() >= end) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (loop) {
        wxEventLoopBase::SetActive(nullptr);
    }
    return ok;
}

void PumpFor(int milliseconds) {
    PumpUntil([] { return false; }, milliseconds);
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessaly-ui-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
}

TempFolder::~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

}  // namespace tessaly::test

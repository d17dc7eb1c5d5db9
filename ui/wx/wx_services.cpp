#include "ui/wx/wx_services.h"

#include <wx/log.h>
#include <wx/sound.h>
#include <wx/utils.h>

namespace tessaly {

void WxSoundPlayer::PlayOnce(const std::string& path) {
    if (path.empty()) {
        return;
    }
    // wx reports an unplayable file through its log, which would pop up a message box.
    wxLogNull quiet;
    wxSound::Play(wxString::FromUTF8(path), wxSOUND_ASYNC);
}

void OpenInBrowser(const std::string& address) {
    wxLogNull quiet;
    wxLaunchDefaultBrowser(wxString::FromUTF8(address));
}

void WxWebOpener::OpenWebPage(WebPage page) {
    if (page == WebPage::GamePage && openGame_) {
        openGame_();
        return;
    }
    OpenInBrowser(std::string(PageAddress(page)));
}

}  // namespace tessaly

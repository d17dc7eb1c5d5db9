#pragma once

#include <functional>
#include <string>

#include "app/front_end.h"
#include "app/web_pages.h"

namespace tessaly {

// Wave files through wxSound, played once without waiting. A file that cannot be played (no
// sound device, not a wave file, missing) is ignored: nothing is shown or logged.
class WxSoundPlayer : public SoundPlayer {
  public:
    void PlayOnce(const std::string& path) override;
};

// Pages in the user's default browser; a failure is ignored. The game's page goes to the
// program's own browser instead where one is given.
class WxWebOpener : public WebOpener {
  public:
    explicit WxWebOpener(std::function<void()> openGame = {}) : openGame_(std::move(openGame)) {}
    void OpenWebPage(WebPage page) override;

  private:
    std::function<void()> openGame_;
};

// Opens a local file or an address in the default browser without reporting failures.
void OpenInBrowser(const std::string& address);

}  // namespace tessaly

#pragma once

#include <string_view>

namespace tessaly {

// The only web pages the program opens. Each is a fixed https address built into the program;
// nothing typed, read or received ever becomes part of an address, and no page is opened
// through a command line.
enum class WebPage {
    GamePage,      // the game's page on the games site
    MakerWebsite,  // the maker's website
    MakerContact,  // the maker's contact page
};

std::string_view PageAddress(WebPage page);

// Opens a page in the user's default browser; a failure is ignored.
class WebOpener {
  public:
    virtual ~WebOpener() = default;
    virtual void OpenWebPage(WebPage page) = 0;
};

}  // namespace tessaly

/*
 * Maps each page to its fixed address. A value outside the enumeration falls out of the switch and
 * gets an empty view.
 */
#include "app/web_pages.h"

namespace tessaly {

std::string_view PageAddress(WebPage page) {
    switch (page) {
        case WebPage::GamePage:
            return "https://www.pogo.com/games/jth";
        case WebPage::MakerWebsite:
            return "https://www.example.org/tessaly/";
        case WebPage::MakerContact:
            return "https://www.example.org/tessaly/contact";
    }
    return {};
}

}  // namespace tessaly

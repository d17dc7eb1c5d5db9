#pragma once

#include <optional>
#include <string_view>

#include "app/front_end.h"
#include "app/web_pages.h"
#include "app/window_resources.h"
#include "base/geometry.h"

namespace tessaly {

// The texts of the about box (dialog 100).
struct AboutBoxTexts {
    static constexpr std::string_view kCaption = window_caption::kAboutBox;
    static constexpr std::string_view kTitle = window_caption::kMainWindow;
    static constexpr std::string_view kRightsNotice =
        "Copyright (C) the Tessaly authors. All rights reserved.";
    static constexpr std::string_view kWarning =
        "This program is provided as is, without warranty of any kind. Use it at your own "
        "risk and within the rules of the games you play.";
    static constexpr std::string_view kTrademark =
        "Pogo is a trademark of its owner. Tessaly is not affiliated with or endorsed by it.";
    // Drawn in blue, centred in the link areas of controls 1062 and 1063.
    static constexpr std::string_view kWebsiteLink = "www.example.org/tessaly";
    static constexpr std::string_view kContactLink = "support@example.org";
};

// The two link areas of the about box in its client pixels, from the dialog's layout and the
// dialog font's average character size (kStandardDialogBaseUnits at 96 pixels per inch).
struct AboutLinkAreas {
    Bounds website;  // control 1062
    Bounds contact;  // control 1063
};
AboutLinkAreas AboutLinkAreasFor(Size dialogBaseUnits);

// The page a left click at the cursor opens, if it falls in one of the two link areas (all in
// the same coordinates). The hand cursor shows wherever this answers a page.
std::optional<WebPage> AboutLinkAt(Point cursor, const Bounds& websiteArea,
                                   const Bounds& contactArea);

}  // namespace tessaly

/*
 * Maps the about box's two link controls from dialog units to client pixels, and tells which maker
 * page a cursor point opens. A point on an area's Right() or Bottom() edge lies outside it.
 */
#include "app/about_box.h"

namespace tessaly {

namespace {

bool Contains(const Bounds& area, Point p) {
    return p.x >= area.x && p.x < area.Right() && p.y >= area.y && p.y < area.Bottom();
}

}  // namespace

AboutLinkAreas AboutLinkAreasFor(Size dialogBaseUnits) {
    const DialogResource& dialog = AboutBoxDialog();
    const auto area = [&](int id) {
        const DialogControl* control = dialog.Find(id);
        // A control the dialog lacks yields a default Bounds instead of failing.
        return control ? DialogUnitsToPixels(control->place, dialogBaseUnits) : Bounds{};
    };
    return {area(about_control::kWebsiteLink), area(about_control::kContactLink)};
}

std::optional<WebPage> AboutLinkAt(Point cursor, const Bounds& websiteArea,
                                   const Bounds& contactArea) {
    // The website area is tested first, so a point inside both areas opens the website.
    if (Contains(websiteArea, cursor)) {
        return WebPage::MakerWebsite;
    }
    if (Contains(contactArea, cursor)) {
        return WebPage::MakerContact;
    }
    return std::nullopt;
}

}  // namespace tessaly

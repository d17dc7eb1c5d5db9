#pragma once

#include <algorithm>
#include <climits>
#include <map>
#include <set>

#include "base/image.h"
#include "scrape/color_match.h"

// Counting helpers for the distinctness checks: instead of a yes/no match they give the fewest
// disagreeing pixels over all placements, so a failure shows how far from the rule it is.
namespace tessaly::testing {

struct SearchRule {
    int tolerance;
    int percent;
};

// The loose search's allowance: percent / 100 of the template's pixels, in single precision,
// truncated.
inline int Allowance(const Image& templ, int percent) {
    return static_cast<int>(static_cast<float>(percent) / 100.0f *
                            static_cast<float>(templ.width() * templ.height()));
}

// The fewest template pixels that disagree with the area at any placement; INT_MAX when the
// template does not fit.
inline int FewestDisagreements(const Image& area, const Image& templ, int tolerance) {
    int best = INT_MAX;
    for (int cy = 0; cy + templ.height() <= area.height(); ++cy) {
        for (int cx = 0; cx + templ.width() <= area.width(); ++cx) {
            int count = 0;
            for (int y = 0; y < templ.height() && count < best; ++y) {
                const std::uint8_t* row = area.row(cy + y) + cx * Image::kBytesPerPixel;
                for (int x = 0; x < templ.width(); ++x) {
                    if (!ChannelsMatch(row + x * Image::kBytesPerPixel, templ.pixel(x, y),
                                       tolerance)) {
                        ++count;
                    }
                }
            }
            best = std::min(best, count);
        }
    }
    return best;
}

// The fewest template pixels that disagree with a field of one colour, over every colour.
// The best colour's tolerance box can be slid up in each channel until its lower edge meets
// some pixel's value, so only those boxes need counting.
inline int FewestDisagreementsWithFlatField(const Image& templ, int tolerance) {
    std::map<Color, int> histogram;
    for (int y = 0; y < templ.height(); ++y) {
        for (int x = 0; x < templ.width(); ++x) {
            ++histogram[templ.pixel(x, y)];
        }
    }
    std::set<int> reds;
    std::set<int> greens;
    std::set<int> blues;
    for (const auto& [color, count] : histogram) {
        reds.insert(RedOf(color));
        greens.insert(GreenOf(color));
        blues.insert(BlueOf(color));
    }
    const auto centre = [tolerance](int low) { return std::min(low + tolerance, 255); };
    int mostAgreeing = 0;
    for (const int r : reds) {
        for (const int g : greens) {
            for (const int b : blues) {
                const Color flat = MakeColor(static_cast<std::uint8_t>(centre(r)),
                                             static_cast<std::uint8_t>(centre(g)),
                                             static_cast<std::uint8_t>(centre(b)));
                int agreeing = 0;
                for (const auto& [color, count] : histogram) {
                    const std::uint8_t bgr[3] = {BlueOf(color), GreenOf(color), RedOf(color)};
                    if (ChannelsMatch(bgr, flat, tolerance)) {
                        agreeing += count;
                    }
                }
                mostAgreeing = std::max(mostAgreeing, agreeing);
            }
        }
    }
    return templ.width() * templ.height() - mostAgreeing;
}

// The element with a margin on every side that repeats its edge pixels: a plausible screen
// around it, so placements that hang over the element's edge are tried too.
inline Image Surround(const Image& element, int margin) {
    Image out(element.width() + 2 * margin, element.height() + 2 * margin);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const int sx = std::clamp(x - margin, 0, element.width() - 1);
            const int sy = std::clamp(y - margin, 0, element.height() - 1);
            out.setPixel(x, y, element.pixel(sx, sy));
        }
    }
    return out;
}

}  // namespace tessaly::testing

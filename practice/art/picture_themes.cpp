/*
 * Paints four seeded pictures: a mosaic of tiles in rings around a centre, a sunset over striped
 * hills with trees, cottages and hot-air balloons, a quilt of striped patches, and a harbour whose
 * houses are reflected in rippled water. Each painter draws every random choice from one Prng
 * built from its seed, so adding, removing or moving a draw changes every later choice for that
 * seed. The helpers paint single elements into the Image the painter owns; later strokes overwrite
 * earlier ones, so each painter works from back to front and ends with AddGrain over the whole
 * picture.
 */
#include "practice/art/picture_themes.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <vector>

#include "paint/canvas.h"
#include "practice/art/picture_canvas.h"
#include "practice/art/prng.h"

namespace tessaly {
namespace {

// A smooth random height profile: random knots joined by smoothstep curves.
class Ridge {
  public:
    // Knot count is width / spacing + 2, so the last knot lies at or beyond x = width and At never
    // clamps an x inside the picture: width 300 with spacing 70 gives 6 knots spanning 0..350.
    Ridge(Prng& rng, int width, int spacing, int low, int high) : spacing_(spacing) {
        for (int i = 0; i <= width / spacing + 1; ++i) {
            knots_.push_back(rng.Between(low, high));
        }
    }

    int At(int x) const {
        // The upper clamp is one below the last knot's position, so i + 1 is always a valid knot
        // index.
        const int clamped = std::clamp(x, 0, (static_cast<int>(knots_.size()) - 1) * spacing_ - 1);
        const auto i = static_cast<std::size_t>(clamped / spacing_);
        // t is the position between knots in 256ths and s is the smoothstep 3t² − 2t³ in the same
        // 256ths, so the height leaves and reaches each knot flat; halfway, t = 128 gives s = 128,
        // the mean of the two knots.
        const int t = (clamped % spacing_) * 256 / spacing_;
        const int s = t * t * (768 - 2 * t) / 65536;
        return knots_[i] + (knots_[i + 1] - knots_[i]) * s / 256;
    }

  private:
    int spacing_;
    std::vector<int> knots_;
};

void FillTriangle(Image& image, Point a, Point b, Point c, Color color) {
    const std::array<Point, 3> corners{a, b, c};
    FillPolygon(image, corners, color);
}

double Distance(int dx, int dy) {
    return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

// Stripes of a patch: 0 none, 1 horizontal, 2 vertical, 3 diagonal, 4 the other diagonal.
bool OnStripe(int kind, int x, int y, int period) {
    switch (kind) {
        case 1:
            // Each band is period / 2 wide, on and off in turn.
            return (y / (period / 2)) % 2 == 0;
        case 2:
            return (x / (period / 2)) % 2 == 0;
        case 3:
            // The offsets 4 × period and 40 × period are an even number of half-periods for the
            // even periods passed here (12 and 14), so they keep the stripe phase while lifting
            // negative sums such as x − y above zero, where truncating division would fold the
            // bands around zero into one of double width.
            return ((x + y + 4 * period) / (period / 2)) % 2 == 0;
        case 4:
            return ((x - y + 40 * period) / (period / 2)) % 2 == 0;
        default:
            return false;
    }
}

// A crop field, a quilt patch: one hue, with gentle stripes.
struct Patch {
    Color base;
    Color stripe;
    int kind;
};

// Saturation and value are drawn between the given lows and 235; the stripe is the base made
// lighter or darker on every channel by a step between 28 and 44, so it stays in the base's hue.
Patch RandomPatch(Prng& rng, int hue, int saturationLow, int valueLow) {
    const Color base = HsvColor(hue, rng.Between(saturationLow, 235), rng.Between(valueLow, 235));
    const int step = rng.Between(28, 44);
    return {base, Brighten(base, rng.Percent(50) ? step : -step), rng.Below(5)};
}

void PaintBalloon(Image& image, Prng& rng, int cx, int cy, int radiusX) {
    // The envelope is a quarter taller than it is wide.
    const int radiusY = radiusX + radiusX / 4;
    const int gores = rng.Between(3, 5);
    std::array<Color, 3> colours{};
    const int hue = rng.Below(360);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        colours[i] = HsvColor(hue + static_cast<int>(i) * rng.Between(70, 150),
                              rng.Between(170, 255), rng.Between(170, 250));
    }
    const int colourCount = rng.Between(2, 3);
    // Each row spans an ellipse's half-width; below the centre it is narrowed further, by a factor
    // 0.775 at v = 0.5, which points the lower half towards the mouth.
    for (int dy = -radiusY; dy <= radiusY; ++dy) {
        const double v = static_cast<double>(dy) / radiusY;
        double half = radiusX * std::sqrt(std::max(0.0, 1.0 - v * v));
        if (dy > 0) {
            half *= 1.0 - 0.45 * v;  // the envelope tapers towards its mouth
        }
        for (int dx = -radiusX; dx <= radiusX; ++dx) {
            const int x = cx + dx;
            const int y = cy + dy;
            if (!image.Contains(x, y) || std::abs(dx) > half) {
                continue;
            }
            // Maps dx in -radiusX..radiusX onto vertical gores 0..gores − 1: radius 10 with 4
            // gores puts dx = -10 in gore 0 and dx = 10 in gore 20 × 4 / 21 = 3, and gore %
            // colourCount cycles the two or three colours across them.
            const int gore = (dx + radiusX) * gores / (2 * radiusX + 1);
            const Color c = colours[static_cast<std::size_t>(gore % colourCount)];
            // Pixels within 1.5 of the row's edge, and the top two rows, form a darker rim.
            const bool rim = std::abs(dx) > half - 1.5 || dy <= 1 - radiusY;
            image.setPixel(x, y, rim ? Brighten(c, -24) : c);
        }
    }
    // Two rope columns at cx ± 3 fill the four rows from the envelope's bottom row to the basket's
    // top.
    const int basketTop = cy + radiusY + 4;
    const Color rope = MakeColor(92, 64, 40);
    for (int y = cy + radiusY; y < basketTop; ++y) {
        for (const int x : {cx - 3, cx + 3}) {
            if (image.Contains(x, y)) {
                image.setPixel(x, y, rope);
            }
        }
    }
    image.FillRect({cx - 3, basketTop, cx + 3, basketTop + 4}, MakeColor(150, 104, 58));
}

Color WindowColour(Prng& rng) {
    // Results 0 and 1 give the two fixed colours; every other result gives a random hue.
    switch (rng.Below(4)) {
        case 0:
            return MakeColor(250, 214, 110);
        case 1:
            return MakeColor(52, 64, 96);
        default:
            return HsvColor(rng.Below(360), rng.Between(120, 220), rng.Between(110, 220));
    }
}

void PaintTree(Image& image, Prng& rng, int x, int groundY) {
    const int radius = rng.Between(4, 7);
    const Color leaves =
        HsvColor(rng.Between(95, 150), rng.Between(150, 220), rng.Between(70, 120));
    // The trunk stands on groundY; the crown disc is centred one radius above the trunk's top so
    // it rests on it, and a half-size disc, up and to the left and 30 brighter, lights it.
    image.FillRect({x - 1, groundY - 4, x + 1, groundY}, MakeColor(96, 62, 36));
    FillDisc(image, {x, groundY - 4 - radius}, radius, leaves);
    FillDisc(image, {x - radius / 3, groundY - 5 - radius - radius / 3}, radius / 2,
             Brighten(leaves, 30));
}

void PaintCottage(Image& image, Prng& rng, int x, int groundY) {
    const int width = rng.Between(10, 16);
    const int height = rng.Between(7, 11);
    const Color wall = HsvColor(rng.Between(20, 60), rng.Between(30, 90), rng.Between(200, 245));
    // Percent(60) chooses a red roof hue (0..15), otherwise a blue one (200..230).
    const Color roof = HsvColor(rng.Percent(60) ? rng.Between(0, 15) : rng.Between(200, 230),
                                rng.Between(150, 220), rng.Between(110, 170));
    // The roof overhangs the wall by 2 px on each side with its apex width / 2 + 2 above the
    // wall's top, and a brown door from groundY − 5 down to groundY is centred on the wall.
    image.FillRect({x, groundY - height, x + width, groundY}, wall);
    FillTriangle(image, {x - 2, groundY - height}, {x + width + 2, groundY - height},
                 {x + width / 2, groundY - height - width / 2 - 2}, roof);
    image.FillRect({x + width / 2 - 1, groundY - 5, x + width / 2 + 1, groundY},
                   MakeColor(80, 56, 40));
}

}  // namespace

// Measures the angle of (dx, dy) by quadrant rather than trigonometry: 0 along +x, 1 at +y, 2 at
// -x, 3 at -y and back towards 4, turning from +x towards +y, which is clockwise in an image whose
// y grows downward. Inside a quadrant it is the share of one offset in |dx| + |dy|: (1, 1) gives
// 0.5, (-1, 1) gives 1.5 and (-1, -1) gives 2.5. The origin gives 0.
double DiamondAngle(int dx, int dy) {
    if (dx == 0 && dy == 0) {
        return 0.0;
    }
    if (dy >= 0) {
        return dx >= 0 ? static_cast<double>(dy) / (dx + dy)
                       : 1.0 - static_cast<double>(dx) / (dy - dx);
    }
    return dx < 0 ? 2.0 - static_cast<double>(dy) / (-dx - dy)
                  : 3.0 + static_cast<double>(dx) / (dx - dy);
}

Image PaintMosaic(Size size, std::uint64_t seed) {
    Prng rng(seed);
    constexpr int kSpacing = 20;
    // The seed grid has one extra cell before the picture and two after on each axis, so a pixel's
    // cell gx = x / 20 + 1 and its neighbours gx ± 1 always index a seed: width 300 gives 18
    // columns, gx at most 15 and its right neighbour 16.
    const int columns = size.width / kSpacing + 3;
    const int rows = size.height / kSpacing + 3;
    std::array<int, 6> hues{};
    const int firstHue = rng.Below(360);
    for (std::size_t i = 0; i < hues.size(); ++i) {
        // Six hues 60 degrees apart from a random start, each nudged by up to 12.
        hues[i] = firstHue + static_cast<int>(i) * 60 + rng.Between(-12, 12);
    }
    const Point centre{size.width * 2 / 5 + rng.Between(-40, 40),
                       size.height / 2 + rng.Between(-30, 30)};
    std::vector<Point> seeds;
    std::vector<Color> colours;
    for (int gy = 0; gy < rows; ++gy) {
        for (int gx = 0; gx < columns; ++gx) {
            // Each seed lies 3 to 16 px inside its 20-px cell; gx − 1 shifts the grid back one
            // cell so the extra cell lies before the picture.
            const Point p{(gx - 1) * kSpacing + rng.Between(3, kSpacing - 4),
                          (gy - 1) * kSpacing + rng.Between(3, kSpacing - 4)};
            const int dx = p.x - centre.x;
            const int dy = p.y - centre.y;
            // Rings around a centre, the outer ones split into petals: a picture, not noise.
            const int ring = static_cast<int>(Distance(dx, dy) / 34.0);
            const int petal = static_cast<int>(DiamondAngle(dx, dy) * 3.0);
            // The two inner rings use their ring number as band; further out, petal (DiamondAngle
            // × 3, sectors 0..11) moves odd sectors to the next hue, splitting those rings into
            // petals: ring 3 at petal 5 gives band 4.
            const int band = ring < 2 ? ring : ring + petal % 2;
            seeds.push_back(p);
            colours.push_back(
                HsvColor(hues[static_cast<std::size_t>(band % 6)] + rng.Between(-20, 20),
                         rng.Between(130, 235), rng.Between(125, 240)));
        }
    }
    const Color grout = MakeColor(70, 58, 50);
    Image image(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const int gx = x / kSpacing + 1;
            const int gy = y / kSpacing + 1;
            int best = INT_MAX;
            int second = INT_MAX;
            std::size_t bestIndex = 0;
            // Only the nine seeds of the pixel's cell and its eight neighbours are compared,
            // keeping the nearest and second-nearest squared distances.
            for (int ny = gy - 1; ny <= gy + 1; ++ny) {
                for (int nx = gx - 1; nx <= gx + 1; ++nx) {
                    const auto index = static_cast<std::size_t>(ny * columns + nx);
                    const int d = (seeds[index].x - x) * (seeds[index].x - x) +
                                  (seeds[index].y - y) * (seeds[index].y - y);
                    if (d < best) {
                        second = best;
                        best = d;
                        bestIndex = index;
                    } else if (d < second) {
                        second = d;
                    }
                }
            }
            // Tiles darken softly towards their borders: the step from tile to tile stays small
            // enough for a resampled thumbnail to agree with the preview.
            const double edge =
                std::sqrt(static_cast<double>(second)) - std::sqrt(static_cast<double>(best));
            // edge is how much farther the second seed is than the nearest, 0 on the border
            // between two tiles; the grout weight falls linearly from 104 there to 0 at 8 px, so
            // edge 4 gives 52.
            const int weight = edge >= 8.0 ? 0 : static_cast<int>((8.0 - edge) * 13.0);
            image.setPixel(x, y, MixColors(colours[bestIndex], grout, weight));
        }
    }
    // The grain hash takes only the low 32 bits of the seed.
    AddGrain(image, static_cast<std::uint32_t>(seed), 4);
    return image;
}

Image PaintBalloons(Size size, std::uint64_t seed) {
    Prng rng(seed);
    const int width = size.width;
    const int height = size.height;
    // The horizon lies at 56 % of the height; the sun sits about two thirds across and a fifth of
    // the height above the horizon.
    const int horizon = height * 56 / 100;
    const Point sun{width * 2 / 3 + rng.Between(-40, 40),
                    horizon - height / 5 + rng.Between(-10, 10)};
    Image image(width, height);

    // Sky: a sunset by distance from the sun, in rays of alternating brightness.
    const std::array<Color, 4> stops{MakeColor(255, 226, 150), MakeColor(247, 150, 92),
                                     MakeColor(196, 84, 128), MakeColor(72, 52, 122)};
    const double reach = width * 0.75;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int dx = x - sun.x;
            const int dy = y - sun.y;
            // t runs from 0 to 3 over reach and is capped just below 3, so i is at most 2 and i +
            // 1 stays inside the four stops; at distance reach / 2, t = 1.5 mixes stops 1 and 2
            // with weight 128.
            const double t = std::min(Distance(dx, dy) / reach, 0.999) * 3.0;
            const int i = static_cast<int>(t);
            const Color c = MixColors(stops[static_cast<std::size_t>(i)],
                                      stops[static_cast<std::size_t>(i + 1)],
                                      static_cast<int>((t - i) * 256.0));
            // DiamondAngle × 9 cuts the sky around the sun into 36 sectors, even ones brightened
            // by 22 and odd ones darkened by 22.
            const bool lightRay = static_cast<int>(DiamondAngle(dx, dy) * 9.0) % 2 == 0;
            image.setPixel(x, y, Brighten(c, lightRay ? 22 : -22));
        }
    }
    // The sun is drawn after the sky so its discs cover the rays.
    FillDisc(image, {sun.x, sun.y}, 26, MakeColor(255, 214, 120));
    FillDisc(image, {sun.x, sun.y}, 20, MakeColor(255, 242, 180));

    // Three hills, each a patchwork of striped fields, the nearer ones brighter.
    const std::array<int, 7> fieldHues{100, 115, 130, 55, 42, 28, 275};
    for (int layer = 0; layer < 3; ++layer) {
        // Each layer's ridge lies height / 9 below the last and is painted after it, so nearer
        // hills cover farther ones; knots vary from base − 14 to base + 10, with spacing 70, 55
        // and 40.
        const int base = horizon + layer * height / 9;
        const Ridge ridge(rng, width, 70 - layer * 15, base - 14, base + 10);
        for (int left = 0; left < width;) {
            // Columns 22 to 48 px wide are cut downwards into fields 16 to 28 deep, measured from
            // the ridge at each x, so field borders and stripes (drawn at y − top) follow the
            // hill's curve down to the picture's bottom.
            const int right = std::min(left + rng.Between(22, 48), width);
            for (int depth = 0; depth < height;) {
                const int bottom = depth + rng.Between(16, 28);
                // The saturation and value lows rise by 40 and 30 per layer, so nearer hills are
                // richer and brighter.
                const Patch field = RandomPatch(
                    rng, fieldHues[static_cast<std::size_t>(rng.Below(7))] + rng.Between(-8, 8),
                    90 + layer * 40, 110 + layer * 30);
                for (int x = left; x < right; ++x) {
                    const int top = ridge.At(x);
                    for (int y = top + depth; y < std::min(top + bottom, height); ++y) {
                        image.setPixel(
                            x, y, OnStripe(field.kind, x, y - top, 12) ? field.stripe : field.base);
                    }
                }
                depth = bottom;
            }
            left = right;
        }
        // Layers get width / 18, / 14 and / 10 trees, each grounded 4 to height / 9 + 8 below the
        // ridge; whenever Percent(80) fails, a cottage stands there instead.
        const int trees = width / (18 - layer * 4);
        for (int i = 0; i < trees; ++i) {
            const int x = rng.Below(width);
            const int ground = ridge.At(x) + rng.Between(4, height / 9 + 8);
            if (rng.Percent(80)) {
                PaintTree(image, rng, x, ground);
            } else {
                PaintCottage(image, rng, x, ground);
            }
        }
    }

    // Balloons last, over sky and hills alike.
    const int balloons = width * horizon / 2600;
    // With width 600 and horizon 300 there are 69 balloons; centres range 5 px past each side and
    // from radius down to 10 below the horizon, and PaintBalloon skips pixels outside the image.
    for (int i = 0; i < balloons; ++i) {
        const int radius = rng.Between(10, 19);
        PaintBalloon(image, rng, rng.Between(-5, width + 5), rng.Between(radius, horizon + 10),
                     radius);
    }
    // Grain comes last so it lies over every element alike.
    AddGrain(image, static_cast<std::uint32_t>(seed), 4);
    return image;
}

Image PaintQuilt(Size size, std::uint64_t seed) {
    Prng rng(seed);
    Image image(size.width, size.height);
    for (int top = 0; top < size.height;) {
        // Rows are 24 to 32 tall, the last one cut at the picture's bottom.
        const int bottom = std::min(top + rng.Between(24, 32), size.height);
        // Each row starts a random offset left of the picture, so seams do not line up from row to
        // row; only the part of a patch inside 0..width is drawn.
        for (int left = -rng.Below(30); left < size.width;) {
            const int right = left + rng.Between(26, 42);
            const Patch patch = RandomPatch(rng, rng.Below(360), 120, 120);
            const bool motif = rng.Percent(35);
            const Color motifColour =
                HsvColor(rng.Below(360), rng.Between(150, 240), rng.Between(150, 240));
            const int cx = (left + right) / 2;
            const int cy = (top + bottom) / 2;
            // The motif is a diamond, |x − cx| + |y − cy| ≤ radius, a third of the patch's shorter
            // side and centred on the whole patch even where it runs off the edge: a 30 × 28 patch
            // gives radius 9.
            const int radius = std::min(right - left, bottom - top) / 3;
            for (int y = top; y < bottom; ++y) {
                for (int x = std::max(left, 0); x < std::min(right, size.width); ++x) {
                    Color c =
                        OnStripe(patch.kind, x - left, y - top, 14) ? patch.stripe : patch.base;
                    if (motif && std::abs(x - cx) + std::abs(y - cy) <= radius) {
                        c = motifColour;
                    }
                    // A seam along the right and bottom of every patch.
                    if (x >= right - 2 || y >= bottom - 2) {
                        // The two-pixel seam scales the colour to 5/8 over stripe and motif alike.
                        c = ScaleColor(c, 5, 8);
                    }
                    image.setPixel(x, y, c);
                }
            }
            left = right;
        }
        top = bottom;
    }
    AddGrain(image, static_cast<std::uint32_t>(seed), 5);
    return image;
}

Image PaintHarbour(Size size, std::uint64_t seed) {
    Prng rng(seed);
    const int width = size.width;
    const int height = size.height;
    // The quay's top lies at 60 % of the height, and the water begins height / 16 below it.
    const int quay = height * 60 / 100;
    const int water = quay + height / 16;
    Image image(width, height);

    // The sky ends at the quay; clouds, towers and houses are painted over it in that order.
    FillVerticalGradient(image, {0, 0, width - 1, quay}, MakeColor(84, 140, 214),
                         MakeColor(196, 222, 244));
    // Each of width / 35 clouds is 3 to 5 ellipses half again as wide as tall, alternating two
    // whites.
    const int clouds = width / 35;
    for (int i = 0; i < clouds; ++i) {
        const int cx = rng.Below(width);
        const int cy = rng.Between(8, height / 4);
        const int puffs = rng.Between(3, 5);
        for (int p = 0; p < puffs; ++p) {
            const int r = rng.Between(6, 12);
            const int px = cx + rng.Between(-18, 18);
            const int py = cy + rng.Between(-4, 4);
            FillEllipse(image, {px - r - r / 2, py - r, px + r + r / 2, py + r},
                        p % 2 == 0 ? MakeColor(246, 246, 250) : MakeColor(220, 226, 238));
        }
    }

    // Distant towers and spires behind the houses, in hazy colours, so that the sky is never
    // the same from one place to the next.
    for (int left = -rng.Below(10); left < width;) {
        // Towers run left to right with gaps of 0 to 10 px and tops between 3 % and 22 % of the
        // height, down to the quay; Percent(50) adds a darker spire as tall as the tower is wide.
        const int towerWidth = rng.Between(12, 26);
        const int gap = rng.Between(0, 10);
        const int top = rng.Between(height * 3 / 100, height * 22 / 100);
        const Color stone =
            HsvColor(rng.Between(180, 300), rng.Between(30, 90), rng.Between(120, 200));
        image.FillRect({left, top, left + towerWidth - 1, quay}, stone);
        if (rng.Percent(50)) {
            FillTriangle(image, {left, top}, {left + towerWidth - 1, top},
                         {left + towerWidth / 2, top - towerWidth}, Brighten(stone, -30));
        }
        left += towerWidth + gap;
    }

    // A row of tall gabled houses along the quay, each with its own colour and windows.
    for (int left = -rng.Below(20); left < width;) {
        // Houses abut one another (left = right + 1), 22 to 38 wide with tops between 16 % and 34
        // % of the height; Percent(70) gives a gable rising houseWidth / 2, otherwise a flat roof
        // band 5 rows high.
        const int houseWidth = rng.Between(22, 38);
        const int right = left + houseWidth - 1;
        const int top = rng.Between(height * 16 / 100, height * 34 / 100);
        const Color wall = HsvColor(rng.Below(360), rng.Between(90, 200), rng.Between(160, 235));
        const Color roof = HsvColor(rng.Percent(50) ? rng.Between(0, 20) : rng.Between(190, 240),
                                    rng.Between(120, 210), rng.Between(70, 140));
        image.FillRect({left, top, right, quay}, wall);
        if (rng.Percent(70)) {
            FillTriangle(image, {left, top}, {right, top},
                         {(left + right) / 2, top - houseWidth / 2}, roof);
        } else {
            image.FillRect({left, top - 5, right, top}, roof);
        }
        // Every window shows its own room: lit, dark, or behind coloured curtains.
        for (int wy = top + 6; wy + 13 < quay - 14; wy += 19) {
            // Windows step 11 across and 19 down, keep 3 px from the right wall and stop above
            // quay − 14, the door's top, so none touches the door.
            for (int wx = left + 4; wx + 6 <= right - 3; wx += 11) {
                image.FillRect({wx, wy, wx + 6, wy + 13}, WindowColour(rng));
            }
        }
        // The door is centred on the house, 14 rows tall, in the wall colour at a third.
        image.FillRect({(left + right) / 2 - 4, quay - 14, (left + right) / 2 + 4, quay},
                       ScaleColor(wall, 1, 3));
        left = right + 1;
    }

    // Stone quay.
    for (int y = quay; y < water; ++y) {
        for (int x = 0; x < width; ++x) {
            // Stones are 14 px wide in courses 6 rows high, each course shifted 7 px, half a
            // stone; HashPoint takes a fixed 7 rather than the picture's seed, so a stone's shade
            // depends only on its place.
            const int course = (y - quay) / 6;
            const int stone = (x + course * 7) / 14;
            const Color c =
                HsvColor(30, 40, 150 + static_cast<int>(HashPoint(7, stone, course) % 50));
            image.setPixel(x, y, c);
        }
    }

    // Water: the houses mirrored, rippled sideways and tinted blue.
    const Color sea = MakeColor(34, 92, 150);
    for (int y = water; y < height; ++y) {
        // A slow sideways sway, at most one pixel from row to row.
        const int phase = (y - water) % 16;
        // phase folds into a triangle 0..8..0, halved and shifted to -2..2: phase 4 gives 0 and
        // phase 8 gives +2, so neighbouring rows differ by at most one pixel.
        const int ripple = (phase < 8 ? phase : 16 - phase) / 2 - 2;
        // mirrored = 2 × quay − y reflects about the quay's top and stays above it because y ≥
        // water, so the water reads only sky, towers and houses already painted, never its own
        // rows; rows deeper than the sky is tall reuse row 0.
        const int mirrored = std::max(quay - (y - quay), 0);
        for (int x = 0; x < width; ++x) {
            const int sx = std::clamp(x + ripple, 0, width - 1);
            image.setPixel(x, y, MixColors(image.pixel(sx, mirrored), sea, 120));
        }
    }
    // Boats come after the water so they are not reflected: each hull is 6 rows high with an 8-px
    // bow triangle on its right, a mast at mid-length and a sail reaching towards the bow, white
    // or red by Percent(50).
    const int boats = width / 70;
    for (int i = 0; i < boats; ++i) {
        const int x = rng.Between(10, width - 40);
        const int y = rng.Between(water + 20, height - 6);
        const int length = rng.Between(24, 36);
        const Color hull = HsvColor(rng.Below(360), rng.Between(150, 230), rng.Between(130, 220));
        image.FillRect({x, y - 6, x + length, y}, hull);
        FillTriangle(image, {x + length, y - 6}, {x + length + 8, y - 6}, {x + length, y}, hull);
        image.FillRect({x + length / 2, y - 28, x + length / 2 + 1, y - 7}, MakeColor(90, 70, 50));
        FillTriangle(image, {x + length / 2 + 2, y - 28}, {x + length / 2 + 2, y - 9},
                     {x + length - 2, y - 9},
                     rng.Percent(50) ? MakeColor(245, 240, 226) : MakeColor(214, 70, 60));
    }
    // Grain is seeded with the low 32 bits of the seed, as in the other pictures.
    AddGrain(image, static_cast<std::uint32_t>(seed), 4);
    return image;
}

}  // namespace tessaly

#include "scrape/template_match_scan.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace tessaly {
namespace {

// Portable vector types (GCC and clang vector extensions): they compile to SSE2 on x86 and to
// SIMD128 on WebAssembly without any target-specific header.
typedef std::uint8_t U8x16 __attribute__((vector_size(16)));
typedef std::uint16_t U16x8 __attribute__((vector_size(16)));

// Byte counters are widened by viewing them as 16-bit lanes: the low byte of lane i is
// placement 2i, the high byte placement 2i + 1.
static_assert(std::endian::native == std::endian::little);

constexpr int kLanes = 16;
// Two groups of lanes share every load of the template's bounds.
constexpr int kMaxGroups = 2;
constexpr int kBlockPlacements = kLanes * kMaxGroups;
// Per-row agreement counts are gathered in bytes, which hold at most 255 pixels.
constexpr int kRowChunk = 255;
// Running agreement counts per placement are 16-bit, so the template's area must fit in them.
constexpr int kMaxVectorArea = 65535;
constexpr int kChannels = 3;

U8x16 Load(const std::uint8_t* p) {
    U8x16 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

U8x16 Splat(std::uint8_t value) {
    return U8x16{} + value;
}

bool AnyLaneSet(U16x8 mask) {
    std::uint64_t halves[2];
    std::memcpy(halves, &mask, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// The picture with its channels in separate planes: row y holds all its blue bytes, then all its
// green bytes, then all its red bytes, each plane row followed by padding, so a block of
// placements reads one channel of consecutive pixels with one vector load and never past the end.
class ChannelPlanes {
  public:
    explicit ChannelPlanes(const Image& image)
        : pitch_(image.width() + kBlockPlacements),
          bytes_(std::make_unique_for_overwrite<std::uint8_t[]>(
              static_cast<std::size_t>(kChannels) * pitch_ * image.height())) {
        for (int y = 0; y < image.height(); ++y) {
            const std::uint8_t* source = image.row(y);
            std::uint8_t* blue = row(y);
            std::uint8_t* green = blue + pitch_;
            std::uint8_t* red = green + pitch_;
            for (int x = 0; x < image.width(); ++x) {
                blue[x] = source[Image::kBytesPerPixel * x];
                green[x] = source[Image::kBytesPerPixel * x + 1];
                red[x] = source[Image::kBytesPerPixel * x + 2];
            }
            // The padding only feeds lanes that are discarded; zeroing it keeps it defined.
            for (std::uint8_t* plane : {blue, green, red}) {
                std::memset(plane + image.width(), 0, kBlockPlacements);
            }
        }
    }

    int pitch() const { return pitch_; }
    const std::uint8_t* row(int y) const {
        return bytes_.get() + static_cast<std::size_t>(kChannels) * pitch_ * y;
    }

  private:
    std::uint8_t* row(int y) {
        return bytes_.get() + static_cast<std::size_t>(kChannels) * pitch_ * y;
    }

    int pitch_;
    std::unique_ptr<std::uint8_t[]> bytes_;
};

// A template pixel as the range of image values that agree with it, per channel: a value v
// agrees when (v - low) wrapped to a byte is at most span. Kept as whole vectors so the scan
// loads them instead of broadcasting bytes for every block. `offset` locates the pixel's blue
// byte in the planes relative to the placement's corner.
struct PixelBounds {
    U8x16 low[kChannels];
    U8x16 span[kChannels];
    std::ptrdiff_t offset;
};

// The template's pixels in the order they are compared: row by row from the top, left to right.
std::vector<PixelBounds> TemplateBounds(const Image& templ, int tolerance,
                                        const ChannelPlanes& planes) {
    std::vector<PixelBounds> bounds;
    bounds.reserve(static_cast<std::size_t>(templ.width()) * templ.height());
    for (int y = 0; y < templ.height(); ++y) {
        const std::uint8_t* source = templ.row(y);
        for (int x = 0; x < templ.width(); ++x) {
            PixelBounds pixel;
            for (int c = 0; c < kChannels; ++c) {
                const int value = source[Image::kBytesPerPixel * x + c];
                const int low = std::max(value - tolerance, 0);
                const int high = std::min(value + tolerance, 255);
                pixel.low[c] = Splat(static_cast<std::uint8_t>(low));
                pixel.span[c] = Splat(static_cast<std::uint8_t>(high - low));
            }
            pixel.offset = planes.row(y) - planes.row(0) + x;
            bounds.push_back(pixel);
        }
    }
    return bounds;
}

// A run of template pixels whose agreements are gathered in bytes, then added to the 16-bit
// totals; after a run with `check`, placements that can no longer qualify are counted out.
struct Segment {
    int end;  // pixels compared once the run is done
    bool check;
};

// Checks start as soon as a placement can have exceeded the allowance (with a small margin, so
// that the first one rarely leaves a survivor) and then recur every few pixels: on random pixels
// every placement of a block is out a few pixels after that, usually within the second template
// row. Runs end at least every 255 pixels so the byte counters cannot overflow.
std::vector<Segment> PlanSegments(int area, int allowance) {
    constexpr int kFirstCheckMargin = 2;
    constexpr int kCheckInterval = 4;
    std::vector<Segment> segments;
    int nextCheck = std::min(area, allowance + kFirstCheckMargin);
    for (int done = 0; done < area;) {
        const int end = std::min({area, done + kRowChunk, nextCheck});
        const bool check = end == nextCheck;
        if (check) {
            nextCheck = std::min(area, nextCheck + kCheckInterval);
        }
        segments.push_back({end, check});
        done = end;
    }
    return segments;
}

// Which lanes of a group stand for real placements. Agreement totals are kept as 16-bit lanes,
// split into the group's even and odd placements.
struct LaneMasks {
    U16x8 even[kMaxGroups];
    U16x8 odd[kMaxGroups];
};

LaneMasks ValidLanes(int validPlacements) {
    const U16x8 evenLanes = {0, 2, 4, 6, 8, 10, 12, 14};
    LaneMasks masks;
    for (int g = 0; g < kMaxGroups; ++g) {
        const U16x8 even = evenLanes + static_cast<std::uint16_t>(g * kLanes);
        const auto limit = static_cast<std::uint16_t>(validPlacements);
        masks.even[g] = (U16x8)(even < limit);
        masks.odd[g] = (U16x8)(even + 1 < limit);
    }
    return masks;
}

struct ScanShape {
    const ChannelPlanes& planes;
    const std::vector<PixelBounds>& bounds;
    const std::vector<Segment>& segments;
    int allowance;
};

// Tests the Groups × 16 placements starting at (left, top) together and returns the offset of
// the first one within the allowance, abandoning the block as soon as none of its placements
// can still qualify.
template <int Groups>
std::optional<int> FirstLaneWithin(const ScanShape& shape, int left, int top,
                                   const LaneMasks& valid) {
    const std::ptrdiff_t pitch = shape.planes.pitch();
    const std::uint8_t* const corner = shape.planes.row(top) + left;
    const PixelBounds* pixel = shape.bounds.data();
    U16x8 agreeEven[Groups] = {};
    U16x8 agreeOdd[Groups] = {};
    LaneMasks alive{};
    for (const Segment& segment : shape.segments) {
        U8x16 agree[Groups] = {};
        for (const PixelBounds* const end = shape.bounds.data() + segment.end; pixel != end;
             ++pixel) {
            const std::uint8_t* const blue = corner + pixel->offset;
            for (int g = 0; g < Groups; ++g) {
                const int lanes = g * kLanes;
                const auto inRange =
                    ((Load(blue + lanes) - pixel->low[0]) <= pixel->span[0]) &
                    ((Load(blue + pitch + lanes) - pixel->low[1]) <= pixel->span[1]) &
                    ((Load(blue + 2 * pitch + lanes) - pixel->low[2]) <= pixel->span[2]);
                agree[g] -= (U8x16)inRange;  // an agreeing lane holds -1
            }
        }
        for (int g = 0; g < Groups; ++g) {
            agreeEven[g] += (U16x8)agree[g] & 0xFF;
            agreeOdd[g] += (U16x8)agree[g] >> 8;
        }
        if (!segment.check) {
            continue;
        }
        // A placement is still in the running while its disagreements do not exceed the
        // allowance, i.e. while it agrees on at least `needed` of the pixels compared so far.
        const auto needed = static_cast<std::uint16_t>(segment.end - shape.allowance);
        U16x8 any = {};
        for (int g = 0; g < Groups; ++g) {
            alive.even[g] = (U16x8)(agreeEven[g] >= needed) & valid.even[g];
            alive.odd[g] = (U16x8)(agreeOdd[g] >= needed) & valid.odd[g];
            any |= alive.even[g] | alive.odd[g];
        }
        if (!AnyLaneSet(any)) {
            return std::nullopt;
        }
    }
    for (int g = 0; g < Groups; ++g) {
        for (int i = 0; i < kLanes / 2; ++i) {
            if (alive.even[g][i] != 0) {
                return g * kLanes + 2 * i;
            }
            if (alive.odd[g][i] != 0) {
                return g * kLanes + 2 * i + 1;
            }
        }
    }
    return std::nullopt;
}

std::optional<Point> VectorScan(const Image& image, const Image& templ, int allowance,
                                int tolerance) {
    const ChannelPlanes planes(image);
    const std::vector<PixelBounds> bounds = TemplateBounds(templ, tolerance, planes);
    const std::vector<Segment> segments = PlanSegments(templ.width() * templ.height(), allowance);
    const ScanShape shape{planes, bounds, segments, allowance};
    const int placementsPerRow = image.width() - templ.width() + 1;
    const LaneMasks fullBlock = ValidLanes(kBlockPlacements);
    const LaneMasks lastBlock = ValidLanes((placementsPerRow - 1) % kBlockPlacements + 1);
    for (int top = 0; top + templ.height() <= image.height(); ++top) {
        for (int left = 0; left < placementsPerRow; left += kBlockPlacements) {
            const int count = std::min(kBlockPlacements, placementsPerRow - left);
            const LaneMasks& valid = count == kBlockPlacements ? fullBlock : lastBlock;
            const std::optional<int> lane = count > kLanes
                                                ? FirstLaneWithin<2>(shape, left, top, valid)
                                                : FirstLaneWithin<1>(shape, left, top, valid);
            if (lane) {
                return Point{left + *lane, top};
            }
        }
    }
    return std::nullopt;
}

bool PixelAgrees(const std::uint8_t* a, const std::uint8_t* b, int tolerance) {
    for (int c = 0; c < kChannels; ++c) {
        if (std::abs(a[c] - b[c]) > tolerance) {
            return false;
        }
    }
    return true;
}

bool PlacementWithin(const Image& image, const Image& templ, int left, int top, int allowance,
                     int tolerance) {
    int disagreeing = 0;
    for (int ty = 0; ty < templ.height(); ++ty) {
        const std::uint8_t* imageRow = image.row(top + ty) + Image::kBytesPerPixel * left;
        const std::uint8_t* templRow = templ.row(ty);
        for (int tx = 0; tx < templ.width(); ++tx) {
            if (!PixelAgrees(imageRow + Image::kBytesPerPixel * tx,
                             templRow + Image::kBytesPerPixel * tx, tolerance) &&
                ++disagreeing > allowance) {
                return false;
            }
        }
    }
    return true;
}

// Templates too large for the vector counters; no screen template comes near that size.
std::optional<Point> PlainScan(const Image& image, const Image& templ, int allowance,
                               int tolerance) {
    for (int top = 0; top + templ.height() <= image.height(); ++top) {
        for (int left = 0; left + templ.width() <= image.width(); ++left) {
            if (PlacementWithin(image, templ, left, top, allowance, tolerance)) {
                return Point{left, top};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Point> FirstPlacementWithin(const Image& image, const Image& templ, int allowance,
                                          int tolerance) {
    if (templ.empty() || templ.width() > image.width() || templ.height() > image.height()) {
        return std::nullopt;
    }
    const int area = templ.width() * templ.height();
    if (allowance >= area) {
        return Point{0, 0};  // even a placement where nothing agrees qualifies
    }
    if (allowance < 0 || tolerance < 0) {
        return std::nullopt;  // no placement can qualify
    }
    tolerance = std::min(tolerance, 255);
    if (area > kMaxVectorArea) {
        return PlainScan(image, templ, allowance, tolerance);
    }
    return VectorScan(image, templ, allowance, tolerance);
}

}  // namespace tessaly

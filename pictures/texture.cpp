/*
 * Deterministic procedural fills. Noise hashes a position and seed to a byte using only unsigned
 * integer arithmetic, and FillFelt and FillWood turn that byte into per-pixel shifts of a base
 * colour inside an area clipped to the image. OffsetColor clamps each channel to 0..255, so a
 * shift saturates instead of wrapping.
 */
#include "pictures/texture.h"

#include <algorithm>

#include "paint/canvas.h"

namespace tessaly {
namespace {

std::uint8_t Clamp(int v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

Color OffsetColor(Color c, int delta) {
    return MakeColor(Clamp(RedOf(c) + delta), Clamp(GreenOf(c) + delta), Clamp(BlueOf(c) + delta));
}

}  // namespace

std::uint8_t Noise(int x, int y, int seed) {
    // The products wrap modulo 2^32, which unsigned arithmetic defines, so negative coordinates
    // hash the same way everywhere; the shift and multiply rounds spread the high bits into the
    // low byte that is returned.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^
                      static_cast<std::uint32_t>(y) * 0x85EBCA77u ^
                      static_cast<std::uint32_t>(seed) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<std::uint8_t>(h & 0xFF);
}

void FillFelt(Image& image, const Rect& area, Color base, int amplitude, int seed) {
    for (int y = std::max(area.top, 0); y <= std::min(area.bottom, image.height() - 1); ++y) {
        for (int x = std::max(area.left, 0); x <= std::min(area.right, image.width() - 1); ++x) {
            // Spreads 0..255 evenly over -amplitude..+amplitude: with amplitude 5, byte 0 gives -5
            // and byte 255 gives 2805 / 256 - 5 = 5.
            const int offset = (Noise(x, y, seed) * (2 * amplitude + 1)) / 256 - amplitude;
            image.setPixel(x, y, OffsetColor(base, offset));
        }
    }
}

void FillWood(Image& image, const Rect& area, Color base, int seed) {
    for (int y = std::max(area.top, 0); y <= std::min(area.bottom, image.height() - 1); ++y) {
        for (int x = std::max(area.left, 0); x <= std::min(area.right, image.width() - 1); ++x) {
            // Streaks drift slowly along the board: the row index is bent by a coarse noise
            // that changes every 24 columns, then folded into a band pattern.
            const int bend = Noise(x / 24, y / 6, seed) % 3;
            // Each row steps the band by 3 modulo 11, so eleven consecutive rows take every band
            // once (0, 3, 6, 9, 1, ...); x / 40 and bend shift where that cycle starts.
            const int band = (y * 3 + bend + x / 40) % 11;
            const int streak = band < 2 ? -40 : (band < 4 ? -18 : 0);
            const int grain = Noise(x, y, seed + 1) % 9 - 4;
            image.setPixel(x, y, ShadeColor(OffsetColor(base, grain), streak));
        }
    }
}

void DrawBevel(Image& image, const Rect& area, Color light, Color dark, int width, bool sunken) {
    const Color topLeft = sunken ? dark : light;
    const Color bottomRight = sunken ? light : dark;
    for (int i = 0; i < width; ++i) {
        const Rect r{area.left + i, area.top + i, area.right - i, area.bottom - i};
        FillRect(image, {r.left, r.top, r.right, r.top}, topLeft);
        FillRect(image, {r.left, r.top, r.left, r.bottom}, topLeft);
        // The bottom row and right column start one pixel in, which leaves the top-right and
        // bottom-left corners in the top-left colour; each pass i draws the next ring one pixel
        // inward.
        FillRect(image, {r.left + 1, r.bottom, r.right, r.bottom}, bottomRight);
        FillRect(image, {r.right, r.top + 1, r.right, r.bottom}, bottomRight);
    }
}

}  // namespace tessaly

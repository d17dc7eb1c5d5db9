/*
 * Builds colours from hue, saturation and value with integer arithmetic, shifts or scales colour
 * channels, adds grain hashed from position, and resamples a picture by exact area coverage.
 * Resampling runs in two stages: Footprints turns each destination column and row into the source
 * indexes it overlaps, with their overlap lengths, and ResampleByArea multiplies a row footprint
 * by a column footprint to weight every source pixel under a destination pixel. Every channel
 * passes through Clamp8, so callers may pass deltas and factors that overshoot 0..255.
 */
#include "practice/art/picture_canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "paint/canvas.h"
#include "practice/art/prng.h"

namespace tessaly {
namespace {

std::uint8_t Clamp8(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// One destination index's footprint along an axis: source indexes and their overlap lengths;
// index -1 stands for "outside the source".
struct Footprint {
    std::vector<int> index;
    std::vector<double> weight;
};

// Destination index i covers source interval [i / scale, (i + 1) / scale), and each source index
// whose unit cell overlaps it is listed with that overlap length. At scale 1.5, index 1 covers
// [0.667, 1.333) and gets source 0 and source 1 with 1/3 each. A negative length gives an empty
// list.
std::vector<Footprint> Footprints(int sourceLength, double scale, int length) {
    std::vector<Footprint> result(static_cast<std::size_t>(std::max(length, 0)));
    for (int i = 0; i < length; ++i) {
        const double from = i / scale;
        const double to = (i + 1) / scale;
        Footprint& f = result[static_cast<std::size_t>(i)];
        // Starting at floor(from), at or below from, makes the first slice's overlap positive
        // whenever scale is positive, so no footprint is empty.
        for (int s = static_cast<int>(std::floor(from)); s < to; ++s) {
            const double overlap = std::min(to, s + 1.0) - std::max(from, static_cast<double>(s));
            if (overlap <= 0.0) {
                continue;
            }
            // Parts of the footprint outside the source keep their weight under index -1, so the
            // caller counts them as its outside colour instead of dropping them from the average.
            f.index.push_back(s >= 0 && s < sourceLength ? s : -1);
            f.weight.push_back(overlap);
        }
    }
    return result;
}

}  // namespace

Color HsvColor(int hue, int saturation, int value) {
    // Brings any hue, negatives included, into 0..359: -30 becomes 330.
    hue = ((hue % 360) + 360) % 360;
    const int s = std::clamp(saturation, 0, 255);
    const int v = std::clamp(value, 0, 255);
    const int sector = hue / 60;
    // rest is the position inside the 60-degree sector in 0..255, and p, q and t are the low,
    // falling and rising channels. At hue 90 with full saturation and value, sector 1 and rest 127
    // give q = 128 and p = 0, so the colour is (128, 255, 0).
    const int rest = (hue % 60) * 255 / 60;
    const int p = v * (255 - s) / 255;
    const int q = v * (255 - s * rest / 255) / 255;
    const int t = v * (255 - s * (255 - rest) / 255) / 255;
    switch (sector) {
        case 0:
            return MakeColor(Clamp8(v), Clamp8(t), Clamp8(p));
        case 1:
            return MakeColor(Clamp8(q), Clamp8(v), Clamp8(p));
        case 2:
            return MakeColor(Clamp8(p), Clamp8(v), Clamp8(t));
        case 3:
            return MakeColor(Clamp8(p), Clamp8(q), Clamp8(v));
        case 4:
            return MakeColor(Clamp8(t), Clamp8(p), Clamp8(v));
        default:
            return MakeColor(Clamp8(v), Clamp8(p), Clamp8(q));
    }
}

Color Brighten(Color c, int delta) {
    return MakeColor(Clamp8(RedOf(c) + delta), Clamp8(GreenOf(c) + delta),
                     Clamp8(BlueOf(c) + delta));
}

Color ScaleColor(Color c, int numerator, int denominator) {
    return MakeColor(Clamp8(RedOf(c) * numerator / denominator),
                     Clamp8(GreenOf(c) * numerator / denominator),
                     Clamp8(BlueOf(c) * numerator / denominator));
}

void AddGrain(Image& image, std::uint32_t seed, int amplitude) {
    if (amplitude <= 0) {
        return;
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The hash reduced modulo 2 × amplitude + 1 and shifted down by amplitude lies in
            // -amplitude..amplitude; amplitude 4 gives the nine steps -4..+4.
            const int delta = static_cast<int>(HashPoint(seed, x, y) %
                                               static_cast<std::uint32_t>(2 * amplitude + 1)) -
                              amplitude;
            image.setPixel(x, y, Brighten(image.pixel(x, y), delta));
        }
    }
}

Image ResampleByArea(const Image& source, double scaleX, double scaleY, Size size, Color outside) {
    Image result(size.width, size.height);
    // An empty size or a non-positive scale returns the picture as constructed, with no pixel
    // written.
    if (result.empty() || scaleX <= 0.0 || scaleY <= 0.0) {
        return result;
    }
    // Footprints are built once per axis and shared by every pixel, since a pixel's weights are
    // products of its column and row overlaps.
    const std::vector<Footprint> columns = Footprints(source.width(), scaleX, size.width);
    const std::vector<Footprint> rows = Footprints(source.height(), scaleY, size.height);
    for (int j = 0; j < size.height; ++j) {
        const Footprint& fy = rows[static_cast<std::size_t>(j)];
        for (int i = 0; i < size.width; ++i) {
            const Footprint& fx = columns[static_cast<std::size_t>(i)];
            double red = 0.0;
            double green = 0.0;
            double blue = 0.0;
            double total = 0.0;
            for (std::size_t a = 0; a < fy.index.size(); ++a) {
                for (std::size_t b = 0; b < fx.index.size(); ++b) {
                    const double w = fy.weight[a] * fx.weight[b];
                    const Color c = fy.index[a] < 0 || fx.index[b] < 0
                                        ? outside
                                        : source.pixel(fx.index[b], fy.index[a]);
                    red += w * RedOf(c);
                    green += w * GreenOf(c);
                    blue += w * BlueOf(c);
                    total += w;
                }
            }
            // total is positive because every footprint has a slice; dividing by it averages by
            // covered area, and adding 0.5 rounds to the nearest level.
            const auto channel = [total](double sum) {
                return Clamp8(static_cast<int>(sum / total + 0.5));
            };
            result.setPixel(i, j, MakeColor(channel(red), channel(green), channel(blue)));
        }
    }
    return result;
}

}  // namespace tessaly

#include "scrape/page_resample.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace tessaly {
namespace {

// The source pixels one output pixel covers along an axis, and how much of each.
struct Span {
    int first = 0;
    std::vector<float> weights;
};

}  // namespace

std::vector<PictureUnscaler::Span> PictureUnscaler::Spans(int sourceLength, double scale,
                                                          int length) {
    std::vector<Span> spans(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        const double from = i * scale;
        const double to = std::min((i + 1) * scale, static_cast<double>(sourceLength));
        Span& span = spans[static_cast<std::size_t>(i)];
        span.first = static_cast<int>(std::floor(from));
        for (int s = span.first; s < to; ++s) {
            const double overlap = std::min(to, s + 1.0) - std::max(from, static_cast<double>(s));
            span.weights.push_back(static_cast<float>(std::max(overlap, 0.0) / scale));
        }
    }
    return spans;
}

PictureUnscaler::PictureUnscaler(Size source, double scale) {
    if (source.width < 1 || source.height < 1 || !(scale > 0.0)) {
        return;
    }
    const int width = static_cast<int>(std::floor(source.width / scale));
    const int height = static_cast<int>(std::floor(source.height / scale));
    if (width < 1 || height < 1) {
        return;
    }
    columns_ = Spans(source.width, scale, width);
    rows_ = Spans(source.height, scale, height);
    result_ = Image(width, height);
}

void PictureUnscaler::Continue(const Image& picture, int rows) {
    if (Done()) {
        return;
    }
    constexpr int kChannels = Image::kBytesPerPixel;
    const int width = result_.width();
    const int last = std::min(next_ + std::max(rows, 1), result_.height());
    // The source rows under this band: columns first, into one float row per source row, then
    // rows. A source row under two bands is narrowed for each, with the same sums.
    const int firstSource = rows_[static_cast<std::size_t>(next_)].first;
    const Span& lastSpan = rows_[static_cast<std::size_t>(last - 1)];
    const int endSource = lastSpan.first + static_cast<int>(lastSpan.weights.size());
    narrowed_.resize(static_cast<std::size_t>(endSource - firstSource) * width * kChannels);
    for (int y = firstSource; y < endSource; ++y) {
        const std::uint8_t* in = picture.row(y);
        float* out =
            narrowed_.data() + static_cast<std::size_t>(y - firstSource) * width * kChannels;
        for (int x = 0; x < width; ++x) {
            const Span& span = columns_[static_cast<std::size_t>(x)];
            float sum[kChannels] = {};
            for (std::size_t k = 0; k < span.weights.size(); ++k) {
                const std::uint8_t* p = in + (span.first + static_cast<int>(k)) * kChannels;
                for (int c = 0; c < kChannels; ++c) {
                    sum[c] += span.weights[k] * p[c];
                }
            }
            std::copy(sum, sum + kChannels, out + x * kChannels);
        }
    }
    for (int y = next_; y < last; ++y) {
        const Span& span = rows_[static_cast<std::size_t>(y)];
        std::uint8_t* out = result_.row(y);
        for (int i = 0; i < width * kChannels; ++i) {
            float sum = 0.0f;
            for (std::size_t k = 0; k < span.weights.size(); ++k) {
                sum +=
                    span.weights[k] * narrowed_[static_cast<std::size_t>(span.first - firstSource +
                                                                         static_cast<int>(k)) *
                                                    width * kChannels +
                                                i];
            }
            out[i] = static_cast<std::uint8_t>(std::clamp(std::lround(sum), 0L, 255L));
        }
    }
    next_ = last;
}

Image UnscalePicture(const Image& picture, double scale) {
    if (picture.empty() || !(scale > 0.0)) {
        return Image();
    }
    if (scale == 1.0) {
        return picture;
    }
    PictureUnscaler unscaler(picture.size(), scale);
    unscaler.Continue(picture, unscaler.Result().height());
    return unscaler.Result();
}

namespace {

// Screen pixel i shows the template pixel under its centre, (i + 0.5 - phase) / scale, the
// partly covered outermost pixels their nearest template pixel. A centre on the boundary of two
// pixels shows the first, as Chromium draws it.
Image DrawTemplateNearest(const Image& templ, double scale, double phaseX, double phaseY,
                          Size size) {
    const auto sources = [scale](int sourceLength, double phase, int length) {
        std::vector<int> result(static_cast<std::size_t>(length));
        for (int i = 0; i < length; ++i) {
            const int source = static_cast<int>(std::ceil((i + 0.5 - phase) / scale)) - 1;
            result[static_cast<std::size_t>(i)] = std::clamp(source, 0, sourceLength - 1);
        }
        return result;
    };
    const std::vector<int> columns = sources(templ.width(), phaseX, size.width);
    const std::vector<int> rows = sources(templ.height(), phaseY, size.height);
    Image drawn(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        const std::uint8_t* from = templ.row(rows[static_cast<std::size_t>(y)]);
        std::uint8_t* out = drawn.row(y);
        for (int x = 0; x < size.width; ++x) {
            std::copy_n(from + columns[static_cast<std::size_t>(x)] * Image::kBytesPerPixel,
                        Image::kBytesPerPixel, out + x * Image::kBytesPerPixel);
        }
    }
    return drawn;
}

}  // namespace

Image DrawTemplateAt(const Image& templ, double scale, double phaseX, double phaseY,
                     PageFiltering filtering) {
    if (templ.empty() || !(scale > 0.0)) {
        return Image();
    }
    const int width = static_cast<int>(std::ceil(phaseX + templ.width() * scale));
    const int height = static_cast<int>(std::ceil(phaseY + templ.height() * scale));
    if (filtering == PageFiltering::kNearest) {
        return DrawTemplateNearest(templ, scale, phaseX, phaseY, {width, height});
    }
    // Screen pixel i covers template [(i - phase) / scale, (i + 1 - phase) / scale).
    const auto spans = [scale](int sourceLength, double phase, int length) {
        std::vector<Span> result(static_cast<std::size_t>(length));
        for (int i = 0; i < length; ++i) {
            const double from = std::max((i - phase) / scale, 0.0);
            const double to = std::min((i + 1 - phase) / scale, static_cast<double>(sourceLength));
            Span& span = result[static_cast<std::size_t>(i)];
            span.first = static_cast<int>(std::floor(from));
            double total = 0.0;
            for (int s = span.first; s < to; ++s) {
                const double overlap =
                    std::min(to, s + 1.0) - std::max(from, static_cast<double>(s));
                span.weights.push_back(static_cast<float>(std::max(overlap, 0.0)));
                total += std::max(overlap, 0.0);
            }
            for (float& w : span.weights) {
                w = static_cast<float>(w / total);
            }
        }
        return result;
    };
    const std::vector<Span> columns = spans(templ.width(), phaseX, width);
    const std::vector<Span> rows = spans(templ.height(), phaseY, height);
    Image drawn(width, height);
    for (int y = 0; y < height; ++y) {
        const Span& sy = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            const Span& sx = columns[static_cast<std::size_t>(x)];
            float sum[Image::kBytesPerPixel] = {};
            for (std::size_t a = 0; a < sy.weights.size(); ++a) {
                const std::uint8_t* row = templ.row(sy.first + static_cast<int>(a));
                for (std::size_t b = 0; b < sx.weights.size(); ++b) {
                    const float w = sy.weights[a] * sx.weights[b];
                    const std::uint8_t* p =
                        row + (sx.first + static_cast<int>(b)) * Image::kBytesPerPixel;
                    for (int c = 0; c < Image::kBytesPerPixel; ++c) {
                        sum[c] += w * p[c];
                    }
                }
            }
            std::uint8_t* out = drawn.row(y) + x * Image::kBytesPerPixel;
            for (int c = 0; c < Image::kBytesPerPixel; ++c) {
                out[c] = static_cast<std::uint8_t>(std::clamp(std::lround(sum[c]), 0L, 255L));
            }
        }
    }
    return drawn;
}

std::optional<double> MeanDifference(const Image& image, const Image& templ, Point topLeft,
                                     int inset) {
    if (templ.empty() || topLeft.x < 0 || topLeft.y < 0 ||
        topLeft.x + templ.width() > image.width() || topLeft.y + templ.height() > image.height() ||
        templ.width() <= 2 * inset || templ.height() <= 2 * inset) {
        return std::nullopt;
    }
    long total = 0;
    const int from = inset * Image::kBytesPerPixel;
    const int to = (templ.width() - inset) * Image::kBytesPerPixel;
    for (int y = inset; y < templ.height() - inset; ++y) {
        const std::uint8_t* a = image.row(topLeft.y + y) + topLeft.x * Image::kBytesPerPixel;
        const std::uint8_t* b = templ.row(y);
        for (int i = from; i < to; ++i) {
            total += std::abs(a[i] - b[i]);
        }
    }
    return static_cast<double>(total) /
           (static_cast<double>(templ.height() - 2 * inset) * (to - from));
}

std::optional<Placement> ClosestPlacementNear(const Image& image, const Image& templ, Point near,
                                              int reach, int inset) {
    std::optional<Placement> best;
    for (int y = near.y - reach; y <= near.y + reach; ++y) {
        for (int x = near.x - reach; x <= near.x + reach; ++x) {
            const std::optional<double> difference = MeanDifference(image, templ, {x, y}, inset);
            if (difference && (!best || *difference < best->difference)) {
                best = Placement{{x, y}, *difference};
            }
        }
    }
    return best;
}

}  // namespace tessaly

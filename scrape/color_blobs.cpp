#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

#include "scrape/color_range.h"
#include "scrape/pixel_search.h"

namespace tessaly {
namespace {

struct Cluster {
    Point seed;
    int count = 0;
    Rect bounds;
};

// Gives each matching pixel the earliest-created cluster whose seed lies within the reach on
// both axes, without walking every cluster. Seeds sit on a grid of cells of side reach + 1: two
// seeds never share a cell (the later pixel would have joined the earlier seed), and a seed in
// reach of a pixel lies in the pixel's cell or one of its eight neighbours.
class SeedGrid {
  public:
    SeedGrid(int width, int height, int reach)
        : reach_(reach),
          cell_(reach + 1),
          cellsX_((width + cell_ - 1) / cell_),
          cellsY_((height + cell_ - 1) / cell_),
          seedInCell_(static_cast<std::size_t>(cellsX_) * cellsY_, -1) {}

    void StartRow() { validUntil_ = 0; }

    // Adds the matching pixels xBegin <= x < xEnd of row y. Runs must come row by row from the
    // top, each row's runs from the left.
    void AddRun(int xBegin, int xEnd, int y) {
        int x = xBegin;
        while (x < xEnd) {
            if (x >= validUntil_) {
                Choose(x, y);
            }
            if (chosen_ < 0) {
                seedInCell_[CellIndex(x / cell_, y / cell_)] = static_cast<int>(clusters_.size());
                clusters_.push_back({{x, y}, 1, {x, y, x, y}});
                validUntil_ = ++x;  // the new seed now competes
                continue;
            }
            const int end = std::min(xEnd, validUntil_);
            Cluster& joined = clusters_[chosen_];
            joined.count += end - x;
            joined.bounds.left = std::min(joined.bounds.left, x);
            joined.bounds.right = std::max(joined.bounds.right, end - 1);
            joined.bounds.bottom = y;
            x = end;
        }
    }

    const std::vector<Cluster>& clusters() const { return clusters_; }

  private:
    std::size_t CellIndex(int cx, int cy) const {
        return static_cast<std::size_t>(cy) * cellsX_ + cx;
    }

    bool InReach(const Point& seed, int x, int y) const {
        return std::abs(x - seed.x) <= reach_ && std::abs(y - seed.y) <= reach_;
    }

    // Chooses the cluster for (x, y) and how far along the row the choice holds: until the
    // pixel's cell ends (its neighbourhood changes), the chosen seed falls out of reach, or an
    // earlier-created seed comes into reach.
    void Choose(int x, int y) {
        const int cx = x / cell_;
        const int cy = y / cell_;
        const int firstX = std::max(cx - 1, 0);
        const int lastX = std::min(cx + 1, cellsX_ - 1);
        const int firstY = std::max(cy - 1, 0);
        const int lastY = std::min(cy + 1, cellsY_ - 1);
        chosen_ = -1;
        for (int ny = firstY; ny <= lastY; ++ny) {
            for (int nx = firstX; nx <= lastX; ++nx) {
                const int index = seedInCell_[CellIndex(nx, ny)];
                if (index >= 0 && (chosen_ < 0 || index < chosen_) &&
                    InReach(clusters_[index].seed, x, y)) {
                    chosen_ = index;
                }
            }
        }
        long long until = static_cast<long long>(cx + 1) * cell_;
        if (chosen_ >= 0) {
            until = std::min<long long>(until, clusters_[chosen_].seed.x + reach_ + 1);
        }
        for (int ny = firstY; ny <= lastY; ++ny) {
            for (int nx = firstX; nx <= lastX; ++nx) {
                const int index = seedInCell_[CellIndex(nx, ny)];
                if (index < 0 || (chosen_ >= 0 && index > chosen_)) {
                    continue;
                }
                const Point seed = clusters_[index].seed;
                const int entersAt = seed.x - reach_;
                if (std::abs(y - seed.y) <= reach_ && entersAt > x) {
                    until = std::min<long long>(until, entersAt);
                }
            }
        }
        validUntil_ = static_cast<int>(std::min<long long>(until, std::numeric_limits<int>::max()));
    }

    int reach_;
    int cell_;
    int cellsX_;
    int cellsY_;
    std::vector<int> seedInCell_;
    std::vector<Cluster> clusters_;
    int chosen_ = -1;
    int validUntil_ = 0;
};

}  // namespace

bool FindColorBlobs(const Image& image, Color color, int tolerance, std::vector<Rect>& blobs,
                    int distance, int minimumCount) {
    const int width = image.width();
    const int height = image.height();
    // Any distance beyond the picture's extent reaches every pixel, and a negative one reaches
    // no other pixel, just as 0 does; clamping keeps the cell arithmetic in range.
    SeedGrid grid(width, height, std::clamp(distance, 0, std::max(width, height)));
    const ColorRange range(color, tolerance);
    std::vector<std::uint8_t> matches(static_cast<std::size_t>(width));
    const std::uint8_t* const rowBegin = matches.data();
    const std::uint8_t* const rowEnd = rowBegin + width;

    for (int y = 0; y < height; ++y) {
        if (range.MarkRow(image.row(y), width, matches.data()) == 0) {
            continue;
        }
        grid.StartRow();
        const std::uint8_t* m = rowBegin;
        while (m < rowEnd) {
            const auto* runBegin = static_cast<const std::uint8_t*>(std::memchr(m, 1, rowEnd - m));
            if (runBegin == nullptr) {
                break;
            }
            const auto* runEnd =
                static_cast<const std::uint8_t*>(std::memchr(runBegin, 0, rowEnd - runBegin));
            m = runEnd == nullptr ? rowEnd : runEnd;
            grid.AddRun(static_cast<int>(runBegin - rowBegin), static_cast<int>(m - rowBegin), y);
        }
    }

    std::vector<Rect> kept;
    for (const Cluster& cluster : grid.clusters()) {
        if (cluster.count >= minimumCount) {
            kept.push_back(cluster.bounds);
        }
    }
    if (kept.empty()) {
        return false;
    }
    blobs = std::move(kept);
    return true;
}

}  // namespace tessaly

// Finding the runs: a short transparent gap is cheaper to blend through than to start a new run for, and a short
// opaque stretch cheaper to blend than to copy on its own.
#include "platform/sprite.h"

#include <algorithm>

namespace hfc {

namespace {

constexpr int kShortGap = 4;
constexpr int kShortCopy = 16;

enum class Cover : std::uint8_t { none, part, full };

Cover cover(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    return a == 0 ? Cover::none : a == 255 ? Cover::full : Cover::part;
}

}  // namespace

Sprite::Sprite(Raster raster)
    : width_(raster.width), height_(raster.height), offset_x_(raster.offset_x), offset_y_(raster.offset_y) {
    if (empty()) {
        width_ = height_ = 0;
        row_runs_.push_back(0);
        return;
    }
    bands_.push_back(std::move(raster.pixels));
    rows_.reserve(static_cast<std::size_t>(height_));
    for (int y = 0; y < height_; ++y)
        rows_.push_back(bands_.front().data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_));
    row_runs_.reserve(static_cast<std::size_t>(height_) + 1);
    row_runs_.push_back(0);
    struct Stretch {
        int x0, x1;
        Cover cover;
    };
    std::vector<Stretch> stretches;
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* px = row(y);
        stretches.clear();
        for (int x = 0; x < width_;) {
            const Cover c = cover(px[x]);
            int end = x + 1;
            while (end < width_ && cover(px[end]) == c) ++end;
            stretches.push_back({x, end, c});
            x = end;
        }
        // Between two runs a short gap is blended through, and a short opaque stretch is blended with its neighbours.
        for (std::size_t i = 0; i < stretches.size(); ++i) {
            Stretch& s = stretches[i];
            const int length = s.x1 - s.x0;
            const bool inner = i > 0 && i + 1 < stretches.size();
            if ((s.cover == Cover::none && inner && length < kShortGap) ||
                (s.cover == Cover::full && length < kShortCopy))
                s.cover = Cover::part;
        }
        for (const Stretch& s : stretches) {
            if (s.cover == Cover::none) continue;
            const bool opaque = s.cover == Cover::full;
            if (!runs_.empty() && static_cast<int>(runs_.size()) > row_runs_.back() && runs_.back().x1 == s.x0 &&
                runs_.back().opaque == opaque)
                runs_.back().x1 = s.x1;
            else
                runs_.push_back({s.x0, s.x1, opaque});
        }
        row_runs_.push_back(static_cast<int>(runs_.size()));
    }
    find_solid();
}

void Sprite::find_solid() {
    // Rows in turn, each narrowing the block above it to its own longest opaque run, until a row would leave less
    // than half of it; the biggest block so found.
    solid_ = {};
    PixelRect block;
    for (int y = 0; y < height(); ++y) {
        PixelRect longest{0, y, 0, y + 1};
        for (const Run* r = runs_begin(y); r != runs_end(y); ++r)
            if (r->opaque && r->x1 - r->x0 > longest.x1 - longest.x0) longest.x0 = r->x0, longest.x1 = r->x1;
        const PixelRect narrowed{std::max(block.x0, longest.x0), block.y0, std::min(block.x1, longest.x1), y + 1};
        if (!block.empty() && 2 * (narrowed.x1 - narrowed.x0) >= block.x1 - block.x0)
            block = narrowed;
        else
            block = longest;
        if (block.area() > solid_.area()) solid_ = block;
    }
}

Sprite Sprite::stack(std::vector<Sprite> bands) {
    std::erase_if(bands, [](const Sprite& b) { return b.empty(); });
    if (bands.empty()) return {};
    Sprite out = std::move(bands.front());
    for (std::size_t b = 1; b < bands.size(); ++b) {
        Sprite& band = bands[b];
        out.height_ += band.height_;
        // The rows point into the bands' own pixels, which move with them unchanged.
        out.rows_.insert(out.rows_.end(), band.rows_.begin(), band.rows_.end());
        for (std::vector<std::uint32_t>& pixels : band.bands_) out.bands_.push_back(std::move(pixels));
        const int base = static_cast<int>(out.runs_.size());
        out.runs_.insert(out.runs_.end(), band.runs_.begin(), band.runs_.end());
        for (std::size_t y = 1; y < band.row_runs_.size(); ++y) out.row_runs_.push_back(base + band.row_runs_[y]);
    }
    if (bands.size() > 1) out.find_solid();
    return out;
}

Raster Sprite::raster() const {
    Raster r;
    r.width = width_;
    r.height = height_;
    r.offset_x = offset_x_;
    r.offset_y = offset_y_;
    r.pixels.reserve(pixel_count());
    for (int y = 0; y < height_; ++y) r.pixels.insert(r.pixels.end(), rows_[y], rows_[y] + width_);
    return r;
}

}  // namespace hfc

// A painted picture or text made ready to be composited: its premultiplied pixels and, for each row, the runs of
// pixels that show. Transparent stretches are skipped, long opaque ones copied and the rest blended. A picture painted
// in bands keeps its bands' pixels where they were painted, so that a big one is not copied whole once more.
#pragma once

#include <cstdint>
#include <vector>

#include "art/paint/raster.h"
#include "platform/pixel_rect.h"

namespace hfc {

class Sprite {
  public:
    struct Run {
        int x0 = 0, x1 = 0;  // the run's pixels are [x0, x1) of its row
        bool opaque = false;
    };

    Sprite() = default;
    explicit Sprite(Raster raster);
    // Its rows point into its own pixels: moved, never copied.
    Sprite(Sprite&&) noexcept = default;
    Sprite& operator=(Sprite&&) noexcept = default;
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;
    // One sprite of bands painted apart, the first on top: they share a width, and the first's offset.
    [[nodiscard]] static Sprite stack(std::vector<Sprite> bands);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] bool empty() const { return width_ == 0 || height_ == 0; }
    [[nodiscard]] double offset_x() const { return offset_x_; }
    [[nodiscard]] double offset_y() const { return offset_y_; }
    // The pixels as one raster: a copy of them.
    [[nodiscard]] Raster raster() const;
    // A rectangle of the sprite's pixels that all cover fully, as big as a quick look finds: a backdrop whose last
    // column or row is cut by its edge covers all the rest.
    [[nodiscard]] PixelRect solid() const { return solid_; }
    [[nodiscard]] std::size_t pixel_count() const {
        return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    }

    [[nodiscard]] const std::uint32_t* row(int y) const { return rows_[y]; }
    [[nodiscard]] const Run* runs_begin(int y) const { return runs_.data() + row_runs_[y]; }
    [[nodiscard]] const Run* runs_end(int y) const { return runs_.data() + row_runs_[y + 1]; }

  private:
    void find_solid();

    int width_ = 0, height_ = 0;
    double offset_x_ = 0, offset_y_ = 0;
    std::vector<std::vector<std::uint32_t>> bands_;  // the pixels, band by band from the top
    std::vector<const std::uint32_t*> rows_;         // each row's first pixel
    std::vector<Run> runs_;
    std::vector<int> row_runs_;  // row y's runs are runs_[row_runs_[y]] up to runs_[row_runs_[y + 1]]
    PixelRect solid_;
};

}  // namespace hfc

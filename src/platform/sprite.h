// A painted picture or text made ready to be composited: its premultiplied pixels and, for each row, the runs of
// pixels that show. Transparent stretches are skipped, long opaque ones copied and the rest blended.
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
    // One sprite of bands painted apart, the first on top: they share a width, and the first's offset.
    [[nodiscard]] static Sprite stack(std::vector<Sprite> bands);

    [[nodiscard]] int width() const { return raster_.width; }
    [[nodiscard]] int height() const { return raster_.height; }
    [[nodiscard]] bool empty() const { return raster_.width == 0 || raster_.height == 0; }
    [[nodiscard]] double offset_x() const { return raster_.offset_x; }
    [[nodiscard]] double offset_y() const { return raster_.offset_y; }
    [[nodiscard]] const Raster& raster() const { return raster_; }
    // A rectangle of the sprite's pixels that all cover fully, as big as a quick look finds: a backdrop whose last
    // column or row is cut by its edge covers all the rest.
    [[nodiscard]] PixelRect solid() const { return solid_; }
    [[nodiscard]] std::size_t pixel_count() const {
        return static_cast<std::size_t>(raster_.width) * static_cast<std::size_t>(raster_.height);
    }

    [[nodiscard]] const std::uint32_t* row(int y) const {
        return raster_.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(raster_.width);
    }
    [[nodiscard]] const Run* runs_begin(int y) const { return runs_.data() + row_runs_[y]; }
    [[nodiscard]] const Run* runs_end(int y) const { return runs_.data() + row_runs_[y + 1]; }

  private:
    void find_solid();

    Raster raster_;
    std::vector<Run> runs_;
    std::vector<int> row_runs_;  // row y's runs are runs_[row_runs_[y]] up to runs_[row_runs_[y + 1]]
    PixelRect solid_;
};

}  // namespace hfc

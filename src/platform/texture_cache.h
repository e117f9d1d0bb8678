// Pictures and texts painted at the output's real pixel size, kept as sprites until unused for a while.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "runtime/draw_list.h"
#include "platform/sprite.h"

namespace hfc {

struct CachedTexture {
    Sprite sprite;
    double painted_scale = 1;
    std::uint64_t last_used = 0;
};

class TextureCache {
  public:
    // `scale` is output pixels per unit, at which the texture is painted.
    const CachedTexture& picture(const Picture& picture, int frame, double scale);
    const CachedTexture& text(const DrawText& text, double scale);
    // A picture already placed: at `scale` output pixels per unit along each axis (negative mirrors) and turned by
    // `angle`, to be drawn as it is; `base_scale` is the view's own. A small picture is resampled from its upright
    // texture, a large one painted anew. Turning and stretching at each draw costs several times a plain blend; a
    // placement asked for two frames in a row is likely to stay, and only then is it made. Null until then.
    const CachedTexture* placed(const Picture& picture, int frame, double base_scale, Vec2 scale, double angle);

    // Ends the frame: textures unused for a few seconds are let go.
    void end_frame();
    // Lets go of every texture, a room's change of pictures; the biggest are put aside and taken back when asked for.
    void release();
    // Lets go of every texture, those put aside too.
    void clear();
    [[nodiscard]] std::size_t size() const { return pictures_.size() + texts_.size(); }

  private:
    using Textures = std::unordered_map<std::string, CachedTexture>;
    CachedTexture keep(Raster raster, double scale) const;
    // A picture's texture by its key, taken back from those put aside if it is there; end() if neither holds it.
    Textures::iterator find_picture(const std::string& key);
    template <class Pred>
    void let_go_if(Pred pred);

    std::uint64_t frame_ = 0;
    Textures pictures_;
    Textures texts_;
    Textures aside_;                                        // backdrops let go of, for a while
    std::unordered_map<std::string, std::uint64_t> asked_;  // placements not yet made, by the frame last asked for
};

// An instance's own scale is painted in steps of an eighth of an octave, so that a growing or shrinking picture reuses
// its textures; scale 1 is a step, so a picture at its own size is painted exactly for the window.
[[nodiscard]] double scale_step(double scale);

}  // namespace hfc

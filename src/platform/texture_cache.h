// Pictures and texts painted at the output's real pixel size, kept as textures until unused for a while.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/draw_list.h"

namespace hfc {

struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    double offset_x = 0;  // pixels from the anchor to the texture's corner, at the painted scale
    double offset_y = 0;
    double painted_scale = 1;
    bool opaque = false;  // inside a one-pixel rim: drawn upright at full alpha, the inside is copied, not blended
    std::uint64_t last_used = 0;
    std::shared_ptr<const struct Raster> upright;  // a small picture's premultiplied pixels, to place it from
};

class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // `scale` is output pixels per unit, at which the texture is painted.
    const CachedTexture& picture(const Picture& picture, int frame, double scale);
    const CachedTexture& text(const DrawText& text, double scale);
    // A picture already placed: at `scale` output pixels per unit along each axis (negative mirrors), turned by
    // `angle` and with its tint and alpha applied, to be drawn as it is; `base_scale` is the view's own. A small
    // picture is made from its upright texture, a large one painted anew. SDL's software renderer turns, stretches
    // and modulates a texture anew at every draw, several times slower than a plain blend; a placement asked for two
    // frames in a row is likely to stay, and only then is it painted. Null until then.
    const CachedTexture* placed(const Picture& picture, int frame, double base_scale, Vec2 scale, double angle,
                                double alpha, Colour tint);

    // Ends the frame: textures unused for a few seconds are let go.
    void end_frame();
    // Lets go of every texture, a room's change of pictures; the biggest are put aside and taken back when asked for.
    void release();
    // Destroys every texture, those put aside too.
    void clear();
    [[nodiscard]] std::size_t size() const { return pictures_.size() + texts_.size(); }

  private:
    using Textures = std::unordered_map<std::string, CachedTexture>;
    CachedTexture upload(struct Raster raster, double scale);
    // A picture's texture by its key, taken back from those put aside if it is there; end() if neither holds it.
    Textures::iterator find_picture(const std::string& key);
    template <class Pred>
    void let_go_if(Pred pred);

    SDL_Renderer* renderer_;
    std::uint64_t frame_ = 0;
    Textures pictures_;
    Textures texts_;
    Textures aside_;                                        // backdrops let go of, for a while
    std::unordered_map<std::string, std::uint64_t> asked_;  // placements not yet painted, by the frame last asked for
};

// An instance's own scale is painted in steps of an eighth of an octave, so that a growing or shrinking picture reuses
// its textures; scale 1 is a step, so a picture at its own size is painted exactly for the window.
[[nodiscard]] double scale_step(double scale);

}  // namespace hfc

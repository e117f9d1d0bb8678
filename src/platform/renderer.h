// Shows a frame's draw list on an SDL renderer: the view scaled uniformly and centred, with dark bars beside it.
#pragma once

#include <SDL.h>

#include "runtime/world.h"
#include "platform/texture_cache.h"
#include "platform/view_mapping.h"

namespace hfc {

class Renderer {
  public:
    explicit Renderer(SDL_Renderer* sdl) : sdl_(sdl), cache_(sdl) {}

    // Draws the frame into the whole output and presents it.
    void render(const FrameOutput& frame);
    [[nodiscard]] ViewMapping mapping(Vec2 view_size) const;
    [[nodiscard]] Vec2 output_size() const;
    TextureCache& cache() { return cache_; }

  private:
    void draw(const DrawPicture& cmd, const ViewMapping& m, Vec2 view_pos);
    void draw(const DrawText& cmd, const ViewMapping& m, Vec2 view_pos);
    void draw(const DrawRect& cmd, const ViewMapping& m, Vec2 view_pos);
    // A texture at its painted size, upright and unmodulated, its corner where its offset puts it from `anchor`.
    void blit(const CachedTexture& t, Vec2 anchor);

    SDL_Renderer* sdl_;
    TextureCache cache_;
    double painted_scale_ = 0;  // output pixels per view unit of the textures in the cache
};

}  // namespace hfc

// Shows a frame's draw list on an SDL renderer: the view scaled uniformly and centred, with dark bars beside it. The
// frame is composited in memory, only where it differs from the last one, and handed to SDL in a streaming texture
// of the output's size, which SDL copies out and presents.
#pragma once

#include <SDL.h>

#include <vector>

#include "runtime/world.h"
#include "platform/canvas.h"
#include "platform/damage.h"
#include "platform/texture_cache.h"
#include "platform/view_mapping.h"

namespace hfc {

class Renderer {
  public:
    explicit Renderer(SDL_Renderer* sdl) : sdl_(sdl) {}
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the frame into the whole output and presents it.
    void render(const FrameOutput& frame);
    [[nodiscard]] ViewMapping mapping(Vec2 view_size) const;
    [[nodiscard]] Vec2 output_size() const;
    TextureCache& cache() { return cache_; }
    // Lets go of the frame's texture and every cached picture: before the SDL renderer is destroyed.
    void let_go();

  private:
    // A command as it is put on the canvas. Two equal draws put the same pixels in the same place: a sprite lives at
    // one address from its painting until the cache lets go of it, which redraws the whole frame.
    struct Draw {
        enum class Kind : std::uint8_t { blit, transform, fill };
        Kind kind = Kind::fill;
        const Sprite* sprite = nullptr;
        int x = 0, y = 0;           // a blit's corner
        SpritePlacement placement;  // a transform's
        Modulation mod;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // a fill's rectangle, its colour and alpha
        Colour colour = kBlack;
        std::uint8_t alpha = 255;
        PixelRect bounds;  // the pixels it may touch
        bool operator==(const Draw&) const = default;
    };

    // How a picture's draw is painted and placed.
    struct Fit {
        bool shown = false;
        double paint_scale = 1;  // output pixels per unit it is painted at
        double kx = 1, ky = 1;   // the stretch left
        double angle = 0;
        bool placed = false;  // turned, stretched or mirrored
    };
    [[nodiscard]] static Fit fit(const DrawPicture& cmd, const ViewMapping& m);
    // Notes what a draw will want painted.
    void want(const DrawPicture& cmd, const ViewMapping& m);
    void resolve(const DrawPicture& cmd, const ViewMapping& m, Vec2 view_pos);
    void resolve(const DrawText& cmd, const ViewMapping& m, Vec2 view_pos);
    void resolve(const DrawRect& cmd, const ViewMapping& m, Vec2 view_pos);
    void add_blit(const Sprite& sprite, Vec2 anchor, Modulation mod);
    // Where this frame's draws differ from the last frame's.
    void find_damage(PixelRect view);
    // Whether the first draw that reaches `r` covers it with opaque pixels, so that what lay beneath need not be
    // cleared.
    [[nodiscard]] bool covered(PixelRect r) const;
    static void put(Canvas& canvas, const Draw& d);
    // The streaming texture of the output's size, made anew when that changes; null if SDL has none.
    SDL_Texture* frame_texture(int width, int height);

    SDL_Renderer* sdl_;
    TextureCache cache_;
    SDL_Texture* frame_ = nullptr;
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;  // the frame as last drawn, premultiplied, opaque
    FrameWants wants_;
    std::vector<Draw> draws_, last_draws_;
    Damage damage_;
    bool whole_ = true;         // the next frame is drawn whole
    double painted_scale_ = 0;  // output pixels per view unit of the textures in the cache
};

}  // namespace hfc

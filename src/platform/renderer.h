// Shows a frame's draw list: the view scaled uniformly and centred, with dark bars beside it. The frame is composited
// in software straight into the window's own surface (what SDL's software renderer draws into), only where it differs
// from the last one, and only those rectangles are handed to the display.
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
    // Draws into the window and shows it.
    explicit Renderer(SDL_Window* window) : window_(window) {}
    // Draws into a surface of the caller's, which must outlive the renderer.
    explicit Renderer(SDL_Surface* surface) : surface_(surface) {}

    // Draws the frame into the whole output and shows what changed.
    void render(const FrameOutput& frame);
    // The next frame is drawn and shown whole: the window was uncovered or resized.
    void show_whole() { whole_ = true; }
    [[nodiscard]] ViewMapping mapping(Vec2 view_size) const;
    [[nodiscard]] Vec2 output_size() const;
    TextureCache& cache() { return cache_; }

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
    // Notes what a draw will want painted, or a name ahead will.
    void want(const DrawPicture& cmd, const ViewMapping& m, std::vector<FrameWants::Upright>& upright,
              std::vector<FrameWants::Placed>& placed);
    void resolve(const DrawPicture& cmd, const ViewMapping& m, Vec2 view_pos);
    void resolve(const DrawText& cmd, const ViewMapping& m, Vec2 view_pos);
    void resolve(const DrawRect& cmd, const ViewMapping& m, Vec2 view_pos);
    static void resolve(const DrawAhead&, const ViewMapping&, Vec2) {}
    static void resolve(const DrawTextAhead&, const ViewMapping&, Vec2) {}
    void add_blit(const Sprite& sprite, Vec2 anchor, Modulation mod);
    // Where this frame's draws differ from the last frame's.
    void find_damage(PixelRect view);
    // Whether the first draw that reaches `r` covers it with opaque pixels, so that what lay beneath need not be
    // cleared.
    [[nodiscard]] bool covered(PixelRect r) const;
    static void put(Canvas& canvas, const Draw& d);
    // Puts the draws on the damaged rectangles of the frame's pixels, in bands side by side when they are many; with
    // `show_as_drawn` each band is shown as soon as it and those above it are drawn.
    void composite(std::uint32_t* pixels, int stride, PixelRect view, bool show_as_drawn);
    // Shows pieces [first, last) of the damage in the window.
    void show_pieces(std::size_t first, std::size_t last);
    [[nodiscard]] SDL_Surface* target() const;
    // Hands the damaged rectangles to `surface`, copied there from the frame's own pixels unless it was drawn on
    // `direct`, and from there to the display.
    void show(SDL_Surface* surface, bool direct);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    TextureCache cache_;
    SDL_Surface* drawn_on_ = nullptr;  // the target the last frame was drawn on
    int width_ = 0, height_ = 0;
    PixelRect drawn_view_;  // where the last frame's view lay
    // The frame as last drawn, for a target whose pixels the canvas cannot write itself: copied to it as drawn.
    std::vector<std::uint32_t> own_pixels_;
    FrameWants wants_;
    std::vector<Draw> draws_, last_draws_;
    Damage damage_;
    std::vector<PixelRect> pieces_;  // the damage cut in bands to composite apart
    // Threads that composite bands of a frame beside this one; apart from the cache's painters, which may be busy
    // painting ahead.
    PaintPool compose_{PaintPool::workers_for_this_machine(7)};
    bool whole_ = true;         // the next frame is drawn whole
    double painted_scale_ = 0;  // output pixels per view unit of the textures in the cache
};

}  // namespace hfc

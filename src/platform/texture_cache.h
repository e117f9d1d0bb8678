// Pictures and texts painted at the output's real pixel size, kept as sprites until unused for a while.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "runtime/draw_list.h"
#include "platform/paint_pool.h"
#include "platform/sprite.h"

namespace hfc {

struct CachedTexture {
    Sprite sprite;
    double painted_scale = 1;
    std::uint64_t last_used = 0;
    bool followed = false;          // the frames after it were queued to be painted ahead ...
    std::uint64_t followed_in = 0;  // ... last in this frame
};

// What a frame will draw, to be painted before it is drawn. Scales are output pixels per unit.
struct FrameWants {
    struct Upright {
        const Picture* picture;
        int frame;
        double scale;
    };
    // A picture stretched, mirrored or turned: `scale` along each axis (negative mirrors), turned by `angle`, and
    // `view_scale`, output pixels per view unit.
    struct Placed {
        const Picture* picture;
        int frame;
        Vec2 scale;
        double angle;
        double view_scale;
    };
    std::vector<Upright> upright;
    std::vector<Placed> placed;
    std::vector<const DrawText*> texts;
    double text_scale = 1;  // output pixels per view unit
    // Pictures the room is about to draw, painted ahead.
    std::vector<Upright> ahead_upright;
    std::vector<Placed> ahead_placed;
    std::vector<const DrawTextAhead*> ahead_texts;

    void clear() {
        upright.clear();
        placed.clear();
        texts.clear();
        ahead_upright.clear();
        ahead_placed.clear();
        ahead_texts.clear();
    }
};

class TextureCache {
  public:
    explicit TextureCache(int workers = PaintPool::workers_for_this_machine()) : pool_(workers) {}

    // Paints what a frame wants and the cache lacks, side by side on the paint pool and the biggest pictures in
    // bands; then, in the background, what the room is about to draw, and the few frames that follow each picture
    // drawn (a big placement's in the same placement), since animations play their frames in order, and the pictures
    // that come after it. A placement is painted once: now when it stays where it was placed, or on the first frame
    // after the cache let go of everything (a room's first), and beside the frames to come when its picture is new
    // or plays on there (a big one now all the same); one that changes every frame (a turning wheel, a figure
    // running up the pitch and growing as he comes) is drawn from its upright texture instead, as a small one is
    // until it is painted.
    void prepare(const FrameWants& wants);

    // The textures, painted here if prepare() did not (a picture's is painted upright at `scale`).
    const CachedTexture& picture(const Picture& picture, int frame, double scale);
    const CachedTexture& text(const DrawText& text, double scale);
    // A placement painted by prepare(), or null.
    const CachedTexture* placed(const Picture& picture, int frame, Vec2 scale, double angle);

    // Ends the frame: textures unused for a few seconds are let go.
    void end_frame();
    // Lets go of every texture, a room's change of pictures; the biggest are put aside and taken back when asked for.
    void release();
    // Lets go of every texture, those put aside too.
    void clear();
    [[nodiscard]] std::size_t size() const { return pictures_.size() + texts_.size(); }

  private:
    using Textures = std::unordered_map<std::string, CachedTexture>;
    struct Batch;
    CachedTexture keep(Sprite sprite, double scale) const;
    // A number of pixels of a 1280 x 720 window, at the window's size now (never fewer).
    [[nodiscard]] long at_size(long pixels) const;
    // Takes in the frames painted ahead.
    void collect();
    // The job painting this ahead, now wanted at once; null if there is none.
    [[nodiscard]] std::shared_ptr<PaintJob> take_ahead(const std::string& key);
    // Adds to the batch the painting of a picture upright, unless it is kept or already in it.
    void add_upright(Batch& batch, const FrameWants::Upright& w);
    // When a placement is painted: now, beside the frames to come, or not while it changes, by what was placed the
    // frame before.
    enum class Placing : std::uint8_t { now, soon, from_upright };
    [[nodiscard]] Placing how_to_place(const FrameWants::Placed& w, const std::string& key) const;
    // Notes that a placement, its picture and its picture in that placement were placed this frame.
    void note_placed(const FrameWants::Placed& w, const std::string& key);
    // Queues the frames on either side of one painted that are neither kept nor queued, unless its picture is too big
    // to paint ahead: a frame's texture is named by `key_of` and painted by what `how` makes.
    void paint_ahead(const Picture& picture, int frame, double scale,
                     const std::function<std::string(int frame)>& key_of,
                     const std::function<std::function<Raster()>(int frame)>& how);
    void paint_ahead(const FrameWants::Upright& w);
    void paint_ahead(const FrameWants::Placed& w);
    // Queues a picture to be painted ahead, unless it is kept (then kept on) or already queued.
    void ask_ahead(Textures& into, const std::string& key, double scale, std::function<Raster()> how);
    // A picture's texture by its key, taken back from those put aside if it is there; end() if neither holds it.
    Textures::iterator find_picture(const std::string& key);
    // The same in either map: pictures (with those put aside) or texts.
    Textures::iterator find_in(Textures& into, const std::string& key);
    template <class Pred>
    void let_go_if(Pred pred);

    std::uint64_t frame_ = 0;
    bool fresh_ = true;         // nothing prepared since the cache was made or let go of everything ...
    bool first_frame_ = false;  // ... until this frame
    double view_scale_ = 1;     // output pixels per view unit, as last prepared
    Textures pictures_;
    Textures texts_;
    Textures aside_;  // backdrops let go of, for a while
    // Placements asked for, and pictures placed at all, in this frame and the last.
    std::unordered_set<std::string> placed_now_, placed_last_;
    struct Ahead {
        std::shared_ptr<PaintJob> job;
        double scale;
        Textures* into;
    };
    std::unordered_map<std::string, Ahead> ahead_;  // frames being painted ahead
    PaintPool pool_;
};

// An instance's own scale is painted in steps of an eighth of an octave, so that a growing or shrinking picture reuses
// its textures; scale 1 is a step, so a picture at its own size is painted exactly for the window.
[[nodiscard]] double scale_step(double scale);

}  // namespace hfc

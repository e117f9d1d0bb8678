// Painting on demand, side by side and ahead, and keeping for a while.
#include "platform/texture_cache.h"

#include <algorithm>
#include <cmath>

#include "art/paint/raster.h"

namespace hfc {

namespace {

constexpr std::uint64_t kIdleFrames = 300;
constexpr std::uint64_t kSweepFrames = 60;
// Pictures up to this many pixels are placed by resampling their upright texture (a figure's frame is some 9,000 in a
// 1280 x 720 window); bigger ones are painted placed, which is slower and sharper.
constexpr long kResampledPixels = 40'000;
// kResampledPixels, kBackdropPixels, kAsidePixels and kAheadPixels are pixels of a 1280 x 720 window, which shows the
// view at this scale; in a bigger window they are as many times more as its pixels are, so that a picture is kept and
// painted ahead alike at every size.
constexpr double kBaseScale = 1.28;
// Backdrops let go of are put aside for a while rather than destroyed: a scene lets go of the match room's textures,
// and painting the room's backdrop again on the way back would cost that frame several frames' time. A picture this
// big is a backdrop; the most recently used are put aside up to a total of kAsidePixels.
constexpr long kBackdropPixels = 300'000;
constexpr long kAsidePixels = 4'000'000;  // some 16 MB at 1280 x 720
constexpr std::uint64_t kAsideFrames = 3600;
// A big picture is painted in bands of some kBandPixels each, kMostBands at most. Cairo may round a pixel a few steps
// apart where a band's edge crosses a clip's, so the bands are cut alike whatever the machine's threads: a picture is
// the same everywhere.
constexpr long kBandPixels = 60'000;
constexpr long kMostBands = 4;
// Frames painted ahead of one painted for a frame, up to kFramesAhead steps away (on either side, or a figure's poses
// on and the facings round him), for pictures up to kAheadPixels (the goal net's frames are some 500,000 each).
constexpr int kFramesAhead = 8;
constexpr long kAheadPixels = 1'000'000;
// An animation steps on a frame, a figure a pose, every few frames: a frame more steps away is wanted later, but in
// time.
constexpr std::uint64_t kFramesPerStep = 3;
// A picture drawn asks again this often, in frames, for the frames ahead of it that are not painted or queued: some
// may have given way to sooner ones, or found the queue full.
constexpr std::uint64_t kAskAgainFrames = 10;

// A number to a ten-thousandth, as a key's part: the keys of every draw are made each frame, so without printf.
std::string number_key(double v) { return std::to_string(std::llround(v * 10'000)); }

std::string frame_key(const Picture& picture, int frame) {
    return std::string(picture.name) + "#" + std::to_string(frame);
}

std::string upright_key(const FrameWants::Upright& w) {
    return frame_key(*w.picture, w.frame) + "@" + number_key(w.scale);
}

std::string placement_key(Vec2 scale, double angle) {
    return number_key(scale.x) + "," + number_key(scale.y) + "/" + number_key(angle);
}

std::string placed_key(const Picture& picture, int frame, Vec2 scale, double angle) {
    return frame_key(picture, frame) + "@" + placement_key(scale, angle);
}

std::string text_key(const DrawText& text, double scale) {
    const TextStyle& s = text.style;
    return text.text + "\x1f" + std::to_string(s.font) + "/" + number_key(s.size) + "/" + std::to_string(s.colour) +
           "/" + std::to_string(static_cast<int>(s.align)) + std::to_string(static_cast<int>(s.valign)) + "/" +
           number_key(s.wrap) + "/" + number_key(s.fit_width) + "/" + number_key(s.fit_height) + "/" +
           number_key(s.line_spacing) + "@" + number_key(scale);
}

long raster_pixels(const Picture& picture, double scale) {
    const auto [w, h] = picture_raster_size(picture, scale);
    return long{w} * h;
}

std::shared_ptr<PaintJob> job(std::string key, std::function<Raster()> how) {
    auto j = std::make_shared<PaintJob>();
    j->key = std::move(key);
    j->how = std::move(how);
    return j;
}

// The frames to paint ahead of one painted, with how many steps away each is (1 the nearest).
std::vector<std::pair<int, int>> frames_after(const Picture& picture, int frame) {
    std::vector<std::pair<int, int>> after;
    const auto add = [&after, frame](int f, int rank) {
        if (f != frame && std::none_of(after.begin(), after.end(), [f](const auto& a) { return a.first == f; }))
            after.emplace_back(f, rank);
    };
    const int n = picture.poses, turns = picture.facings;
    if (n < 1 || turns < 1 || picture.frames % (n * turns) != 0) {
        // The frames after before those before: an animation plays on.
        for (int k = 1; k <= kFramesAhead; ++k)
            for (const int f : {frame + k, frame - k})
                if (f >= 0 && f < picture.frames) add(f, k);
        return after;
    }
    // A figure runs on through his poses, round to the first, and may turn either way as he does.
    const int pose = frame % n, facing = frame / n % turns, man = frame / (n * turns);
    const auto at = [&](int p, int t) {
        return (((p % n) + n) % n) + n * ((((t % turns) + turns) % turns) + turns * man);
    };
    for (int k = 1; k <= kFramesAhead; ++k)
        for (const int f : {at(pose + k, facing), at(pose + k - 1, facing + 1), at(pose + k - 1, facing - 1)})
            add(f, k);
    // A man may turn further than a facing at once, to follow the ball.
    for (int d = 2; d <= turns / 2; ++d)
        for (const int f : {at(pose, facing + d), at(pose, facing - d)}) add(f, d);
    // Nearest first: the queue is asked in this order, and once it takes no more it takes nothing later either.
    std::stable_sort(after.begin(), after.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return after;
}

}  // namespace

double scale_step(double scale) {
    if (scale <= 0) return 1.0 / 64;
    return std::exp2(std::round(std::log2(scale) * 8) / 8);
}

// Textures painted together: each from one job, or from bands stacked in order.
struct TextureCache::Batch {
    struct Painting {
        std::string key;
        Textures* into = nullptr;
        double scale = 1;
        std::vector<std::shared_ptr<PaintJob>> jobs;
        const FrameWants::Upright* ahead_from = nullptr;  // painted upright: the frames after it are painted ahead
    };
    std::vector<Painting> paintings;

    [[nodiscard]] bool has(const std::string& key) const {
        return std::any_of(paintings.begin(), paintings.end(), [&key](const Painting& p) { return p.key == key; });
    }
    void run(PaintPool& pool, const TextureCache& cache) {
        std::vector<std::shared_ptr<PaintJob>> jobs;
        for (const Painting& p : paintings) jobs.insert(jobs.end(), p.jobs.begin(), p.jobs.end());
        if (jobs.empty()) return;
        pool.paint_now(jobs);
        for (Painting& p : paintings) {
            std::vector<Sprite> bands;
            for (const std::shared_ptr<PaintJob>& j : p.jobs) bands.push_back(std::move(j->sprite));
            p.into->emplace(p.key, cache.keep(Sprite::stack(std::move(bands)), p.scale));
        }
    }
};

CachedTexture TextureCache::keep(Sprite sprite, double scale) const { return {std::move(sprite), scale, frame_}; }

void TextureCache::collect() {
    for (const std::shared_ptr<PaintJob>& j : pool_.take_done_ahead()) {
        auto it = ahead_.find(j->key);
        if (it == ahead_.end() || it->second.job != j) continue;
        const double scale = it->second.scale;
        Textures& into = *it->second.into;
        ahead_.erase(it);
        if (j->state == PaintJob::State::painted && find_in(into, j->key) == into.end())
            into.emplace(j->key, keep(std::move(j->sprite), scale));
    }
}

void TextureCache::add_upright(Batch& batch, const FrameWants::Upright& w) {
    std::string key = upright_key(w);
    if (auto kept = find_picture(key); kept != pictures_.end()) {
        // Painted ahead and now drawn for the first time, the frames after it are wanted next; and again now and then
        // while it is drawn.
        CachedTexture& t = kept->second;
        if (!t.followed || frame_ >= t.followed_in + kAskAgainFrames) {
            t.followed = true;
            t.followed_in = frame_;
            paint_ahead(w);
        }
        return;
    }
    if (batch.has(key)) return;
    Batch::Painting p{key, &pictures_, w.scale, {}, &w};
    if (std::shared_ptr<PaintJob> named = take_ahead(key)) {
        p.jobs.push_back(std::move(named));
    } else {
        const auto [width, height] = picture_raster_size(*w.picture, w.scale);
        const long bands =
            std::clamp((long{width} * height + kBandPixels - 1) / kBandPixels, 1L, std::min(kMostBands, long{height}));
        for (long b = 0; b < bands; ++b) {
            const auto first = static_cast<int>(height * b / bands);
            const int rows = static_cast<int>(height * (b + 1) / bands) - first;
            p.jobs.push_back(
                job(key, [w, first, rows] { return paint_picture_rows(*w.picture, w.frame, w.scale, first, rows); }));
        }
    }
    batch.paintings.push_back(std::move(p));
}

std::shared_ptr<PaintJob> TextureCache::take_ahead(const std::string& key) {
    auto it = ahead_.find(key);
    if (it == ahead_.end()) return nullptr;
    std::shared_ptr<PaintJob> j = std::move(it->second.job);
    ahead_.erase(it);
    return j;
}

TextureCache::Placing TextureCache::how_to_place(const FrameWants::Placed& w, const std::string& key) const {
    // A room's first frame shows every placement as painted.
    if (placed_last_.count(key) != 0 || first_frame_) return Placing::now;
    const std::string picture(w.picture->name);
    if (placed_last_.count(picture) == 0 || placed_last_.count(picture + "@" + placement_key(w.scale, w.angle)) != 0)
        return Placing::soon;
    return Placing::from_upright;
}

void TextureCache::note_placed(const FrameWants::Placed& w, const std::string& key) {
    std::string picture(w.picture->name);
    placed_now_.insert(picture + "@" + placement_key(w.scale, w.angle));
    placed_now_.insert(std::move(picture));
    placed_now_.insert(key);
}

void TextureCache::ask_ahead(Textures& into, const std::string& key, double scale, std::function<Raster()> how) {
    auto kept = find_in(into, key);
    if (kept != into.end()) {
        kept->second.last_used = frame_;
        return;
    }
    if (ahead_.count(key)) return;
    auto j = job(key, std::move(how));
    j->due = frame_;
    if (pool_.paint_ahead(j)) ahead_.emplace(key, Ahead{std::move(j), scale, &into});
}

void TextureCache::paint_ahead(const Picture& picture, int frame, double scale,
                               const std::function<std::string(int frame)>& key_of,
                               const std::function<std::function<Raster()>(int frame)>& how) {
    if (raster_pixels(picture, scale) > at_size(kAheadPixels)) return;
    for (const auto& [f, steps] : frames_after(picture, frame)) {
        std::string key = key_of(f);
        if (ahead_.count(key) || find_picture(key) != pictures_.end()) continue;
        auto j = job(key, how(f));
        j->due = frame_ + static_cast<std::uint64_t>(steps) * kFramesPerStep;
        if (!pool_.paint_ahead(j)) break;
        ahead_.emplace(std::move(key), Ahead{std::move(j), scale, &pictures_});
    }
}

void TextureCache::paint_ahead(const FrameWants::Upright& w) {
    paint_ahead(
        *w.picture, w.frame, w.scale,
        [w](int f) {
            return upright_key({w.picture, f, w.scale});
        },
        [w](int f) -> std::function<Raster()> { return [w, f] { return paint_picture(*w.picture, f, w.scale); }; });
    if (!w.picture->next) return;
    const FrameWants::Upright next{w.picture->next, 0, w.scale};
    ask_ahead(pictures_, upright_key(next), next.scale,
              [next] { return paint_picture(*next.picture, next.frame, next.scale); });
}

void TextureCache::paint_ahead(const FrameWants::Placed& w) {
    const Picture* picture = w.picture;
    const Vec2 scale = w.scale;
    const double angle = w.angle;
    paint_ahead(
        *picture, w.frame, std::max(std::abs(scale.x), std::abs(scale.y)),
        [=](int f) { return placed_key(*picture, f, scale, angle); },
        [=](int f) -> std::function<Raster()> {
            return [=] { return paint_picture_placed(*picture, f, scale, angle); };
        });
}

long TextureCache::at_size(long pixels) const {
    const double k = view_scale_ / kBaseScale;
    return std::max(pixels, static_cast<long>(static_cast<double>(pixels) * k * k));
}

void TextureCache::prepare(const FrameWants& wants) {
    first_frame_ = std::exchange(fresh_, false);
    view_scale_ = wants.text_scale;
    collect();
    Batch first;
    for (const FrameWants::Upright& w : wants.upright) add_upright(first, w);
    // Placements are painted after their upright pictures, which a small one is resampled from.
    std::vector<std::pair<std::string, const FrameWants::Placed*>> now, later;
    std::vector<FrameWants::Upright> bases;
    bases.reserve(wants.placed.size());
    const auto wanted = [&now, &later](const std::string& key) {
        const auto is = [&key](const auto& n) { return n.first == key; };
        return std::any_of(now.begin(), now.end(), is) || std::any_of(later.begin(), later.end(), is);
    };
    for (const FrameWants::Placed& w : wants.placed) {
        std::string key = placed_key(*w.picture, w.frame, w.scale, w.angle);
        const Placing placing = how_to_place(w, key);
        note_placed(w, key);
        if (find_picture(key) != pictures_.end() || wanted(key)) continue;
        const double step = std::max(std::abs(w.scale.x), std::abs(w.scale.y));
        bases.push_back({w.picture, w.frame, scale_step(step / w.view_scale) * w.view_scale});
        const bool small = raster_pixels(*w.picture, bases.back().scale) <= at_size(kResampledPixels);
        // A big one is dear to draw from its upright picture, which is not kept: it is painted now all the same.
        const bool painted_now = placing == Placing::now || (placing == Placing::soon && !small);
        // The upright picture, to resample a small one from or to draw one from that is not painted now.
        if (small || !painted_now) add_upright(first, bases.back());
        if (painted_now)
            now.emplace_back(std::move(key), &w);
        else if (placing == Placing::soon)
            later.emplace_back(std::move(key), &w);
    }
    for (const DrawText* t : wants.texts) {
        std::string key = text_key(*t, wants.text_scale);
        if (texts_.count(key) || first.has(key)) continue;
        const double scale = wants.text_scale;
        first.paintings.push_back({key, &texts_, scale, {take_ahead(key)}});
        if (!first.paintings.back().jobs.front())
            first.paintings.back().jobs.front() = job(key, [text = *t, scale] { return paint_text(text, scale); });
    }
    first.run(pool_, *this);

    const auto resampled_base = [this](const FrameWants::Placed& w) -> const CachedTexture* {
        const double step = std::max(std::abs(w.scale.x), std::abs(w.scale.y));
        auto base = pictures_.find(upright_key({w.picture, w.frame, scale_step(step / w.view_scale) * w.view_scale}));
        if (base == pictures_.end() ||
            base->second.sprite.pixel_count() > static_cast<std::size_t>(at_size(kResampledPixels)))
            return nullptr;
        return &base->second;
    };
    Batch second;
    std::vector<const FrameWants::Placed*> ahead_placed;
    for (const auto& [key, placed] : now) {
        const FrameWants::Placed* w = placed;  // a lambda may capture a variable, not a binding
        std::function<Raster()> how;
        if (const CachedTexture* b = resampled_base(*w)) {
            how = [b, w] { return place_raster(b->sprite.raster(), b->painted_scale, w->scale, w->angle); };
        } else {
            how = [w] { return paint_picture_placed(*w->picture, w->frame, w->scale, w->angle); };
            // A placement painted whole (a big one, turned) is as dear as its upright picture: its next frames in
            // the same placement are painted ahead too.
            ahead_placed.push_back(w);
        }
        std::shared_ptr<PaintJob> named = take_ahead(key);
        second.paintings.push_back(
            {key, &pictures_, std::max(std::abs(w->scale.x), std::abs(w->scale.y)), {named ? named : job(key, how)}});
    }
    second.run(pool_, *this);
    for (const FrameWants::Placed* w : ahead_placed) paint_ahead(*w);
    // A small picture playing on where it stands is resampled beside the frames to come, and drawn from its upright
    // texture until then.
    for (const auto& [key, w] : later) {
        const CachedTexture* b = resampled_base(*w);
        if (!b) continue;
        ask_ahead(pictures_, key, std::max(std::abs(w->scale.x), std::abs(w->scale.y)),
                  [base = std::make_shared<const Raster>(b->sprite.raster()), painted = b->painted_scale,
                   scale = w->scale, angle = w->angle] { return place_raster(*base, painted, scale, angle); });
    }

    for (const FrameWants::Upright& w : wants.ahead_upright)
        ask_ahead(pictures_, upright_key(w), w.scale, [w] { return paint_picture(*w.picture, w.frame, w.scale); });
    for (const DrawTextAhead* t : wants.ahead_texts) {
        DrawText text{t->text, t->style, {}, 1};
        const double scale = wants.text_scale;
        std::string key = text_key(text, scale);
        ask_ahead(texts_, key, scale, [text = std::move(text), scale] { return paint_text(text, scale); });
    }
    for (const FrameWants::Placed& w : wants.ahead_placed)
        ask_ahead(pictures_, placed_key(*w.picture, w.frame, w.scale, w.angle),
                  std::max(std::abs(w.scale.x), std::abs(w.scale.y)),
                  [w] { return paint_picture_placed(*w.picture, w.frame, w.scale, w.angle); });
    for (const Batch::Painting& p : first.paintings) {
        if (!p.ahead_from || p.into != &pictures_) continue;
        CachedTexture& t = pictures_.at(p.key);
        t.followed = true;
        t.followed_in = frame_;
        paint_ahead(*p.ahead_from);
    }
}

TextureCache::Textures::iterator TextureCache::find_in(Textures& into, const std::string& key) {
    return &into == &pictures_ ? find_picture(key) : into.find(key);
}

TextureCache::Textures::iterator TextureCache::find_picture(const std::string& key) {
    auto it = pictures_.find(key);
    if (it != pictures_.end()) return it;
    auto node = aside_.extract(key);
    return node ? pictures_.insert(std::move(node)).position : pictures_.end();
}

const CachedTexture& TextureCache::picture(const Picture& picture, int frame, double scale) {
    std::string key = upright_key({&picture, frame, scale});
    auto it = find_picture(key);
    if (it == pictures_.end())
        it = pictures_.emplace(std::move(key), keep(Sprite(paint_picture(picture, frame, scale)), scale)).first;
    it->second.last_used = frame_;
    return it->second;
}

const CachedTexture* TextureCache::placed(const Picture& picture, int frame, Vec2 scale, double angle) {
    auto it = find_picture(placed_key(picture, frame, scale, angle));
    if (it == pictures_.end()) return nullptr;
    it->second.last_used = frame_;
    return &it->second;
}

const CachedTexture& TextureCache::text(const DrawText& text, double scale) {
    // Texts are painted at the exact scale: they are small, and a blurred letter shows.
    std::string key = text_key(text, scale);
    auto it = texts_.find(key);
    if (it == texts_.end()) it = texts_.emplace(std::move(key), keep(Sprite(paint_text(text, scale)), scale)).first;
    it->second.last_used = frame_;
    return it->second;
}

void TextureCache::end_frame() {
    placed_last_ = std::move(placed_now_);
    placed_now_.clear();
    frame_ += 1;
    // Looked over once a second: a texture idle for a few seconds may wait a second more.
    if (frame_ % kSweepFrames != 0) return;
    let_go_if([this](const CachedTexture& t) { return frame_ - t.last_used > kIdleFrames; });
    std::erase_if(aside_, [this](const auto& t) { return frame_ - t.second.last_used > kAsideFrames; });
}

void TextureCache::release() {
    let_go_if([](const CachedTexture&) { return true; });
    fresh_ = true;
    placed_now_.clear();
    placed_last_.clear();
    ahead_.clear();
    pool_.drop_ahead();
}

template <class Pred>
void TextureCache::let_go_if(Pred pred) {
    bool put_aside = false;
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (!pred(it->second)) {
            ++it;
        } else if (it->second.sprite.pixel_count() >= static_cast<std::size_t>(at_size(kBackdropPixels))) {
            auto next = std::next(it);
            aside_.insert(pictures_.extract(it));
            put_aside = true;
            it = next;
        } else {
            it = pictures_.erase(it);
        }
    }
    std::erase_if(texts_, [&pred](const auto& t) { return pred(t.second); });
    if (!put_aside) return;
    // Over the budget, the longest unused go first.
    std::size_t pixels = 0;
    for (const auto& [key, t] : aside_) pixels += t.sprite.pixel_count();
    while (pixels > static_cast<std::size_t>(at_size(kAsidePixels))) {
        auto oldest = std::min_element(aside_.begin(), aside_.end(), [](const auto& a, const auto& b) {
            return a.second.last_used < b.second.last_used;
        });
        pixels -= oldest->second.sprite.pixel_count();
        aside_.erase(oldest);
    }
}

void TextureCache::clear() {
    for (auto* map : {&pictures_, &texts_, &aside_}) map->clear();
    fresh_ = true;
    placed_now_.clear();
    placed_last_.clear();
    ahead_.clear();
    pool_.drop_ahead();
}

}  // namespace hfc

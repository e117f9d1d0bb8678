// Painting on demand, keeping for a while.
#include "platform/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "art/raster.h"

namespace hfc {

namespace {

constexpr std::uint64_t kIdleFrames = 300;
// Pictures up to this many pixels are placed by resampling their upright texture (a figure's frame is some 9,000);
// bigger ones are painted placed, which is slower and sharper.
constexpr std::size_t kResampledPixels = 40'000;
// Backdrops let go of are put aside for a while rather than destroyed: a scene lets go of the match room's textures,
// and painting the room's backdrop again on the way back would cost that frame several frames' time. A picture this
// big is a backdrop; the most recently used are put aside up to a total of kAsidePixels.
constexpr std::size_t kBackdropPixels = 300'000;
constexpr std::size_t kAsidePixels = 4'000'000;  // some 16 MB
constexpr std::uint64_t kAsideFrames = 3600;

std::string number_key(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    return buf;
}

}  // namespace

double scale_step(double scale) {
    if (scale <= 0) return 1.0 / 64;
    return std::exp2(std::round(std::log2(scale) * 8) / 8);
}

CachedTexture TextureCache::keep(Raster raster, double scale) const {
    return {Sprite(std::move(raster)), scale, frame_};
}

TextureCache::Textures::iterator TextureCache::find_picture(const std::string& key) {
    auto it = pictures_.find(key);
    if (it != pictures_.end()) return it;
    auto node = aside_.extract(key);
    return node ? pictures_.insert(std::move(node)).position : pictures_.end();
}

const CachedTexture& TextureCache::picture(const Picture& picture, int frame, double scale) {
    std::string key = std::string(picture.name) + "#" + std::to_string(frame) + "@" + number_key(scale);
    auto it = find_picture(key);
    if (it == pictures_.end())
        it = pictures_.emplace(std::move(key), keep(paint_picture(picture, frame, scale), scale)).first;
    it->second.last_used = frame_;
    return it->second;
}

const CachedTexture* TextureCache::placed(const Picture& picture, int frame, double base_scale, Vec2 scale,
                                          double angle) {
    std::string key = std::string(picture.name) + "#" + std::to_string(frame) + "@" + number_key(scale.x) + "," +
                      number_key(scale.y) + "/" + number_key(angle);
    auto it = find_picture(key);
    if (it == pictures_.end()) {
        // end_frame() keeps only this frame's and the last frame's asks.
        auto [asked, fresh] = asked_.try_emplace(key, frame_);
        if (fresh || asked->second == frame_) return nullptr;
        asked_.erase(asked);
        const double step = std::max(std::abs(scale.x), std::abs(scale.y));
        const CachedTexture& base = this->picture(picture, frame, scale_step(step / base_scale) * base_scale);
        Raster raster = base.sprite.pixel_count() <= kResampledPixels
                            ? place_raster(base.sprite.raster(), base.painted_scale, scale, angle)
                            : paint_picture_placed(picture, frame, scale, angle);
        it = pictures_.emplace(std::move(key), keep(std::move(raster), step)).first;
    }
    it->second.last_used = frame_;
    return &it->second;
}

const CachedTexture& TextureCache::text(const DrawText& text, double scale) {
    // Texts are painted at the exact scale: they are small, and a blurred letter shows.
    const TextStyle& s = text.style;
    std::string key = text.text + "\x1f" + std::to_string(s.font) + "/" + number_key(s.size) + "/" +
                      std::to_string(s.colour) + "/" + std::to_string(static_cast<int>(s.align)) +
                      std::to_string(static_cast<int>(s.valign)) + "/" + number_key(s.wrap) + "/" +
                      number_key(s.fit_width) + "/" + number_key(s.fit_height) + "/" + number_key(s.line_spacing) +
                      "@" + number_key(scale);
    auto it = texts_.find(key);
    if (it == texts_.end()) it = texts_.emplace(std::move(key), keep(paint_text(text, scale), scale)).first;
    it->second.last_used = frame_;
    return it->second;
}

void TextureCache::end_frame() {
    std::erase_if(asked_, [this](const auto& ask) { return ask.second < frame_; });
    frame_ += 1;
    let_go_if([this](const CachedTexture& t) { return frame_ - t.last_used > kIdleFrames; });
    std::erase_if(aside_, [this](const auto& t) { return frame_ - t.second.last_used > kAsideFrames; });
}

void TextureCache::release() {
    let_go_if([](const CachedTexture&) { return true; });
    asked_.clear();
}

template <class Pred>
void TextureCache::let_go_if(Pred pred) {
    bool put_aside = false;
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (!pred(it->second)) {
            ++it;
        } else if (it->second.sprite.pixel_count() >= kBackdropPixels) {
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
    while (pixels > kAsidePixels) {
        auto oldest = std::min_element(aside_.begin(), aside_.end(), [](const auto& a, const auto& b) {
            return a.second.last_used < b.second.last_used;
        });
        pixels -= oldest->second.sprite.pixel_count();
        aside_.erase(oldest);
    }
}

void TextureCache::clear() {
    for (auto* map : {&pictures_, &texts_, &aside_}) map->clear();
    asked_.clear();
}

}  // namespace hfc

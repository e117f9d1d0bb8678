// Resolving a frame's commands into draws from the texture cache, and putting the damaged parts on the canvas.
#include "platform/renderer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "art/paint/premultiplied.h"

namespace hfc {

namespace {

constexpr Colour kBars = 0x050b16;
// Compositing work is counted in pixels blended, a turned or stretched draw's pixel as kPlacedCost of them. Work up
// to kOneThreadWork is composited on this thread alone; more is cut into bands of some kBandWork composited side by
// side, up to a few for each thread, so that the first are shown while the rest are composited still.
constexpr long kPlacedCost = 8;
constexpr long kOneThreadWork = 150'000;
constexpr long kBandWork = 75'000;
constexpr long kBandsPerThread = 4;
constexpr int kFirstBandCuts = 4;

std::uint8_t byte(double v) { return static_cast<std::uint8_t>(premultiplied::channel(v)); }

// The canvas writes 32-bit pixels with red, green and blue from the high byte down.
bool canvas_format(const SDL_Surface* s) {
    return s->format->BytesPerPixel == 4 && s->format->Rmask == 0xff0000 && s->format->Gmask == 0x00ff00 &&
           s->format->Bmask == 0x0000ff && s->pitch % 4 == 0;
}

}  // namespace

SDL_Surface* Renderer::target() const { return window_ ? SDL_GetWindowSurface(window_) : surface_; }

Vec2 Renderer::output_size() const {
    const SDL_Surface* s = target();
    return s ? Vec2{static_cast<double>(s->w), static_cast<double>(s->h)} : Vec2{0, 0};
}

ViewMapping Renderer::mapping(Vec2 view_size) const { return ViewMapping::fit(view_size, output_size()); }

void Renderer::render(const FrameOutput& frame) {
    const Vec2 view_size = frame.view.max - frame.view.min;
    const ViewMapping m = mapping(view_size);
    // Everything is painted for the output's exact scale; at a new one the old textures are only memory.
    if (m.scale != painted_scale_) {
        cache_.clear();
        whole_ = true;
    } else if (frame.release_textures) {
        cache_.release();
        whole_ = true;
    }
    painted_scale_ = m.scale;
    SDL_Surface* surface = target();
    if (!surface || surface->w < 1 || surface->h < 1) {
        cache_.end_frame();
        return;
    }
    // A new surface (the window resized) holds nothing yet.
    if (surface != drawn_on_ || surface->w != width_ || surface->h != height_) whole_ = true;
    drawn_on_ = surface;
    width_ = surface->w;
    height_ = surface->h;
    const bool direct = canvas_format(surface);
    if (!direct) own_pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));

    wants_.clear();
    wants_.text_scale = m.scale;
    for (const DrawCommand& cmd : frame.draw.commands) {
        if (const auto* p = std::get_if<DrawPicture>(&cmd)) want(*p, m, wants_.upright, wants_.placed);
        if (const auto* a = std::get_if<DrawAhead>(&cmd))
            want(DrawPicture{a->picture, a->frame, {}, a->scale}, m, wants_.ahead_upright, wants_.ahead_placed);
        if (const auto* t = std::get_if<DrawTextAhead>(&cmd)) wants_.ahead_texts.push_back(t);
        if (const auto* t = std::get_if<DrawText>(&cmd); t && !t->text.empty() && t->alpha > 0)
            wants_.texts.push_back(t);
    }
    cache_.prepare(wants_);
    draws_.clear();
    for (const DrawCommand& cmd : frame.draw.commands)
        std::visit([&](const auto& c) { resolve(c, m, frame.view.min); }, cmd);
    const auto x0 = static_cast<int>(std::floor(m.offset.x)), y0 = static_cast<int>(std::floor(m.offset.y));
    const PixelRect view = PixelRect{x0, y0, x0 + static_cast<int>(std::ceil(view_size.x * m.scale)),
                                     y0 + static_cast<int>(std::ceil(view_size.y * m.scale))}
                               .meet({0, 0, width_, height_});
    // Where the view no longer reaches is bar now, and nothing there was drawn as changed.
    if (view != drawn_view_) whole_ = true;
    drawn_view_ = view;
    find_damage(view);

    if (direct && SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        whole_ = true;
        cache_.end_frame();
        return;
    }
    std::uint32_t* const pixels = direct ? static_cast<std::uint32_t*>(surface->pixels) : own_pixels_.data();
    const int stride = direct ? surface->pitch / 4 : width_;
    // The window's own pixels are shown band by band as they are composited, while the rest are composited still.
    const bool show_as_drawn = direct && window_ && !SDL_MUSTLOCK(surface);
    composite(pixels, stride, view, show_as_drawn);
    if (direct && SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (!show_as_drawn) show(surface, direct);
    std::swap(draws_, last_draws_);
    whole_ = false;
    cache_.end_frame();
}

void Renderer::composite(std::uint32_t* pixels, int stride, PixelRect view, bool show_as_drawn) {
    // The damaged rectangles do not overlap, so bands of them touch no pixel in common.
    long area = 0;
    for (const PixelRect& r : damage_.rects()) area += r.area();
    long work = area;
    for (const Draw& d : draws_)
        if (d.kind == Draw::Kind::transform)
            for (const PixelRect& r : damage_.rects()) work += (kPlacedCost - 1) * d.bounds.meet(r).area();
    const long parts = work <= kOneThreadWork
                           ? 1
                           : std::min((work + kBandWork - 1) / kBandWork, (compose_.threads() + 1) * kBandsPerThread);
    pieces_.clear();
    for (const PixelRect& r : damage_.rects()) {
        const long bands = std::clamp((r.area() * parts + area - 1) / std::max(area, 1L), 1L, long{r.y1 - r.y0});
        for (long b = 0; b < bands; ++b)
            pieces_.push_back({r.x0, r.y0 + static_cast<int>((r.y1 - r.y0) * b / bands), r.x1,
                               r.y0 + static_cast<int>((r.y1 - r.y0) * (b + 1) / bands)});
    }
    // Nothing is shown before the first band is composited: it is cut finer still.
    if (parts > 1 && pieces_.front().y1 - pieces_.front().y0 >= kFirstBandCuts) {
        const PixelRect first = pieces_.front();
        pieces_.erase(pieces_.begin());
        for (int c = kFirstBandCuts - 1; c >= 0; --c)
            pieces_.insert(pieces_.begin(), {first.x0, first.y0 + (first.y1 - first.y0) * c / kFirstBandCuts, first.x1,
                                             first.y0 + (first.y1 - first.y0) * (c + 1) / kFirstBandCuts});
    }
    const auto draw = [this, pixels, stride, view](std::size_t first, std::size_t last) {
        Canvas canvas(pixels, width_, height_, stride);
        for (std::size_t i = first; i < last; ++i) {
            const PixelRect& r = pieces_[i];
            canvas.clip(r);
            // Draws reach only the view: the bars are cleared wherever a rectangle takes them in.
            if (!view.contains(r) || !covered(r)) canvas.clear(kBars);
            canvas.clip(r.meet(view));
            for (const Draw& d : draws_)
                if (d.bounds.overlaps(r)) put(canvas, d);
        }
    };
    // A piece to each task, or all to one when they are few pixels.
    std::vector<std::function<void()>> tasks;
    if (parts == 1) tasks.emplace_back([this, draw] { draw(0, pieces_.size()); });
    for (std::size_t i = 0; parts > 1 && i < pieces_.size(); ++i) tasks.emplace_back([draw, i] { draw(i, i + 1); });
    std::function<void(std::size_t)> then;
    std::size_t shown = 0;
    if (show_as_drawn)
        then = [this, &shown, parts](std::size_t ready) {
            const std::size_t upto = parts == 1 ? pieces_.size() : ready;
            show_pieces(shown, upto);
            shown = upto;
        };
    compose_.run_now(tasks, then);
}

void Renderer::show_pieces(std::size_t first, std::size_t last) {
    std::vector<SDL_Rect> rects;
    for (std::size_t i = first; i < last; ++i) {
        const PixelRect& r = pieces_[i];
        // A band goes with the one above it, cut from the same rectangle.
        if (!rects.empty() && rects.back().x == r.x0 && rects.back().w == r.x1 - r.x0 &&
            rects.back().y + rects.back().h == r.y0)
            rects.back().h += r.y1 - r.y0;
        else
            rects.push_back({r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0});
    }
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

void Renderer::show(SDL_Surface* surface, bool direct) {
    std::vector<SDL_Rect> rects;
    rects.reserve(damage_.rects().size());
    for (const PixelRect& r : damage_.rects()) rects.push_back({r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0});
    if (!direct) {
        SDL_Surface* own = SDL_CreateRGBSurfaceWithFormatFrom(own_pixels_.data(), width_, height_, 32, width_ * 4,
                                                              SDL_PIXELFORMAT_RGB888);
        if (own) {
            for (SDL_Rect r : rects) {
                SDL_Rect to = r;
                SDL_BlitSurface(own, &r, surface, &to);
            }
            SDL_FreeSurface(own);
        }
    }
    if (window_ && !rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

void Renderer::find_damage(PixelRect view) {
    damage_.clear();
    if (whole_) {
        damage_.add({0, 0, width_, height_});
        return;
    }
    const std::size_t n = std::max(draws_.size(), last_draws_.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Draw* now = i < draws_.size() ? &draws_[i] : nullptr;
        const Draw* before = i < last_draws_.size() ? &last_draws_[i] : nullptr;
        if (now && before && *now == *before) continue;
        if (now) damage_.add(now->bounds.meet(view));
        if (before) damage_.add(before->bounds.meet(view));
    }
}

bool Renderer::covered(PixelRect r) const {
    for (const Draw& d : draws_) {
        if (!d.bounds.overlaps(r)) continue;
        if (d.kind != Draw::Kind::blit || !d.mod.plain()) return false;
        const PixelRect solid = d.sprite->solid();
        return PixelRect{d.x + solid.x0, d.y + solid.y0, d.x + solid.x1, d.y + solid.y1}.contains(r);
    }
    return false;
}

void Renderer::put(Canvas& canvas, const Draw& d) {
    switch (d.kind) {
        case Draw::Kind::blit:
            canvas.blit(*d.sprite, d.x, d.y, d.mod);
            break;
        case Draw::Kind::transform:
            canvas.transform(*d.sprite, d.placement, d.mod);
            break;
        case Draw::Kind::fill:
            canvas.fill(d.x0, d.y0, d.x1, d.y1, d.colour, d.alpha);
            break;
    }
}

void Renderer::add_blit(const Sprite& sprite, Vec2 anchor, Modulation mod) {
    if (sprite.empty()) return;
    Draw d;
    d.kind = Draw::Kind::blit;
    d.sprite = &sprite;
    d.x = nearest_pixel(anchor.x + sprite.offset_x());
    d.y = nearest_pixel(anchor.y + sprite.offset_y());
    d.mod = mod;
    d.bounds = {d.x, d.y, d.x + sprite.width(), d.y + sprite.height()};
    draws_.push_back(d);
}

Renderer::Fit Renderer::fit(const DrawPicture& cmd, const ViewMapping& m) {
    Fit f;
    const double sx = std::abs(cmd.scale.x), sy = std::abs(cmd.scale.y);
    if (!cmd.picture || cmd.alpha <= 0 || sx == 0 || sy == 0) return f;
    f.shown = true;
    // Painted at the larger axis's scale step; what is left of the scale is a stretch.
    const double step = scale_step(std::max(sx, sy));
    f.paint_scale = m.scale * step;
    f.kx = sx / step;
    f.ky = sy / step;
    f.angle = std::fmod(cmd.angle, 360.0) != 0 ? cmd.angle : 0;
    f.placed = f.angle != 0 || f.kx != 1 || f.ky != 1 || cmd.scale.x < 0 || cmd.scale.y < 0;
    return f;
}

void Renderer::want(const DrawPicture& cmd, const ViewMapping& m, std::vector<FrameWants::Upright>& upright,
                    std::vector<FrameWants::Placed>& placed) {
    const Fit f = fit(cmd, m);
    if (!f.shown) return;
    if (f.placed)
        placed.push_back({cmd.picture, cmd.frame, cmd.scale * m.scale, f.angle, m.scale});
    else
        upright.push_back({cmd.picture, cmd.frame, f.paint_scale});
}

void Renderer::resolve(const DrawPicture& cmd, const ViewMapping& m, Vec2 view_pos) {
    const Fit f = fit(cmd, m);
    if (!f.shown) return;
    const Vec2 anchor = m.to_output(cmd.pos - view_pos);
    const Modulation mod = Modulation::of(cmd.tint, byte(cmd.alpha));
    if (f.placed) {
        if (const CachedTexture* t = cache_.placed(*cmd.picture, cmd.frame, cmd.scale * m.scale, f.angle)) {
            add_blit(t->sprite, anchor, mod);
            return;
        }
    }
    const CachedTexture& t = cache_.picture(*cmd.picture, cmd.frame, f.paint_scale);
    if (!f.placed) {
        add_blit(t.sprite, anchor, mod);
        return;
    }
    if (t.sprite.empty()) return;
    Draw d;
    d.kind = Draw::Kind::transform;
    d.sprite = &t.sprite;
    d.placement = {0, 0, cmd.scale.x < 0 ? -f.kx : f.kx, cmd.scale.y < 0 ? -f.ky : f.ky, f.angle};
    // The corner on a whole pixel, as the placement painted once will stand.
    const auto [left, top] = Canvas::transform_corner(t.sprite, d.placement);
    d.placement.ax = nearest_pixel(anchor.x + left) - left;
    d.placement.ay = nearest_pixel(anchor.y + top) - top;
    d.mod = mod;
    d.bounds = Canvas::transform_bounds(t.sprite, d.placement);
    draws_.push_back(d);
}

void Renderer::resolve(const DrawText& cmd, const ViewMapping& m, Vec2 view_pos) {
    if (cmd.text.empty() || cmd.alpha <= 0) return;
    add_blit(cache_.text(cmd, m.scale).sprite, m.to_output(cmd.pos - view_pos),
             Modulation::of(kWhite, byte(cmd.alpha)));
}

void Renderer::resolve(const DrawRect& cmd, const ViewMapping& m, Vec2 view_pos) {
    const Vec2 a = m.to_output(cmd.box.min - view_pos), b = m.to_output(cmd.box.max - view_pos);
    Draw d;
    d.x0 = a.x, d.y0 = a.y, d.x1 = b.x, d.y1 = b.y;
    d.colour = cmd.colour;
    d.alpha = byte(cmd.alpha);
    d.bounds = Canvas::fill_bounds(a.x, a.y, b.x, b.y);
    if (d.alpha > 0) draws_.push_back(d);
}

}  // namespace hfc

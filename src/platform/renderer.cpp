// Drawing pictures, texts and rectangles through the texture cache.
#include "platform/renderer.h"

#include <cmath>

namespace hfc {

namespace {

Uint8 byte(double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

}  // namespace

Vec2 Renderer::output_size() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    return {static_cast<double>(w), static_cast<double>(h)};
}

ViewMapping Renderer::mapping(Vec2 view_size) const { return ViewMapping::fit(view_size, output_size()); }

void Renderer::render(const FrameOutput& frame) {
    const Vec2 view_size = frame.view.max - frame.view.min;
    const ViewMapping m = mapping(view_size);
    // Everything is painted for the output's exact scale; at a new one the old textures are only memory.
    if (m.scale != painted_scale_)
        cache_.clear();
    else if (frame.release_textures)
        cache_.release();
    painted_scale_ = m.scale;
    SDL_SetRenderDrawColor(sdl_, 0x05, 0x0b, 0x16, 255);
    SDL_RenderClear(sdl_);
    const Vec2 out = output_size();
    SDL_Rect clip{static_cast<int>(std::floor(m.offset.x)), static_cast<int>(std::floor(m.offset.y)),
                  static_cast<int>(std::ceil(view_size.x * m.scale)),
                  static_cast<int>(std::ceil(view_size.y * m.scale))};
    clip.w = std::min(clip.w, static_cast<int>(out.x) - clip.x);
    clip.h = std::min(clip.h, static_cast<int>(out.y) - clip.y);
    SDL_RenderSetClipRect(sdl_, &clip);
    for (const DrawCommand& cmd : frame.draw.commands)
        std::visit([&](const auto& c) { draw(c, m, frame.view.min); }, cmd);
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_RenderPresent(sdl_);
    cache_.end_frame();
}

void Renderer::draw(const DrawPicture& cmd, const ViewMapping& m, Vec2 view_pos) {
    if (!cmd.picture || cmd.alpha <= 0) return;
    const double sx = std::abs(cmd.scale.x), sy = std::abs(cmd.scale.y);
    if (sx == 0 || sy == 0) return;
    const Vec2 anchor = m.to_output(cmd.pos - view_pos);
    // Paint at the larger axis's scale and let SDL squeeze the other.
    const double step = scale_step(std::max(sx, sy));
    const double kx = sx / step, ky = sy / step;
    const Uint8 alpha = byte(cmd.alpha);
    const bool turned = std::fmod(cmd.angle, 360.0) != 0;
    if (turned || alpha != 255 || cmd.tint != kWhite || kx != 1 || ky != 1) {
        const CachedTexture* placed = cache_.placed(*cmd.picture, cmd.frame, m.scale, cmd.scale * m.scale,
                                                    turned ? cmd.angle : 0, alpha / 255.0, cmd.tint);
        if (placed) {
            if (placed->texture) blit(*placed, anchor);
            return;
        }
    }
    const CachedTexture& t = cache_.picture(*cmd.picture, cmd.frame, m.scale * step);
    if (!t.texture) return;
    const int flip = (cmd.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (cmd.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0 && !turned && alpha == 255 && cmd.tint == kWhite && kx == 1 && ky == 1) {
        blit(t, anchor);
        return;
    }
    const double left = cmd.scale.x < 0 ? -(t.offset_x + t.width) : t.offset_x;
    const double top = cmd.scale.y < 0 ? -(t.offset_y + t.height) : t.offset_y;
    SDL_FRect dst{static_cast<float>(anchor.x + left * kx), static_cast<float>(anchor.y + top * ky),
                  static_cast<float>(t.width * kx), static_cast<float>(t.height * ky)};
    SDL_FPoint centre{static_cast<float>(-left * kx), static_cast<float>(-top * ky)};
    SDL_SetTextureAlphaMod(t.texture, alpha);
    SDL_SetTextureColorMod(t.texture, (cmd.tint >> 16) & 0xff, (cmd.tint >> 8) & 0xff, cmd.tint & 0xff);
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(sdl_, t.texture, nullptr, &dst, -cmd.angle, &centre, static_cast<SDL_RendererFlip>(flip));
}

void Renderer::blit(const CachedTexture& t, Vec2 anchor) {
    SDL_FRect dst{static_cast<float>(anchor.x + t.offset_x), static_cast<float>(anchor.y + t.offset_y),
                  static_cast<float>(t.width), static_cast<float>(t.height)};
    SDL_SetTextureAlphaMod(t.texture, 255);
    SDL_SetTextureColorMod(t.texture, 255, 255, 255);
    // Blending a backdrop or a pitch costs the software renderer more than the rest of a frame together; its opaque
    // inside is copied and only the rim blended.
    if (t.opaque && t.width > 2 && t.height > 2) {
        auto part = [&](SDL_Rect src, SDL_BlendMode mode) {
            SDL_FRect d{dst.x + static_cast<float>(src.x), dst.y + static_cast<float>(src.y), static_cast<float>(src.w),
                        static_cast<float>(src.h)};
            SDL_SetTextureBlendMode(t.texture, mode);
            SDL_RenderCopyF(sdl_, t.texture, &src, &d);
        };
        const int w = t.width, h = t.height;
        part({1, 1, w - 2, h - 2}, SDL_BLENDMODE_NONE);
        part({0, 0, w, 1}, SDL_BLENDMODE_BLEND);
        part({0, h - 1, w, 1}, SDL_BLENDMODE_BLEND);
        part({0, 1, 1, h - 2}, SDL_BLENDMODE_BLEND);
        part({w - 1, 1, 1, h - 2}, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(sdl_, t.texture, nullptr, &dst);
}

void Renderer::draw(const DrawText& cmd, const ViewMapping& m, Vec2 view_pos) {
    if (cmd.text.empty() || cmd.alpha <= 0) return;
    const CachedTexture& t = cache_.text(cmd, m.scale);
    if (!t.texture) return;
    const Vec2 anchor = m.to_output(cmd.pos - view_pos);
    SDL_FRect dst{static_cast<float>(std::round(anchor.x + t.offset_x)),
                  static_cast<float>(std::round(anchor.y + t.offset_y)), static_cast<float>(t.width),
                  static_cast<float>(t.height)};
    SDL_SetTextureAlphaMod(t.texture, byte(cmd.alpha));
    SDL_RenderCopyF(sdl_, t.texture, nullptr, &dst);
}

void Renderer::draw(const DrawRect& cmd, const ViewMapping& m, Vec2 view_pos) {
    const Vec2 a = m.to_output(cmd.box.min - view_pos), b = m.to_output(cmd.box.max - view_pos);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, (cmd.colour >> 16) & 0xff, (cmd.colour >> 8) & 0xff, cmd.colour & 0xff,
                           byte(cmd.alpha));
    SDL_FRect r{static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x - a.x),
                static_cast<float>(b.y - a.y)};
    SDL_RenderFillRectF(sdl_, &r);
}

}  // namespace hfc

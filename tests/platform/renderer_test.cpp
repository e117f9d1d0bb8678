// A picture that stays turned, mirrored, stretched, tinted or faded is drawn from a texture placed once; it must land
// where SDL's own placing of the upright texture puts it, with the same colours.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "art/scene_art.h"
#include "platform/renderer.h"

namespace hfc {
namespace {

constexpr int kW = 500, kH = 281;  // half the view: pictures are painted at half their size

struct Canvas {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ~Canvas() {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    std::vector<Uint32> pixels() const {
        const auto* p = static_cast<const Uint32*>(surface->pixels);
        return {p, p + static_cast<std::size_t>(kW) * kH};
    }
};

FrameOutput frame_with(const DrawPicture& d) {
    FrameOutput f;
    f.view = Box{{0, 0}, {1000, 562}};
    // A light ground, so that a faded or tinted picture shows its colour against it.
    f.draw.rect(Box{{0, 0}, {1000, 562}}, 0xd0e0f0);
    f.draw.commands.emplace_back(d);
    return f;
}

TEST(Renderer, APlacementThatStaysIsDrawnFromItsOwnTextureWhereSdlWouldPlaceIt) {
    const Picture& figure = pictures::figura(Shirt::own, Anim::standing);
    struct Case {
        Vec2 scale;
        double angle, alpha;
        Colour tint;
    };
    const Case cases[] = {
        {{1, 1}, 315, 0.2, kBlack},        // a cast shadow
        {{-1, 1}, 25, 0.3, kBlack},        // a mirrored one
        {{1, 1}, 0, 0.55, kWhite},         // a faded picture
        {{1.3, 1.3}, 0, 1, 0x80ff40},      // stretched between painted sizes, tinted
        {{1.3, 1.3}, 0, 1, kWhite},        // stretched alone
        {{1, 1}, 0, 1, 0x80ff40},          // tinted alone
        {{-1.2, 0.9}, 40, 0.8, 0xffa0a0},  // all at once, squeezed
    };
    for (const Case& c : cases) {
        Canvas canvas;
        ASSERT_NE(canvas.sdl, nullptr) << SDL_GetError();
        Renderer renderer(canvas.sdl);
        const FrameOutput f = frame_with(DrawPicture{&figure, 0, {500, 300}, c.scale, c.angle, c.alpha, c.tint});
        renderer.render(f);
        const std::vector<Uint32> by_sdl = canvas.pixels();
        const std::size_t textures = renderer.cache().size();
        renderer.render(f);
        renderer.render(f);
        EXPECT_GT(renderer.cache().size(), textures) << "placed at angle " << c.angle;
        const std::vector<Uint32> placed = canvas.pixels();

        // Resampling differs a little along the edges; the figure's pixels and their colours must not.
        long covered = 0, off = 0;
        long sums[2][3] = {};
        for (std::size_t i = 0; i < placed.size(); ++i) {
            for (int k = 0; k < 3; ++k) {
                sums[0][k] += (by_sdl[i] >> (8 * k)) & 0xff;
                sums[1][k] += (placed[i] >> (8 * k)) & 0xff;
            }
            if (by_sdl[i] == 0xd0e0f0 && placed[i] == 0xd0e0f0) continue;
            ++covered;
            for (int k = 0; k < 3; ++k)
                if (std::abs(static_cast<int>((by_sdl[i] >> (8 * k)) & 0xff) -
                             static_cast<int>((placed[i] >> (8 * k)) & 0xff)) > 48) {
                    ++off;
                    break;
                }
        }
        ASSERT_GT(covered, 100) << "angle " << c.angle;
        EXPECT_LT(off, covered / 8) << "angle " << c.angle << ": " << off << " of " << covered << " pixels moved";
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(sums[1][k], sums[0][k], covered * 6) << "angle " << c.angle << ", channel " << k;
    }
}

}  // namespace
}  // namespace hfc

// The renderer draws again only where a frame differs from the last, and a picture that is new or stays turned,
// mirrored or stretched is drawn from a texture placed once, otherwise directly: neither may show.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include "art/match/pitch_art.h"
#include "art/scenes/scene_art.h"
#include "platform/renderer.h"

namespace hfc {
namespace {

constexpr int kW = 500, kH = 281;  // half the view: pictures are painted at half their size

struct Target {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
    ~Target() { SDL_FreeSurface(surface); }
    // Pixels not of this colour, whatever the unused top byte holds.
    long other_than(Uint32 colour) const {
        long n = 0;
        for (Uint32 p : pixels()) n += (p & 0xffffff) != colour;
        return n;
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

TEST(Renderer, APlacementThatStaysIsDrawnFromItsOwnTextureWhereTheDirectDrawPutIt) {
    const Picture& figure = pictures::figura(Shirt::own, Anim::standing);
    struct Case {
        Vec2 scale;
        double angle, alpha;
        Colour tint;
    };
    const Case cases[] = {
        {{1, 1}, 315, 0.2, kBlack},        // a cast shadow
        {{-1, 1}, 25, 0.3, kBlack},        // a mirrored one
        {{1.3, 1.3}, 0, 1, 0x80ff40},      // stretched between painted sizes, tinted
        {{1.3, 1.3}, 0, 1, kWhite},        // stretched alone
        {{-1.2, 0.9}, 40, 0.8, 0xffa0a0},  // all at once, squeezed
    };
    for (const Case& c : cases) {
        Target canvas;
        ASSERT_NE(canvas.surface, nullptr) << SDL_GetError();
        Renderer renderer(canvas.surface);
        // Turning the frame before, then still: the first still frame is drawn directly, the next from the new
        // texture.
        renderer.render(frame_with(DrawPicture{&figure, 0, {500, 300}, c.scale, c.angle + 7, c.alpha, c.tint}));
        const FrameOutput f = frame_with(DrawPicture{&figure, 0, {500, 300}, c.scale, c.angle, c.alpha, c.tint});
        renderer.render(f);
        const std::vector<Uint32> direct = canvas.pixels();
        const std::size_t textures = renderer.cache().size();
        renderer.render(f);
        EXPECT_GT(renderer.cache().size(), textures) << "placed at angle " << c.angle;
        const std::vector<Uint32> placed = canvas.pixels();

        // Resampling differs a little along the edges; the figure's pixels and their colours must not.
        long covered = 0, off = 0;
        long sums[2][3] = {};
        for (std::size_t i = 0; i < placed.size(); ++i) {
            for (int k = 0; k < 3; ++k) {
                sums[0][k] += (direct[i] >> (8 * k)) & 0xff;
                sums[1][k] += (placed[i] >> (8 * k)) & 0xff;
            }
            if (direct[i] == 0xd0e0f0 && placed[i] == 0xd0e0f0) continue;
            ++covered;
            for (int k = 0; k < 3; ++k)
                if (std::abs(static_cast<int>((direct[i] >> (8 * k)) & 0xff) -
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

// A few frames of a room: a figure walking, another fading, a clock's text changing, a box that comes and goes, two
// draws trading places, then a change of room. Each is drawn after its predecessor and must come out as it does drawn
// alone by a fresh renderer.
TEST(Renderer, AFrameDrawnOverTheLastIsTheFrameDrawnWhole) {
    const Picture& walker = pictures::figura(Shirt::own, Anim::standing);
    const Picture& fader = pictures::figura(Shirt::opponent, Anim::standing);
    TextStyle clock;
    clock.size = 40;
    clock.colour = 0x203040;
    Target incremental;
    ASSERT_NE(incremental.surface, nullptr) << SDL_GetError();
    Renderer renderer(incremental.surface);
    for (int i = 0; i < 8; ++i) {
        FrameOutput f;
        f.view = Box{{0, 0}, {1000, 562}};
        f.release_textures = i == 6;
        f.draw.rect(Box{{0, 0}, {1000, 562}}, 0xd0e0f0);
        f.draw.picture(walker, 0, {200.0 + 37 * i, 300});
        auto fading = [&] { f.draw.picture(fader, 0, {600, 280}, {1, 1}, 0, 1 - 0.1 * i); };
        auto text = [&] { f.draw.text(i < 3 ? "12'" : "13'", clock, {620, 250}); };
        if (i == 5) {
            text();
            fading();
        } else {
            fading();
            text();
        }
        if (i >= 2 && i <= 4) f.draw.rect(Box{{100, 60}, {260, 120}}, 0x802020, 0.6);
        renderer.render(f);

        Target whole;
        {
            Renderer fresh(whole.surface);
            fresh.render(f);
        }
        const std::vector<Uint32> a = incremental.pixels(), b = whole.pixels();
        long differ = 0;
        for (std::size_t k = 0; k < a.size(); ++k) differ += (a[k] & 0xffffff) != (b[k] & 0xffffff);
        EXPECT_EQ(differ, 0) << "frame " << i;
    }
}

// Beside the view lie dark bars, painted whatever covers the view and wherever the view stood before.
TEST(Renderer, TheBarsBesideTheViewAreAlwaysDark) {
    constexpr Uint32 kBars = 0x050b16, kMarker = 0xff00ff;
    // A wider window than the view: bars left and right.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 600, 281, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(surface, nullptr);
    auto bar_pixels_not_dark = [surface](int left, int right) {
        long n = 0;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < surface->w; ++x)
                if ((x < left || x >= right) && (row[x] & 0xffffff) != kBars) ++n;
        }
        return n;
    };
    {
        // A pitch bigger than the view covers it all with opaque pixels.
        SDL_FillRect(surface, nullptr, kMarker);
        Renderer renderer(surface);
        FrameOutput f;
        f.view = Box{{200, 100}, {1200, 662}};
        f.draw.picture(pictures::campo_partida(), 0, {0, 0});
        renderer.render(f);
        EXPECT_EQ(bar_pixels_not_dark(50, 550), 0) << "under a covering picture";
    }
    {
        // The view narrows at the same scale: where it was is bar now.
        Renderer renderer(surface);
        FrameOutput f;
        f.view = Box{{0, 0}, {1000, 562}};
        f.draw.rect(Box{{0, 0}, {1000, 562}}, 0xd0e0f0);
        renderer.render(f);
        f.view = Box{{0, 0}, {900, 562}};
        f.draw.commands.clear();
        f.draw.rect(Box{{0, 0}, {900, 562}}, 0xd0e0f0);
        renderer.render(f);
        EXPECT_EQ(bar_pixels_not_dark(75, 525), 0) << "after the view narrowed";
    }
    SDL_FreeSurface(surface);
}

// What a room names ahead is painted in the background, so that the frame that first draws it finds it painted.
TEST(Renderer, APictureOrTextNamedAheadIsPaintedBeforeItIsDrawn) {
    const Picture& figure = pictures::figura(Shirt::own, Anim::running);
    TextStyle style;
    style.size = 30;
    const std::vector<std::function<void(DrawList&)>> named = {
        [&](DrawList& d) { d.ahead(figure, 5); },
        [&](DrawList& d) { d.ahead("Ahead of time", style); },
    };
    const std::vector<std::function<void(DrawList&)>> drawn = {
        [&](DrawList& d) {
            d.picture(figure, 5, {500, 300});
        },
        [&](DrawList& d) {
            d.text("Ahead of time", style, {300, 100});
        },
    };
    for (std::size_t i = 0; i < named.size(); ++i) {
        Target target;
        Renderer renderer(target.surface);
        FrameOutput f;
        f.view = Box{{0, 0}, {1000, 562}};
        f.draw.rect(Box{{0, 0}, {1000, 562}}, 0xd0e0f0);
        renderer.render(f);
        const std::size_t before = renderer.cache().size();
        named[i](f.draw);
        for (int tries = 0; tries < 500 && renderer.cache().size() == before; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            renderer.render(f);
        }
        ASSERT_EQ(renderer.cache().size(), before + 1) << "case " << i;
        EXPECT_EQ(target.other_than(0xd0e0f0), 0) << "case " << i << ": a name ahead draws nothing";
        drawn[i](f.draw);
        renderer.render(f);
        EXPECT_EQ(renderer.cache().size(), before + 1) << "case " << i << ": drawn from what was painted ahead";
        EXPECT_GT(target.other_than(0xd0e0f0), 100) << "case " << i;
    }
}

// A big placement painted for a frame (a figure turned as he falls) has its next frames in the same placement painted
// in the background, as an upright picture has: the next frame is drawn from them, as it would be painted then.
TEST(Renderer, ABigPlacementsNextFramesArePaintedAheadAsTheyWouldBePaintedThen) {
    const Picture& figure = pictures::figura(Shirt::own, Anim::running);
    const auto turned = [&](int frame) {
        FrameOutput f;
        f.view = Box{{0, 0}, {1000, 562}};
        f.draw.rect(Box{{0, 0}, {1000, 562}}, 0xd0e0f0);
        f.draw.picture(figure, frame, {500, 300}, {12, 12}, 315);
        return f;
    };
    Target target;
    Renderer renderer(target.surface);
    renderer.render(turned(3));
    // Until the background has painted something and then nothing more for half a second. The frame is drawn again
    // only every 20 ms: drawn every 2, a slow painter's work ahead (under a sanitizer, on a busy machine) was dropped
    // and asked again before it was done.
    const std::size_t first = renderer.cache().size();
    std::size_t size = first;
    for (int quiet = 0, tries = 0; (quiet < 25 || size == first) && tries < 500; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        renderer.render(turned(3));
        quiet = renderer.cache().size() == size ? quiet + 1 : 0;
        size = renderer.cache().size();
    }
    renderer.render(turned(4));
    EXPECT_EQ(renderer.cache().size(), size) << "the next frame was painted ahead";

    Target fresh;
    Renderer direct(fresh.surface);
    direct.render(turned(4));
    EXPECT_EQ(target.pixels(), fresh.pixels());
}

}  // namespace
}  // namespace hfc

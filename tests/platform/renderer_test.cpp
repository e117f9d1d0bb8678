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
#include "art/story/story_art.h"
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

// Draws a frame again every 20 ms until the background has painted something and then nothing more for half a
// second: drawn every 2, a slow painter's work ahead (under a sanitizer, on a busy machine) was dropped and asked
// again before it was done. The number of textures then.
std::size_t settle(Renderer& renderer, const FrameOutput& f) {
    const std::size_t first = renderer.cache().size();
    std::size_t size = first;
    for (int quiet = 0, tries = 0; (quiet < 25 || size == first) && tries < 500; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        renderer.render(f);
        quiet = renderer.cache().size() == size ? quiet + 1 : 0;
        size = renderer.cache().size();
    }
    return size;
}

FrameOutput figure_frame(const Picture& figure, int frame, Vec2 scale = {1, 1}, double angle = 0) {
    FrameOutput f;
    f.view = Box{{0, 0}, {1000, 562}};
    f.draw.rect(Box{{0, 0}, {1000, 562}}, 0xd0e0f0);
    f.draw.picture(figure, frame, {500, 300}, scale, angle);
    return f;
}

// What is painted ahead of a frame is what may come next, as it would be painted then: a big placement's next frame
// in the same placement (a figure turned as he falls), a running figure's next pose round to his first, and the pose
// after in the facing beside his, round the circle of facings, as he turns while he runs, or further round as he
// turns on the spot; and the picture that comes after a picture (the intro's next panel).
TEST(Renderer, WhatMayComeNextIsPaintedAheadAsItWouldBePaintedThen) {
    const Picture& figure = pictures::figura(Shirt::own, Anim::running);
    const Picture& standing = pictures::figura(Shirt::opponent, Anim::standing);
    const int last = figure.poses - 1;
    // A man's frame in a facing: running in a pose, or standing.
    const auto run = [](int man, int facing, int pose) {
        return pictures::quadro_figura(Anim::running, man, facing, pose);
    };
    const auto stand = [](int man, int facing) { return pictures::quadro_figura(Anim::standing, man, facing, 0); };
    struct Case {
        const char* what;
        const Picture &from_picture, &to_picture;
        int from, to;
        Vec2 scale;
        double angle;
    };
    const Case cases[] = {
        {"a big placement's next frame", figure, figure, 3, 4, {12, 12}, 315},
        {"the next pose round to the first", figure, figure, run(0, 2, last), run(0, 2, 0), {1, 1}, 0},
        {"the next pose in the facing beside, round the circle", figure, figure, run(1, 7, 2), run(1, 0, 3), {1, 1}, 0},
        {"a standing man's turn on the spot, three facings round",
         standing,
         standing,
         stand(1, 6),
         stand(1, 1),
         {1, 1},
         0},
        {"the next picture", pictures::intro_panel(1), pictures::intro_panel(2), 0, 0, {1, 1}, 0},
    };
    for (const Case& c : cases) {
        Target target;
        Renderer renderer(target.surface);
        const FrameOutput from = figure_frame(c.from_picture, c.from, c.scale, c.angle);
        renderer.render(from);
        const std::size_t size = settle(renderer, from);
        renderer.render(figure_frame(c.to_picture, c.to, c.scale, c.angle));
        EXPECT_EQ(renderer.cache().size(), size) << c.what << " was painted ahead";

        Target fresh;
        Renderer direct(fresh.surface);
        direct.render(figure_frame(c.to_picture, c.to, c.scale, c.angle));
        EXPECT_EQ(target.pixels(), fresh.pixels()) << c.what;
    }
}

// A small picture that comes during play or plays on where it stands (a shadow cast by a man at his mark, a figure
// between two painted sizes) is drawn from its upright texture on the frames it comes and steps on, and then from its
// own placed texture, painted in the background as it is painted at once on a room's first frame.
TEST(Renderer, ASmallPictureThatPlaysOnInPlaceIsPlacedInTheBackground) {
    const Picture& figure = pictures::figura(Shirt::own, Anim::standing);
    FrameOutput ground = figure_frame(figure, 0);
    ground.draw.commands.pop_back();
    for (const auto& [scale, angle] : {std::pair{Vec2{1, 1}, 315.0}, std::pair{Vec2{1.3, 1.3}, 0.0}}) {
        Target target;
        Renderer renderer(target.surface);
        // The room's first frame places nothing; the next places the frame it then steps on.
        renderer.render(ground);
        renderer.render(figure_frame(figure, 0, scale, angle));
        const std::vector<Uint32> came = target.pixels();
        Target first;
        Renderer placed_at_once(first.surface);
        placed_at_once.render(figure_frame(figure, 0, scale, angle));
        EXPECT_NE(came, first.pixels()) << "angle " << angle << ": the frame it came on was drawn directly";
        renderer.render(figure_frame(figure, 1, scale, angle));
        const std::vector<Uint32> direct = target.pixels();
        settle(renderer, figure_frame(figure, 1, scale, angle));

        Target fresh;
        Renderer placed(fresh.surface);
        placed.render(figure_frame(figure, 1, scale, angle));
        EXPECT_EQ(target.pixels(), fresh.pixels()) << "angle " << angle;
        EXPECT_NE(direct, fresh.pixels()) << "angle " << angle << ": the frame it stepped on was drawn directly";
    }
}

}  // namespace
}  // namespace hfc

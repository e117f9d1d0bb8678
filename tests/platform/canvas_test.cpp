// The canvas blends spans eight, four and one pixel at a time; every way must give what one pixel's blend gives. A
// sprite knows the block of it that covers fully, which the renderer puts down without clearing beneath.
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/sprite.h"

namespace hfc {
namespace {

std::uint32_t times(std::uint32_t x, std::uint32_t k) { return (x * k + 128 + ((x * k + 128) >> 8)) >> 8; }

// Premultiplied s, each channel scaled by m, over d: one channel at a time, the slow way.
std::uint32_t reference(std::uint32_t s, std::uint32_t d, const Modulation& m) {
    const std::uint32_t k[4] = {m.b, m.g, m.r, m.a};
    std::uint32_t src[4], out = 0;
    for (int c = 0; c < 4; ++c) src[c] = times((s >> (8 * c)) & 0xff, k[c]);
    for (int c = 0; c < 4; ++c) out |= (src[c] + times((d >> (8 * c)) & 0xff, 255 - src[3])) << (8 * c);
    return out;
}

std::uint32_t premultiplied(std::mt19937& random) {
    const std::uint32_t a = std::uniform_int_distribution<std::uint32_t>(0, 4)(random) == 0
                                ? 0
                                : std::uniform_int_distribution<std::uint32_t>(0, 255)(random);
    auto channel = [&] { return times(std::uniform_int_distribution<std::uint32_t>(0, 255)(random), a); };
    return (a << 24) | (channel() << 16) | (channel() << 8) | channel();
}

TEST(Canvas, SpansOfEveryLengthBlendAsOnePixelDoes) {
    std::mt19937 random(7);
    for (const Modulation& m : {Modulation{}, Modulation::of(0xffffff, 26), Modulation::of(0x3080c0, 200)})
        for (int width = 1; width <= 40; ++width) {
            Raster r;
            r.width = width;
            r.height = 3;
            // Some rows wholly opaque or wholly clear, so that the spans' quick ways are taken too.
            for (int i = 0; i < width * 3; ++i) {
                const int row = i / width;
                r.pixels.push_back(row == 0                ? 0xff000000u | (random() & 0xffffff)
                                   : row == 1 && width < 9 ? 0
                                                           : premultiplied(random));
            }
            const std::vector<std::uint32_t> sprite_pixels = r.pixels;
            const Sprite sprite{std::move(r)};
            std::vector<std::uint32_t> before(48 * 3);
            for (std::uint32_t& p : before) p = 0xff000000u | (random() & 0xffffff);
            std::vector<std::uint32_t> after = before;
            Canvas canvas(after.data(), 48, 3, 48);
            canvas.blit(sprite, 5, 0, m);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 48; ++x) {
                    const std::uint32_t d = before[y * 48 + x];
                    const bool inside = x >= 5 && x < 5 + width;
                    const std::uint32_t want = inside ? reference(sprite_pixels[y * width + x - 5], d, m) : d;
                    ASSERT_EQ(after[y * 48 + x], want) << "width " << width << " at " << x << "," << y;
                }
        }
}

Sprite filled(int width, int height, const std::function<std::uint32_t(int, int)>& pixel) {
    Raster r;
    r.width = width;
    r.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) r.pixels.push_back(pixel(x, y));
    return Sprite{std::move(r)};
}

// Bands stacked keep their pixels where they were painted: the rows, runs and one raster are those of the whole.
TEST(Sprite, BandsStackedAreThePictureWhole) {
    const auto pixel = [](int x, int y) {
        return (x + y) % 5 == 0 ? 0u : (x * 7 + y) % 3 == 0 ? 0xff102030u : 0x80101010u;
    };
    const Sprite whole = filled(23, 17, pixel);
    std::vector<Sprite> bands;
    for (const std::pair<int, int>& band : {std::pair{0, 5}, std::pair{5, 1}, std::pair{6, 11}}) {
        const int first = band.first;
        bands.push_back(filled(23, band.second, [&](int x, int y) { return pixel(x, first + y); }));
    }
    const Sprite stacked = Sprite::stack(std::move(bands));
    ASSERT_EQ(stacked.height(), whole.height());
    const Raster joined = stacked.raster();
    ASSERT_EQ(joined.pixels.size(), whole.pixel_count());
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            ASSERT_EQ(stacked.row(y)[x], whole.row(y)[x]) << x << "," << y;
            ASSERT_EQ(joined.pixels[static_cast<std::size_t>(y * whole.width() + x)], whole.row(y)[x]) << x << "," << y;
        }
        ASSERT_EQ(stacked.runs_end(y) - stacked.runs_begin(y), whole.runs_end(y) - whole.runs_begin(y)) << y;
    }
}

TEST(Sprite, FindsABlockThatCoversFully) {
    struct Case {
        const char* name;
        Sprite sprite;
        PixelRect solid;  // what it must find, or at least as much as, where more than one block would do
    };
    const std::uint32_t full = 0xff336699u, part = 0x40102030u;
    std::vector<Case> cases;
    cases.push_back({"all opaque", filled(40, 30, [&](int, int) { return full; }), {0, 0, 40, 30}});
    cases.push_back({"cut by its edges, as a backdrop at a scale",
                     filled(40, 30, [&](int x, int y) { return x == 39 || y == 29 ? part : full; }),
                     {0, 0, 39, 29}});
    cases.push_back({"a clear hole",
                     filled(40, 30, [&](int x, int y) { return x >= 10 && x < 14 && y >= 5 && y < 9 ? 0u : full; }),
                     {0, 9, 40, 30}});  // or [14, 40) from the top down
    cases.push_back({"nothing opaque", filled(40, 30, [&](int, int) { return part; }), {}});
    std::vector<Sprite> bands;
    bands.push_back(filled(40, 10, [&](int x, int) { return x == 0 ? part : full; }));
    bands.push_back(filled(40, 10, [&](int x, int) { return x == 0 ? part : full; }));
    cases.push_back({"painted in bands", Sprite::stack(std::move(bands)), {1, 0, 40, 20}});
    for (const Case& c : cases) {
        const PixelRect found = c.sprite.solid();
        for (int y = found.y0; y < found.y1; ++y)
            for (int x = found.x0; x < found.x1; ++x) ASSERT_EQ(c.sprite.row(y)[x] >> 24, 255u) << c.name;
        if (std::string(c.name) == "a clear hole")
            EXPECT_GE(found.area(), c.solid.area() * 9 / 10) << c.name;
        else
            EXPECT_EQ(found, c.solid) << c.name;
    }
}

}  // namespace
}  // namespace hfc

// Pictures are painted straight into the raster they are kept in; one too big for Cairo comes out empty, as Cairo
// leaves it, rather than as pixels never painted. Texts are set with figures that read as figures.
#include "art/paint/raster.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <string>
#include <utility>

#include "art/paint/fonts.h"
#include "art/paint/paint_context.h"

namespace hfc {
namespace {

void paint_red(PaintContext& p, int) {
    cairo_set_source_rgb(p.cr, 1, 0, 0);
    cairo_paint(p.cr);
}

TEST(Raster, APictureIsItsPaintedPixelsOrNothing) {
    const Picture small{"test_red", {3, 2}, {1, 1}, 1, paint_red, {}, {}};
    const Raster r = paint_picture(small, 0, 2);
    ASSERT_EQ(r.width, 6);
    ASSERT_EQ(r.height, 4);
    EXPECT_DOUBLE_EQ(r.offset_x, -2);
    for (std::uint32_t p : r.pixels) EXPECT_EQ(p, 0xffff0000u);

    const Picture huge{"test_huge", {40'000, 2}, {0, 0}, 1, paint_red, {}, {}};
    const Raster none = paint_picture(huge, 0, 1);
    EXPECT_EQ(none.width, 0);
    EXPECT_TRUE(none.pixels.empty());
}

// The first and last rows of a text's raster that hold ink.
std::pair<int, int> inked_rows(const std::string& s, Font font) {
    TextStyle style;
    style.font = font_id(font);
    style.size = 40;
    const Raster r = paint_text({s, style, {0, 0}}, 2);
    int top = r.height, bottom = -1;
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x)
            if ((r.pixels[static_cast<std::size_t>(y * r.width + x)] >> 24) > 0x80) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return {top, bottom};
}

TEST(Raster, EveryFaceSetsItsFiguresAsTallAsItsCapitals) {
    // Old-style figures stand at the height of a small letter: a 1 reads as I, a 0 as o. Lining ones reach the
    // capitals' height (the chalk's a little above it) and stand on the line.
    for (Font f : {Font::panel, Font::story, Font::button, Font::sentence, Font::chalk}) {
        SCOPED_TRACE(font_description(font_id(f)));
        const auto [h_top, h_bottom] = inked_rows("H", f);
        for (const char* figures : {"0", "1", "20000"}) {
            const auto [top, bottom] = inked_rows(figures, f);
            EXPECT_LE(top, h_top + 4) << figures;
            EXPECT_NEAR(bottom, h_bottom, 4) << figures;
        }
    }
}

}  // namespace
}  // namespace hfc

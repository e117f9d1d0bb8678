// Pictures are painted straight into the raster they are kept in; one too big for Cairo comes out empty, as Cairo
// leaves it, rather than as pixels never painted.
#include "art/raster.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include "art/paint_context.h"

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

}  // namespace
}  // namespace hfc

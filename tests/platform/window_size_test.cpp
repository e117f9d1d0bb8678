// The window's opening size: 1280 x 720 on displays up to 1920 wide, two thirds of a wider one, and always inside
// the usable area, 16:9.
#include "platform/window_size.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace hfc {
namespace {

TEST(WindowSize, FollowsTheDisplayAndFitsItsUsableArea) {
    struct Case {
        int display_width;
        WindowSize usable;
        WindowSize expected;
    };
    const Case cases[] = {
        {1920, {1920, 1040}, {1280, 720}},  // full HD with a panel
        {1366, {1366, 728}, {1280, 720}},   // a small laptop: still fits
        {1280, {1280, 680}, {1088, 612}},   // too short: 90% of the usable height
        {1024, {1024, 768}, {972, 547}},    // too narrow: 95% of the usable width
        {2560, {2560, 1400}, {1706, 960}},  {3840, {3840, 2120}, {2560, 1440}},
        {3840, {3740, 2160}, {2560, 1440}},  // a dock at the side takes nothing from the share of the display
        {5120, {5120, 1400}, {2240, 1260}},  // ultrawide: two thirds would be 1920 high
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.display_width << " usable " << c.usable.w << "x" << c.usable.h);
        const WindowSize got = opening_window_size(c.display_width, c.usable);
        EXPECT_EQ(got, c.expected) << got.w << "x" << got.h;
        EXPECT_LE(got.w, c.usable.w);
        EXPECT_LE(got.h, c.usable.h);
        EXPECT_LE(std::abs(got.w * 9 - got.h * 16), 16);  // 16:9 within a pixel
    }
}

}  // namespace
}  // namespace hfc

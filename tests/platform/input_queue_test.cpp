// No tap is lost: events that arrive within one frame are spread over consecutive frames, at their own positions.
#include "platform/input_queue.h"

#include <gtest/gtest.h>

#include "platform/view_mapping.h"

namespace hfc {
namespace {

using Kind = PointerEvent::Kind;

// A touch changes at most once a frame, so three events on touch 0 take three calls of next().
TEST(InputQueue, PressAndReleaseInOneFrameReachConsecutiveFrames) {
    InputQueue q;
    q.push({Kind::press, 0, {10, 20}});
    q.push({Kind::release, 0, {30, 40}});
    q.push({Kind::press, 0, {50, 60}});
    // Declarators are initialised left to right, so a to d are successive frames.
    const Input a = q.next(), b = q.next(), c = q.next(), d = q.next();
    EXPECT_TRUE(a.touches[0].pressed && a.touches[0].down);
    EXPECT_EQ(a.touches[0].pos, (Vec2{10, 20}));
    EXPECT_TRUE(b.touches[0].released && !b.touches[0].down);
    EXPECT_EQ(b.touches[0].pos, (Vec2{30, 40}));
    EXPECT_TRUE(c.touches[0].pressed);
    EXPECT_EQ(c.touches[0].pos, (Vec2{50, 60}));
    // Nothing is queued by now: the second press still holds the touch down, but its pressed flag
    // lasted one frame.
    EXPECT_TRUE(d.touches[0].down && !d.touches[0].pressed && !d.touches[0].released);
}

TEST(InputQueue, APressIsSeenWhereItWentDownThoughThePointerMovedOn) {
    InputQueue q;
    q.push({Kind::press, 0, {10, 20}});
    // This position shows in neither frame: the first keeps the press's {10, 20}, the second has
    // the release's {30, 40}.
    q.push({Kind::move, 0, {15, 25}});
    q.push({Kind::release, 0, {30, 40}});
    const Input a = q.next(), b = q.next();
    EXPECT_TRUE(a.touches[0].pressed);
    EXPECT_EQ(a.touches[0].pos, (Vec2{10, 20}));
    EXPECT_TRUE(b.touches[0].released);
    EXPECT_EQ(b.touches[0].pos, (Vec2{30, 40}));
}

TEST(InputQueue, TwoTouchesChangeInTheSameFrame) {
    InputQueue q;
    q.push({Kind::press, 0, {1, 1}});
    // A different touch need not wait for the next frame.
    q.push({Kind::press, 1, {2, 2}});
    const Input a = q.next();
    EXPECT_TRUE(a.touches[0].pressed);
    EXPECT_TRUE(a.touches[1].pressed);
}

TEST(InputQueue, LosingTheFocusReleasesWhatIsHeldWhereItIs) {
    InputQueue q;
    q.push({Kind::press, 1, {5, 6}});
    q.push({Kind::move, 1, {7, 8}});
    // No frame has been taken yet, so the release must follow the queued press and take the last
    // moved position, not {5, 6}.
    q.release_all();
    const Input a = q.next(), b = q.next();
    EXPECT_TRUE(a.touches[1].pressed);
    EXPECT_TRUE(b.touches[1].released);
    EXPECT_EQ(b.touches[1].pos, (Vec2{7, 8}));
    EXPECT_FALSE(q.pending());
}

TEST(ViewMapping, ScalesUniformlyAndCentres) {
    // The smaller ratio wins: 562/562 = 1 against 2000/1000 = 2, leaving 1000 across, half on each
    // side.
    const ViewMapping wide = ViewMapping::fit({1000, 562}, {2000, 562});
    EXPECT_DOUBLE_EQ(wide.scale, 1);
    EXPECT_DOUBLE_EQ(wide.offset.x, 500);
    // Here width limits: 800/1000 = 0.8, so the height is 449.6 and the offset 75.2.
    const ViewMapping tall = ViewMapping::fit({1000, 562}, {800, 600});
    EXPECT_DOUBLE_EQ(tall.scale, 0.8);
    EXPECT_NEAR(tall.offset.y, (600 - 562 * 0.8) / 2, 1e-9);
    EXPECT_NEAR(tall.to_view(tall.to_output({123, 456})).x, 123, 1e-9);
}

}  // namespace
}  // namespace hfc

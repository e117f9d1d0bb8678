// Tests of the jointed figure: the frame counts the scenes play, pictures and shapes inside their bounds, the feet
// at the origin, and the contacts the scenes need (the keeper's line, his dives, the wall's jump, the slide).
#include "art/footballer/figure.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

namespace hfc {
namespace {

// Every animation, in the order of Anim.
std::array<Anim, kAnimCount> all_anims() {
    std::array<Anim, kAnimCount> all{};
    for (int i = 0; i < kAnimCount; ++i) all[i] = static_cast<Anim>(i);
    return all;
}

std::string name(Anim a, int frame = -1, int sector = -1) {
    std::string s = "anim " + std::to_string(static_cast<int>(a));
    if (frame >= 0) s += " frame " + std::to_string(frame);
    if (sector >= 0) s += " sector " + std::to_string(sector);
    return s;
}

// A ball of the contact radius 5 at (x, y) of the picture.
Shape ball_at(double x, double y) { return Shape{{Circle{{x, y}, 5}}}; }

TEST(FigureFrames, HoldTheFramesTheScenesPlay) {
    struct Need {
        Anim anim;
        int more_than;  // the highest frame a scene shows or counts to
        const char* why;
    };
    const Need needs[] = {
        {Anim::kicking, 13, "the attacking run ends its kick on reaching frame 13"},
        {Anim::kicking, 3 + 6, "opponents start at 3 and stop 6 frames before the end"},
        {Anim::heading, 3 + 1, "a wing-cross header starts at 3 and stops one frame before the end"},
        {Anim::sliding, 15, "the slide ends on reaching frame 15"},
        {Anim::wall, 8, "the wall's jump runs from frame 8"},
        {Anim::keeper_ready, 1, "the front keeper starts still on frame 1"},
        {Anim::keeper_guard, 8, "frames 0 to 6 stand, the jump runs from frame 8"},
        {Anim::keeper_dive_low, 4, "the low dive starts on frame 4"},
        {Anim::keeper_dive_medium, 4, "the medium dive starts on frame 4"},
        {Anim::keeper_dive_high, 6, "the high dive starts on frame 6"},
        {Anim::keeper_jump, 5, "the jump starts on frame 5"},
        {Anim::keeper_corner_dive, 39, "the header scene's keeper stops on frame 39"},
    };
    for (const Need& n : needs) EXPECT_GT(frame_count(n.anim), n.more_than) << n.why;
    EXPECT_EQ(frame_count(Anim::standing), 1);
}

TEST(FigureFrames, FrameNumbersWrapAround) {
    for (Anim a : {Anim::running, Anim::keeper_dive_low}) {
        const int n = frame_count(a);
        const Box wrapped = bounds(figure_shape(a, n + 2, 6)), plain = bounds(figure_shape(a, 2, 6));
        const Box before = bounds(figure_shape(a, -1, 6)), last = bounds(figure_shape(a, n - 1, 6));
        EXPECT_EQ(wrapped.min, plain.min) << name(a);
        EXPECT_EQ(wrapped.max, plain.max) << name(a);
        EXPECT_EQ(before.min, last.min) << name(a);
    }
}

TEST(FigureSectors, FollowTheHeadingLimits) {
    const std::pair<double, int> cases[] = {{0, 0},   {23, 0},  {23.5, 1},  {69, 1},    {90, 2},  {115, 2}, {116, 3},
                                            {161, 3}, {180, 4}, {207, 4},   {230, 5},   {253, 5}, {270, 6}, {299, 6},
                                            {300, 7}, {337, 7}, {337.5, 0}, {359.9, 0}, {-90, 6}, {450, 2}};
    for (auto [heading, sector] : cases) EXPECT_EQ(facing_sector(heading), sector) << heading;
}

// Paints every frame of every animation in every heading and finds the pixels that fall outside its bounds; also
// checks the shape against the same bounds and that there is a shape at all.
TEST(FigurePictures, StayInsideTheirBoundsAndHaveAShape) {
    constexpr double kScale = 2;  // pixels per unit, so that half a unit shows
    constexpr int kMargin = 6;    // units around the bounds
    for (Anim a : all_anims()) {
        const Box b = figure_bounds(a);
        ASSERT_LT(b.min.x, b.max.x) << name(a);
        const int w = static_cast<int>((b.max.x - b.min.x + 2 * kMargin) * kScale);
        const int h = static_cast<int>((b.max.y - b.min.y + 2 * kMargin) * kScale);
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        for (int f = 0; f < frame_count(a); ++f)
            for (int s = 0; s < kSectors; ++s) {
                const Shape shape = figure_shape(a, f, s);
                ASSERT_FALSE(shape.empty()) << name(a, f, s);
                const Box sb = bounds(shape);
                EXPECT_TRUE(sb.min.x >= b.min.x && sb.min.y >= b.min.y && sb.max.x <= b.max.x && sb.max.y <= b.max.y)
                    << name(a, f, s);

                cairo_t* cr = cairo_create(surface);
                cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
                cairo_paint(cr);
                cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
                cairo_scale(cr, kScale, kScale);
                cairo_translate(cr, kMargin - b.min.x, kMargin - b.min.y);
                Kit kit = make_kit(f % 2 ? Shirt::opponent : Shirt::own_keeper, f * 8 + s);
                kit.hair_style = (f + s) % 6;
                paint_figure(cr, a, f, s, kit);
                cairo_destroy(cr);
                cairo_surface_flush(surface);

                const unsigned char* data = cairo_image_surface_get_data(surface);
                const int stride = cairo_image_surface_get_stride(surface);
                const int x0 = static_cast<int>(kMargin * kScale) - 1, y0 = x0;
                const int x1 = w - x0, y1 = h - y0;
                int outside = 0, inside = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const unsigned alpha = data[y * stride + x * 4 + 3];  // native-endian ARGB
                        if (alpha < 24) continue;
                        ++(x < x0 || x >= x1 || y < y0 || y >= y1 ? outside : inside);
                    }
                EXPECT_EQ(outside, 0) << name(a, f, s);
                EXPECT_GT(inside, 200) << name(a, f, s);
            }
        cairo_surface_destroy(surface);
    }
}

TEST(FigurePictures, FeetStandOnTheOrigin) {
    // Upright stances stand about 54 tall over the origin in every heading. Keepers add the ground in front of
    // their boots as the last part of the shape; the boots themselves stand on the origin.
    const std::pair<Anim, int> upright[] = {
        {Anim::standing, 0}, {Anim::wall, 0}, {Anim::keeper_ready, 1}, {Anim::keeper_guard, 0}, {Anim::keeper_hold, 0}};
    for (auto [a, f] : upright)
        for (int s = 0; s < kSectors; ++s) {
            Shape shape = figure_shape(a, f, s);
            if (a != Anim::standing && a != Anim::wall) shape.parts.pop_back();
            const Box b = bounds(shape);
            EXPECT_NEAR(b.max.y, 2, 4) << name(a, f, s);
            EXPECT_NEAR(b.min.y, -54, 5) << name(a, f, s);
            EXPECT_TRUE(b.min.x < -4 && b.max.x > 4) << name(a, f, s);
            EXPECT_TRUE(contains(shape, {0, -27})) << "his middle stands over his feet, " << name(a, f, s);
        }
    // A runner seen from the side touches the ground in every frame, or is just off it.
    for (int f = 0; f < frame_count(Anim::running); ++f) {
        const Box b = bounds(figure_shape(Anim::running, f, 0));
        EXPECT_GT(b.max.y, -3) << f;
        EXPECT_LT(b.max.y, 3) << f;
        EXPECT_LT(std::abs(b.min.x + b.max.x) / 2, 8) << "he runs over the origin, frame " << f;
    }
}

// In front of the goal a ball runs the keeper test 13 units in front of his feet, drawn `h` above that point. A
// keeper walks to within 15 of where the ball will cross and does not dive for it closer than 20.
TEST(FigureContacts, KeeperStopsWhatComesAtHisLine) {
    const Shape ready = figure_shape(Anim::keeper_ready, 1, 6);
    for (double h : {0.0, 10.0, 20.0, 35.0, 50.0})
        for (double g : {-15.0, 0.0, 15.0}) EXPECT_TRUE(overlaps(ready, ball_at(g, 13 - h))) << g << " at " << h;
    EXPECT_FALSE(overlaps(ready, ball_at(0, 13 - 75))) << "a ball over his head";
    EXPECT_FALSE(overlaps(ready, ball_at(40, 13))) << "a ball wide of him";

    struct Dive {
        Anim anim;
        int frame;   // where the dive stands when the ball arrives
        double way;  // +1 when the plain picture dives to the screen's right
        double low, high;
        double near, far;  // the gaps it must cover, from where the dive starts
    };
    const Dive dives[] = {{Anim::keeper_dive_low, 11, 1, 0, 20, 25, 60},
                          {Anim::keeper_dive_medium, 10, 1, 30, 40, 25, 70},
                          {Anim::keeper_dive_high, 13, -1, 60, 70, 30, 80},
                          {Anim::keeper_jump, 11, -1, 60, 75, 0, 15}};
    for (const Dive& d : dives) {
        const Shape s = figure_shape(d.anim, d.frame, 6);
        for (double h = d.low; h <= d.high; h += 5)
            for (double g = d.near; g <= d.far; g += 5)
                EXPECT_TRUE(overlaps(s, ball_at(d.way * g, 13 - h)))
                    << name(d.anim, d.frame) << ": " << g << " at " << h;
        EXPECT_FALSE(overlaps(s, ball_at(-d.way * 60, 13 - d.low))) << name(d.anim, d.frame) << " reaches behind him";
    }
}

TEST(FigureContacts, WallJumpsHigherAndSlideReachesOnlyOnceDown) {
    // A wall player meets the ball drawn over his body; at the top of his jump he reaches well above his head.
    const Box standing = bounds(figure_shape(Anim::wall, 0, 6)), top = bounds(figure_shape(Anim::wall, 13, 6));
    EXPECT_LT(top.min.y, standing.min.y - 8);
    EXPECT_NEAR(bounds(figure_shape(Anim::wall, frame_count(Anim::wall) - 1, 6)).max.y, standing.max.y, 1)
        << "he lands where he stood";
    for (double up : {5.0, 25.0, 50.0}) EXPECT_TRUE(overlaps(figure_shape(Anim::wall, 0, 6), ball_at(0, 5 - up)));

    // Sliding to the right, his boot reaches a ball at his feet 24 ahead while he is down, not in the run-up.
    const Shape ball = ball_at(24, -4);
    EXPECT_FALSE(overlaps(figure_shape(Anim::sliding, 0, 0), ball));
    for (int f = 6; f <= 11; ++f) EXPECT_TRUE(overlaps(figure_shape(Anim::sliding, f, 0), ball)) << f;
}

TEST(FigureKits, SidesWearTheirColoursAndSeedsMakeTheMan) {
    EXPECT_EQ(make_kit(Shirt::own, 7).shirt, 0x1f64aau);
    EXPECT_EQ(make_kit(Shirt::opponent, 7).shirt, 0x981d1du);
    const Colour own_keeper = make_kit(Shirt::own_keeper, 7).shirt,
                 their_keeper = make_kit(Shirt::opponent_keeper, 7).shirt;
    EXPECT_NE(own_keeper, their_keeper);
    for (Colour c : {own_keeper, their_keeper}) EXPECT_TRUE(c != 0x1f64aa && c != 0x981d1d);

    const Kit a = make_kit(Shirt::own, 12), b = make_kit(Shirt::own, 12);
    EXPECT_TRUE(a.skin == b.skin && a.hair == b.hair && a.hair_style == b.hair_style && a.number == b.number);
    std::set<Colour> skins;
    std::set<int> styles;
    for (std::uint32_t seed = 0; seed < 60; ++seed) {
        skins.insert(make_kit(Shirt::opponent, seed).skin);
        styles.insert(make_kit(Shirt::opponent, seed).hair_style);
    }
    EXPECT_GE(skins.size(), 5u);
    EXPECT_EQ(styles.size(), 6u);
}

// The ball and the glove fill their circle and nothing beyond it; the glove's shape stays inside it too.
TEST(FigureBallAndGlove, StayInsideTheirRadius) {
    for (double radius : {5.0, 40.0}) {
        const int size = static_cast<int>(radius * 2 * 2 + 20);
        for (int which = 0; which < 2; ++which) {
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
            cairo_t* cr = cairo_create(surface);
            cairo_scale(cr, 2, 2);
            cairo_translate(cr, size / 4.0, size / 4.0);
            if (which == 0)
                paint_ball(cr, radius, 123, 40);
            else
                paint_glove(cr, radius);
            cairo_destroy(cr);
            cairo_surface_flush(surface);
            const unsigned char* data = cairo_image_surface_get_data(surface);
            const int stride = cairo_image_surface_get_stride(surface);
            int outside = 0, inside = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    if (data[y * stride + x * 4 + 3] < 24) continue;
                    const double d = std::hypot((x + 0.5) / 2 - size / 4.0, (y + 0.5) / 2 - size / 4.0);
                    ++(d > radius + 0.75 ? outside : inside);
                }
            cairo_surface_destroy(surface);
            EXPECT_EQ(outside, 0) << (which ? "glove " : "ball ") << radius;
            EXPECT_GT(inside, radius * radius * 2) << (which ? "glove " : "ball ") << radius;
        }
        const Box g = bounds(glove_shape(radius));
        EXPECT_TRUE(g.min.x >= -radius && g.min.y >= -radius && g.max.x <= radius && g.max.y <= radius);
    }
}

}  // namespace
}  // namespace hfc

// The direct painter paints what Cairo's own strokes and fills would, in the same place under the context's matrix,
// into a group's surface as into the surface itself, and nowhere outside the clip, however it lies.
#include "art/paint/direct_paint.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hfc {
namespace {

constexpr int kSide = 80;
constexpr DirectColour kOrange{0.95, 0.55, 0.1, 0.9};

struct Image {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
    ~Image() { cairo_surface_destroy(surface); }
    std::uint32_t at(int x, int y) const {
        cairo_surface_flush(surface);
        const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }
};

// Paints on a fresh image under a matrix that scales by 2.5 and moves by (6, 4), as a picture's painter would be.
template <class Fn>
void paint(const Image& image, Fn fn) {
    cairo_t* cr = cairo_create(image.surface);
    cairo_translate(cr, 6, 4);
    cairo_scale(cr, 2.5, 2.5);
    fn(cr);
    cairo_destroy(cr);
}

struct Difference {
    double mean = 0;  // per channel, in levels of 255
    double coverage_ratio = 1;
};

Difference compare(const Image& a, const Image& b) {
    double sum = 0, alpha_a = 0, alpha_b = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const std::uint32_t p = a.at(x, y), q = b.at(x, y);
            for (int shift = 0; shift < 32; shift += 8)
                sum += std::abs(static_cast<int>((p >> shift) & 0xff) - static_cast<int>((q >> shift) & 0xff));
            alpha_a += p >> 24;
            alpha_b += q >> 24;
        }
    return {sum / (kSide * kSide * 4), alpha_b > 0 ? alpha_a / alpha_b : 0};
}

void cairo_colour(cairo_t* cr) { cairo_set_source_rgba(cr, kOrange.r, kOrange.g, kOrange.b, kOrange.a); }

// Cairo's own stroke of the line from a to b.
std::function<void(cairo_t*)> cairo_line(Vec2 a, Vec2 b, double width, cairo_line_cap_t cap) {
    return [=](cairo_t* cr) {
        cairo_set_line_cap(cr, cap);
        cairo_set_line_width(cr, width);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        cairo_colour(cr);
        cairo_stroke(cr);
    };
}

struct Case {
    std::string name;
    std::function<void(DirectPaint&)> direct;
    std::function<void(cairo_t*)> cairo;
};

TEST(DirectPaint, PaintsWhatCairosStrokesAndFillsPaint) {
    const std::vector<Vec2> pentagon{{10, 6}, {22, 10}, {20, 22}, {8, 24}, {4, 14}};
    const std::vector<Case> cases{
        {"a slanted round-ended stroke",
         [](DirectPaint& d) {
             d.capsule({5, 5}, {24, 20}, 3, kOrange);
         },
         cairo_line({5, 5}, {24, 20}, 6, CAIRO_LINE_CAP_ROUND)},
        {"a disc",
         [](DirectPaint& d) {
             d.capsule({14, 14}, {14, 14}, 7.3, kOrange);
         },
         [](cairo_t* cr) {
             cairo_arc(cr, 14, 14, 7.3, 0, 2 * kPi);
             cairo_colour(cr);
             cairo_fill(cr);
         }},
        {"a stroke thinner than a pixel",
         [](DirectPaint& d) {
             d.capsule({3, 20}, {26, 8}, 0.12, kOrange);
         },
         cairo_line({3, 20}, {26, 8}, 0.24, CAIRO_LINE_CAP_ROUND)},
        {"a square-cut stroke",
         [](DirectPaint& d) {
             d.bar({6, 22}, {22, 9}, 2.2, kOrange);
         },
         cairo_line({6, 22}, {22, 9}, 4.4, CAIRO_LINE_CAP_BUTT)},
        {"an ellipse",
         [](DirectPaint& d) {
             d.ellipse({15, 13}, 9, 5.5, kOrange);
         },
         [](cairo_t* cr) {
             cairo_save(cr);
             cairo_translate(cr, 15, 13);
             cairo_scale(cr, 9, 5.5);
             cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
             cairo_restore(cr);
             cairo_colour(cr);
             cairo_fill(cr);
         }},
        {"a grown polygon", [&pentagon](DirectPaint& d) { d.hull(pentagon, 1.5, kOrange); },
         [&pentagon](cairo_t* cr) {
             // One layer, as the direct painter paints it: a fill and a stroke apart would overlap at the edge.
             cairo_push_group(cr);
             cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
             cairo_set_line_width(cr, 3);
             cairo_move_to(cr, pentagon[0].x, pentagon[0].y);
             for (const Vec2& p : pentagon) cairo_line_to(cr, p.x, p.y);
             cairo_close_path(cr);
             cairo_set_source_rgb(cr, 1, 1, 1);
             cairo_fill_preserve(cr);
             cairo_stroke(cr);
             cairo_pattern_t* shape = cairo_pop_group(cr);
             cairo_colour(cr);
             cairo_mask(cr, shape);
             cairo_pattern_destroy(shape);
         }},
    };
    for (const Case& c : cases) {
        Image direct, reference;
        paint(direct, [&c](cairo_t* cr) {
            DirectPaint d(cr);
            c.direct(d);
        });
        paint(reference, c.cairo);
        const Difference diff = compare(direct, reference);
        EXPECT_LT(diff.mean, 0.3) << c.name;
        EXPECT_NEAR(diff.coverage_ratio, 1, 0.03) << c.name;
    }
}

TEST(DirectPaint, BlendsOverWhatIsThereAndKeepsToTheClipAndTheGroup) {
    // Half-opaque white over opaque red is pink, premultiplied or not.
    Image image;
    paint(image, [](cairo_t* cr) {
        cairo_set_source_rgb(cr, 1, 0, 0);
        cairo_paint(cr);
        DirectPaint(cr).capsule({12, 12}, {12, 12}, 6, {1, 1, 1, 0.5});
    });
    EXPECT_EQ(image.at(36, 34), 0xffff8080u);  // the disc's centre: (6 + 12 * 2.5, 4 + 12 * 2.5)

    // Clipped to the left half, nothing lands on the right.
    Image clipped;
    paint(clipped, [](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, 10, 40);
        cairo_clip(cr);
        DirectPaint(cr).capsule({4, 14}, {28, 14}, 4, kOrange);
    });
    EXPECT_NE(clipped.at(20, 39), 0u);
    for (int y = 0; y < kSide; ++y)
        for (int x = 6 + 25; x < kSide; ++x) ASSERT_EQ(clipped.at(x, y), 0u) << x << "," << y;

    // Painted inside a group, which has a surface of its own moved to where the group is, it lands where it would
    // have on the surface itself.
    Image plain, grouped;
    paint(plain, [](cairo_t* cr) { DirectPaint(cr).capsule({8, 20}, {20, 9}, 2.5, kOrange); });
    paint(grouped, [](cairo_t* cr) {
        cairo_rectangle(cr, 4, 4, 24, 24);
        cairo_clip(cr);
        cairo_push_group(cr);
        DirectPaint(cr).capsule({8, 20}, {20, 9}, 2.5, kOrange);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    });
    EXPECT_LT(compare(plain, grouped).mean, 0.01);

    // Under a turned clip, or one that cuts pixels, it keeps to the clip as Cairo does.
    for (double turn : {0.0, 0.4}) {
        Image direct, reference;
        const auto clip = [turn](cairo_t* cr) {
            cairo_rotate(cr, turn);
            cairo_rectangle(cr, 6.3, 2.2, 14.1, 13.7);
            cairo_clip(cr);
        };
        paint(direct, [&](cairo_t* cr) {
            clip(cr);
            DirectPaint(cr).capsule({2, 8}, {26, 12}, 5, kOrange);
        });
        paint(reference, [&](cairo_t* cr) {
            clip(cr);
            cairo_line({2, 8}, {26, 12}, 10, CAIRO_LINE_CAP_ROUND)(cr);
        });
        EXPECT_LT(compare(direct, reference).mean, 0.3) << "turned " << turn;
    }
}

}  // namespace
}  // namespace hfc

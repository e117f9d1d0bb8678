// The painting vocabulary: what every picture of the game is made from.
#include "art/paint/kit.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>

#include "art/paint/direct_paint.h"
#include "art/paint/font_face.h"
#include "art/paint/fonts.h"

namespace hfc::kit {

namespace {

// Builds pictures on a Cairo context out of small steps: path builders such as rounded, oval and
// star_path lay down a path, ink and fade set the source, and fill or stroke then uses the path
// up. The order therefore matters, since a source must be set before the Cairo call that paints
// with it. Overloads taking a packed colour convert it and hand on to those taking an Rgb. Larger
// pieces such as plate, crowd and night_stadium are put together from these, painted from back to
// front. Source, line width and line cap stay changed on the context unless a function saves and
// restores it.
void add_stop(cairo_pattern_t* g, double at, Rgb c, double alpha) {
    cairo_pattern_add_color_stop_rgba(g, at, c.r, c.g, c.b, alpha);
}

}  // namespace

void ink(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void ink(cairo_t* cr, Colour c, double alpha, double light) { ink(cr, lit(hex(c), light), alpha); }

// cairo_fill clears the path, so a shape that is to be filled and then outlined needs
// cairo_fill_preserve instead, as in plate.
void fill(cairo_t* cr, Rgb c, double alpha) {
    ink(cr, c, alpha);
    cairo_fill(cr);
}

void fill(cairo_t* cr, Colour c, double alpha, double light) { fill(cr, lit(hex(c), light), alpha); }

// The width counts in user units under the matrix in force at this call, not the one the path was
// built under.
void stroke(cairo_t* cr, Rgb c, double width, double alpha) {
    ink(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void stroke(cairo_t* cr, Colour c, double width, double alpha, double light) {
    stroke(cr, lit(hex(c), light), width, alpha);
}

void rounded(cairo_t* cr, double x, double y, double w, double h, double r) {
    // No corner may take more than half the shorter side, or the arcs would run into each other: a
    // 40 by 10 box with r = 8 gets 5. A negative radius or side comes to 0, since cairo_arc
    // refuses a negative radius.
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    // Without a fresh sub-path a line would run from the last current point to the first arc. The
    // straight sides need no calls of their own, as cairo_arc joins its start to the point before.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kTau / 4, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kTau / 4);
    cairo_arc(cr, x + r, y + h - r, r, kTau / 4, kTau / 2);
    cairo_arc(cr, x + r, y + r, r, kTau / 2, 3 * kTau / 4);
    cairo_close_path(cr);
}

void oval(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A scale of 0 cannot be inverted and would put the context into an error state, in which
    // later drawing does nothing; the tiny floor keeps a flat oval harmless.
    cairo_scale(cr, std::max(rx, 1e-6), std::max(ry, 1e-6));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, from, to);
    // The path is not part of the saved state, so it outlives the restore; only the stretched
    // matrix goes, which leaves a later stroke with a line of even width.
    cairo_restore(cr);
}

void star_path(cairo_t* cr, double cx, double cy, double r, double inner) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, starting straight up, outer and inner by turns. With r =
        // 10 and inner = 0.4, corner 0 lies at (cx, cy - 10) and corner 1 on a circle of radius 4.
        const double a = -kTau / 4 + i * kTau / 10, rr = i % 2 ? r * inner : r;
        const double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void fade(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    add_stop(g, 0, top, 1);
    add_stop(g, 1, bottom, 1);
    cairo_set_source(cr, g);
    // The context keeps its own reference, so the gradient lives on as the source for the caller's
    // next fill or paint.
    cairo_pattern_destroy(g);
}

void fade(cairo_t* cr, double y0, double y1, Colour top, Colour bottom, double light_top, double light_bottom) {
    fade(cr, y0, y1, lit(hex(top), light_top), lit(hex(bottom), light_bottom));
}

void fill_gradient(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const Stop& s : stops) add_stop(g, s.at, hex(s.c), s.alpha);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Draws the gradient into a small image with a quarter of the output's pixels each way and
// stretches that back smoothly, so the gradient is worked out for about one pixel in sixteen. This
// suits slow changes of colour; a hard step between stops would come out blurred over several
// pixels.
void paint_soft(cairo_t* cr, cairo_pattern_t* gradient, double x, double y, double w, double h) {
    // Output pixels to a pixel of the gradient's own.
    constexpr double kCoarse = 4;
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_clip_extents(cr, &left, &top, &right, &bottom);
    left = std::max(left, x), top = std::max(top, y), right = std::min(right, x + w), bottom = std::min(bottom, y + h);
    // An empty clip reports its extents as zeros and ends here too, before an image without any
    // size is asked for.
    if (right <= left || bottom <= top) return;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // The lengths of the matrix's columns are the output pixels per unit along each axis, even
    // when it turns. At 2 pixels a unit, sx is 0.5 and 100 units take 50 coarse pixels besides the
    // margins.
    const double sx = std::hypot(m.xx, m.yx) / kCoarse, sy = std::hypot(m.xy, m.yy) / kCoarse;
    // The coarse pixels lie on a grid fixed in user space, whatever part of it is painted, so that a picture painted
    // in bands comes out as it does whole; a pixel's margin all round, so that stretching reads no edge.
    const double i0 = std::floor(left * sx) - 1, j0 = std::floor(top * sy) - 1;
    const double i1 = std::ceil(right * sx) + 1, j1 = std::ceil(bottom * sy) + 1;
    cairo_matrix_t to_coarse;
    // Cairo applies the scale added next before this shift, so a point x lands at x * sx - i0.
    // With sx = 0.5 and left = 10, i0 is 4 and the left edge falls at 1, just inside the margin.
    cairo_matrix_init_translate(&to_coarse, -i0, -j0);
    cairo_matrix_scale(&to_coarse, sx, sy);
    cairo_surface_t* coarse =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(i1 - i0), static_cast<int>(j1 - j0));
    cairo_t* cc = cairo_create(coarse);
    cairo_set_matrix(cc, &to_coarse);
    cairo_set_source(cc, gradient);
    cairo_paint(cc);
    cairo_destroy(cc);
    cairo_pattern_t* stretched = cairo_pattern_create_for_surface(coarse);
    // A pattern's matrix leads from user space to the pattern's pixels, the same way the image was
    // painted, so it goes in without being inverted.
    cairo_pattern_set_matrix(stretched, &to_coarse);
    cairo_pattern_set_filter(stretched, CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(stretched, CAIRO_EXTEND_PAD);
    // The caller's path is kept, as a paint would keep it.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    cairo_set_source(cr, stretched);
    cairo_fill(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    cairo_pattern_destroy(stretched);
    cairo_surface_destroy(coarse);
}

void paint_soft(cairo_t* cr, cairo_pattern_t* gradient) {
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_clip_extents(cr, &left, &top, &right, &bottom);
    paint_soft(cr, gradient, left, top, right - left, bottom - top);
}

// Lets `paint` draw on an unturned image, w by h units, and lays the image down through the
// context's own matrix, turned or slanted as that may be. The callback has a context of its own,
// so its settings do not reach `cr`, and what it draws beyond w by h is cut off.
void paint_upright(cairo_t* cr, double w, double h, const std::function<void(cairo_t*)>& paint) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // The larger of the two axes' scales, so that neither direction is painted with fewer pixels
    // than it is shown at.
    const double scale = std::max(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy));
    const int pw = std::max(1, static_cast<int>(std::ceil(w * scale)));
    const int ph = std::max(1, static_cast<int>(std::ceil(h * scale)));
    cairo_surface_t* upright = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    cairo_t* uc = cairo_create(upright);
    cairo_scale(uc, scale, scale);
    // Only what can show, on whole pixels and with a margin for the resampling: a picture painted in bands paints
    // each band alone.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    x0 = std::floor(x0 * scale) - 2, y0 = std::floor(y0 * scale) - 2;
    x1 = std::ceil(x1 * scale) + 2, y1 = std::ceil(y1 * scale) + 2;
    cairo_rectangle(uc, x0 / scale, y0 / scale, (x1 - x0) / scale, (y1 - y0) / scale);
    cairo_clip(uc);
    paint(uc);
    cairo_destroy(uc);
    cairo_save(cr);
    // The image holds `scale` pixels to the unit, so this brings it back to size: 150 pixels at a
    // scale of 1.5 cover 100 units.
    cairo_scale(cr, 1 / scale, 1 / scale);
    cairo_set_source_surface(cr, upright, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    // The rectangle joins any path the context already holds, and the fill uses up both, so this
    // is to be called with no path pending.
    cairo_rectangle(cr, 0, 0, pw, ph);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(upright);
}

void glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha, bool sharp) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    add_stop(g, 0, c, alpha);
    // The same colour at no opacity, so only the strength falls off. The last stop carries on
    // beyond the radius, which is why the sharp branch can paint the whole clip and leave the rest
    // as it was.
    add_stop(g, 1, c, 0);
    if (sharp) {
        cairo_set_source(cr, g);
        cairo_paint(cr);
    } else {
        // Nothing shows beyond the radius; painting the whole picture would cost a gradient for every one of its
        // pixels.
        paint_soft(cr, g, cx - radius, cy - radius, 2 * radius, 2 * radius);
    }
    cairo_pattern_destroy(g);
}

void glow(cairo_t* cr, double cx, double cy, double radius, Colour c, double alpha, bool sharp) {
    glow(cr, cx, cy, radius, hex(c), alpha, sharp);
}

void plate(cairo_t* cr, double x, double y, double w, double h, Colour c, double r, double lip, double light) {
    // Three faint layers make a soft shadow: where all overlap it is 1 - 0.91 * 0.91 * 0.91, about
    // 0.25 opaque, and the outermost ring has 0.09 alone.
    for (double spread : {6.0, 4.0, 2.0}) {
        rounded(cr, x - spread, y - spread + 4, w + 2 * spread, h + 2 * spread + lip, r + spread);
        fill(cr, 0x000000, 0.09);
    }
    // A darker copy, `lip` lower than the face. The face painted next hides all but a strip along
    // the bottom, which reads as thickness.
    rounded(cr, x, y + lip, w, h, r);
    fill(cr, c, 1, 0.55 * light);
    rounded(cr, x, y, w, h, r);
    fade(cr, y, y + h, c, c, 1.14 * light, 0.9 * light);
    // Keeps the path for the pale outline that follows.
    cairo_fill_preserve(cr);
    stroke(cr, 0xffffff, 1, 0.22);
}

// A banner with swallow-tailed ends, centred on (cx, cy), under a heading.
void heading_banner(cairo_t* cr, double cx, double cy, double w, double h) {
    for (int side : {-1, 1}) {
        // `side` mirrors the tail. With w = 200 and h = 40 the right one runs from cx + 88 to cx +
        // 122, notched at cx + 110; the plate reaches cx + 100, so it must be painted afterwards
        // to hide the inner end.
        const double inner = cx + side * w * 0.44, outer = cx + side * (w * 0.5 + h * 0.55);
        cairo_move_to(cr, inner, cy - h * 0.32);
        cairo_line_to(cr, outer, cy - h * 0.32);
        cairo_line_to(cr, outer - side * h * 0.3, cy + h * 0.12);
        cairo_line_to(cr, outer, cy + h * 0.56);
        cairo_line_to(cr, inner, cy + h * 0.56);
        cairo_close_path(cr);
        fill(cr, kClubBlue, 1, 0.55);
    }
    plate(cr, cx - w / 2, cy - h / 2, w, h, kPanel, 10, 4, 1.2);
    rounded(cr, cx - w / 2 + 6, cy - h / 2 + 6, w - 12, h - 12, 6);
    stroke(cr, kGold, 1.6, 0.85);
}

void pill(cairo_t* cr, double x, double y, double w, double h, Colour cap) {
    rounded(cr, x + 1, y + 3, w, h, h / 2);
    fill(cr, 0x000000, 0.25);
    rounded(cr, x, y, w, h, h / 2);
    fade(cr, y, y + h, 0xffffff, kPaper, 1, 0.92);
    cairo_fill(cr);
    // A disc set 3 units inside the round left end: a pill 30 high has one of radius 12 centred at
    // x + 15.
    oval(cr, x + h / 2, y + h / 2, h / 2 - 3, h / 2 - 3);
    fill(cr, cap);
}

namespace {

// One seated fan of a crowd: where he sits off his place, and what he wears.
struct Fan {
    // `jitter` is in user units, `lift` is a share of the step, and `light` dims the shirt but not
    // the head.
    double jitter = 0, lift = 0, light = 1;
    // Indices into kShirts and kSkins, so the ranges picked in crowd have to follow the lengths of
    // those tables.
    int shirt = 0, skin = 0;
};

// A crowd repeats a block of this many fans across and rows down (an even count, so that the rows' stagger repeats
// too); fans further off are copies of those in it.
constexpr int kBlockFans = 24;
constexpr int kBlockRows = 8;

DirectColour direct(Colour c, double light) {
    const Rgb r = lit(hex(c), light);
    return {r.r, r.g, r.b};
}

void paint_fan(DirectPaint& paint, const Fan& f, double x, double y, double step, double light) {
    static constexpr Colour kShirts[] = {kClubBlue, kClubBlue, 0x2a7fd4, 0xffffff, kGold, kSteel, kOpponentRed};
    static constexpr Colour kSkins[] = {0xf6d2b0, 0xe8b48a, 0xc98c5e, 0x9c6540, 0x6d4429};
    const double px = x + f.jitter, lift = f.lift * step;
    paint.ellipse({px, y + step * 0.9 - lift}, step * 0.46, step * 0.5, direct(kShirts[f.shirt], light * f.light));
    paint.ellipse({px, y + step * 0.25 - lift}, step * 0.26, step * 0.28, direct(kSkins[f.skin], light));
}

}  // namespace

void crowd(cairo_t* cr, double x0, double y0, double x1, double y1, double step, double light, unsigned seed) {
    // The same seed gives the same block, provided the draws below keep their order: another draw
    // in between would change the fans after it.
    std::mt19937 dice(seed);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(dice); };
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(dice); };
    std::array<Fan, kBlockFans * kBlockRows> block;
    for (Fan& f : block) {
        f.jitter = uniform(-1, 1);
        f.lift = uniform(0, 0.25);
        f.shirt = pick(7);
        f.light = uniform(0.6, 1);
        f.skin = pick(5);
    }
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    fill(cr, kPanel, 1, 0.7);

    // Thousands of small fills cost a backdrop most of its painting, so one block is painted at the output's pixels
    // and repeated over the inside. Repeating it needs a whole number of pixels across and down the block, so the seats
    // are spaced to that (less than a pixel over the block's width).
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // Copies of one block fit only a matrix that neither turns, slants nor mirrors. Under any
    // other the block's size stays 0 and the fans are painted one by one.
    const bool upright = m.xy == 0 && m.yx == 0 && m.xx > 0 && m.yy > 0;
    const int block_w = upright ? std::max(1, static_cast<int>(std::lround(kBlockFans * step * m.xx))) : 0;
    const int block_h = upright ? std::max(1, static_cast<int>(std::lround(kBlockRows * step * m.yy))) : 0;
    // With a step of 8 and 1.3 pixels a unit the block would be 249.6 pixels wide; it becomes 250,
    // and the seats stand 250 / 31.2, about 8.013 units, apart.
    const double across = upright ? block_w / (kBlockFans * m.xx) : step;
    const double down = upright ? block_h / (kBlockRows * m.yy) : step;
    const auto fan = [&](int col, int row) -> const Fan& {
        // The remainder of a negative number is negative or zero in C++, so the second step brings
        // column -1 to 23 instead of an index before the array.
        const int c = (col % kBlockFans + kBlockFans) % kBlockFans, r = (row % kBlockRows + kBlockRows) % kBlockRows;
        return block[r * kBlockFans + c];
    };
    // Odd rows stand half a seat to the right. For row -1 the test gives 1 as well, matching row
    // 7, which it copies.
    const auto seat_x = [&](int col, int row) { return x0 + (col + (row & 1) * 0.5) * across; };
    int rows = 0;
    while (y0 + rows * down < y1) ++rows;

    // The inside: pixels that no fan beyond the crowd's edges reaches (the row above's shirts, the row below's heads,
    // the seats past either end), whole pixels so that the block and the edges meet without a seam.
    const auto dx = [&](double x) { return m.x0 + x * m.xx; };
    const auto dy = [&](double y) { return m.y0 + y * m.yy; };
    const double in_x0 = std::ceil(dx(x0 + 1.5)), in_x1 = std::floor(dx(x1 - step * 0.5 - 1.5));
    // The block has a row above the crowd's first, whose shirts hang about 0.4 of a step below y0,
    // so the inside starts at 0.45. The row after the last would raise its heads 0.28 of a step,
    // hence the 0.3 at the bottom.
    const double in_y0 = std::ceil(dy(y0 + step * 0.45)),
                 in_y1 = std::floor(dy(std::min(y1, y0 + rows * down - step * 0.3)));
    const bool tiled = upright && in_x1 > in_x0 && in_y1 > in_y0;
    // A picture painted in bands paints each band alone: fans that fall outside it are skipped.
    double clip_x0 = 0, clip_y0 = 0, clip_x1 = 0, clip_y1 = 0;
    cairo_clip_extents(cr, &clip_x0, &clip_y0, &clip_x1, &clip_y1);
    // The edges, fan by fan, then the inside from the block over them.
    {
        // The painter must end with this scope: if it works on a layer, its destructor puts the
        // layer down, and that has to come before the block is laid over the inside.
        DirectPaint paint(cr);
        for (int row = 0; row < rows; ++row) {
            const double y = y0 + row * down;
            for (int col = 0; seat_x(col, row) < x1; ++col) {
                const double x = seat_x(col, row), reach = step * 0.46 + 1;
                // A fan wholly within the inside comes with the block. One that straddles its
                // border is painted here in full, and the block then covers the part within with
                // the same fan.
                if (tiled && dx(x - reach) >= in_x0 && dx(x + reach) <= in_x1 && dy(y - step * 0.3) >= in_y0 &&
                    dy(y + step * 1.4) <= in_y1)
                    continue;
                if (x + reach < clip_x0 || x - reach > clip_x1 || y + step * 1.4 < clip_y0 || y - step * 0.3 > clip_y1)
                    continue;
                paint_fan(paint, fan(col, row), x, y, step, light);
            }
        }
    }
    if (tiled && dy(clip_y1) > in_y0 && dy(clip_y0) < in_y1) {
        cairo_surface_t* tile =
            cairo_surface_create_similar_image(cairo_get_target(cr), CAIRO_FORMAT_ARGB32, block_w, block_h);
        cairo_t* tc = cairo_create(tile);
        // The tile's corner stands on a whole pixel and the fraction left over goes into the shift
        // below, so that its seats fall exactly where the edge's do. If dx(x0) is 10.3, left is 10
        // and the shift 0.3.
        const double left = std::floor(dx(x0)), top = std::floor(dy(y0));
        cairo_translate(tc, dx(x0) - left, dy(y0) - top);
        cairo_scale(tc, m.xx, m.yy);
        cairo_translate(tc, -x0, -y0);
        ink(tc, kPanel, 1, 0.7);
        // An opaque ground, so that the tile replaces what the edge fans left inside instead of
        // painting their soft rims twice.
        cairo_paint(tc);
        // Every fan that reaches into the block, in the order of the rows, the block's own wrapped round.
        DirectPaint block_paint(tc);
        for (int row = -1; row <= kBlockRows; ++row)
            for (int col = -2; col <= kBlockFans + 1; ++col)
                paint_fan(block_paint, fan(col, row), seat_x(col, row), y0 + row * down, step, light);
        cairo_destroy(tc);
        cairo_save(cr);
        // In device pixels the tile goes down one to one, without resampling, and repeats every
        // block_w by block_h pixels from (left, top).
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, in_x0, in_y0, in_x1 - in_x0, in_y1 - in_y0);
        cairo_clip(cr);
        cairo_set_source_surface(cr, tile, left, top);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(tile);
    }
}

// The coordinates are fixed for a picture 1000 units wide and 562 high, and each layer covers part
// of the one before.
void night_stadium(cairo_t* cr, unsigned seed) {
    fade(cr, 0, 330, kNavy, 0x1d4478);
    cairo_paint(cr);
    crowd(cr, 0, 196, 1000, 330, 8, 0.5, seed);
    cairo_move_to(cr, 0, 150);
    cairo_curve_to(cr, 300, 196, 700, 196, 1000, 150);
    cairo_line_to(cr, 1000, 200);
    cairo_curve_to(cr, 700, 216, 300, 216, 0, 200);
    fill(cr, kNavy);
    cairo_rectangle(cr, 0, 326, 1000, 16);
    fill(cr, kSteel);
    // Stripes 70 wide at the far edge and 190 at the near one give the pitch its depth. Stripe 5
    // has its left side upright at x = 500, and the others lean away from there; starting at -8
    // fills the far corner.
    for (int i = -8; i < 18; ++i) {
        cairo_move_to(cr, i * 70 + 150, 342);
        cairo_line_to(cr, i * 70 + 220, 342);
        cairo_line_to(cr, i * 190 - 260, 562);
        cairo_line_to(cr, i * 190 - 450, 562);
        fill(cr, (i % 2 + 2) % 2 ? kGrassDark : kGrass, 1, 0.72);
    }
    oval(cr, 500, 450, 260, 58);
    cairo_move_to(cr, 500, 342);
    cairo_line_to(cr, 500, 562);
    stroke(cr, 0xffffff, 2.5, 0.35);
    for (double x : {300.0, 700.0}) {
        cairo_move_to(cr, x, 120);
        cairo_line_to(cr, x, 190);
        stroke(cr, kNavy, 5);
        glow(cr, x, 112, 230, 0xcfe6ff, 0.3);
        // Two rows of five lamps gathered into one path for a single fill: lamp 7 is column 2 of
        // row 1, at (x, 116).
        for (int i = 0; i < 10; ++i) oval(cr, x - 20 + (i % 5) * 10, 106 + (i / 5) * 10, 3.6, 3.6);
        fill(cr, 0xffffff);
    }
}

void text(cairo_t* cr, std::string_view s, int font, double size, double x, double y, Colour c, Align align,
          bool shadow, double max_width) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    const std::string str(s);
    pango_layout_set_text(layout, str.c_str(), static_cast<int>(str.size()));
    PangoRectangle logical;
    // Text does not shrink exactly in step with its size, so it is measured again after each cut,
    // which aims 2 per cent under the limit: 300 wide against 200 takes size 30 to 19.6. After ten
    // tries the last layout is used as it is. A max_width of 0 or less sets no limit.
    for (int tries = 0; tries < 10; ++tries) {
        set_face(layout, font, size);
        pango_cairo_update_layout(cr, layout);
        pango_layout_get_extents(layout, nullptr, &logical);
        const double w = logical.width / double(PANGO_SCALE);
        if (max_width <= 0 || w <= max_width) break;
        size *= max_width / w * 0.98;
    }
    const double w = logical.width / double(PANGO_SCALE), h = logical.height / double(PANGO_SCALE);
    // The logical box may not begin at the layout's origin, so its offset is taken off before
    // aligning. Centred on x = 100, a text 80 wide starts at 60; y is the middle of the box's
    // height.
    double left = x - logical.x / double(PANGO_SCALE);
    if (align == Align::centre) left -= w / 2;
    if (align == Align::right) left -= w;
    const double top = y - h / 2;
    if (shadow) {
        cairo_move_to(cr, left + 1, top + 2);
        ink(cr, 0x000000);
        pango_cairo_show_layout(cr, layout);
    }
    cairo_move_to(cr, left, top);
    ink(cr, c);
    pango_cairo_show_layout(cr, layout);
    // The moves above leave a current point, from which the caller's next line or arc would be
    // joined on. A path begun before the call is dropped as well.
    cairo_new_path(cr);
    g_object_unref(layout);
}

void icon_gear(cairo_t* cr, double cx, double cy, double size, Colour c) {
    const double r = size * 0.42, teeth = 8;
    cairo_new_path(cr);
    // Sixteen arcs of 22.5 degrees, tooth and gap by turns; Cairo links the end of one to the
    // start of the next, and those links are the teeth's flanks.
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = kTau * i / (teeth * 2), a1 = kTau * (i + 1) / (teeth * 2);
        const double rr = i % 2 ? r * 0.78 : r;
        cairo_arc(cr, cx, cy, rr, a0, a1);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r * 0.34, kTau, 0);
    ink(cr, c);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    // Back to Cairo's default, or later shapes that overlap within one path would show holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void icon_save(cairo_t* cr, double cx, double cy, double size, Colour c) {
    const double s = size * 0.8, x = cx - s / 2, y = cy - s / 2;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + s * 0.78, y);
    cairo_line_to(cr, x + s, y + s * 0.22);
    cairo_line_to(cr, x + s, y + s);
    cairo_line_to(cr, x, y + s);
    cairo_close_path(cr);
    fill(cr, c);
    cairo_rectangle(cr, x + s * 0.2, y + s * 0.08, s * 0.5, s * 0.28);
    fill(cr, kSteel);
    // In the icon's own colour again, so that it looks like a slot cut through the steel piece.
    cairo_rectangle(cr, x + s * 0.52, y + s * 0.12, s * 0.12, s * 0.2);
    fill(cr, c);
    rounded(cr, x + s * 0.16, y + s * 0.52, s * 0.68, s * 0.4, s * 0.05);
    fill(cr, kSteel);
}

void icon_back(cairo_t* cr, double cx, double cy, double size, Colour c) {
    cairo_move_to(cr, cx + size * 0.12, cy - size * 0.32);
    cairo_line_to(cr, cx - size * 0.2, cy);
    cairo_line_to(cr, cx + size * 0.12, cy + size * 0.32);
    // Cap and join stay set on the context after the stroke.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    stroke(cr, c, size * 0.14);
}

void icon_speaker(cairo_t* cr, double cx, double cy, double size, Colour c, bool on) {
    const double s = size;
    cairo_move_to(cr, cx - s * 0.38, cy - s * 0.12);
    cairo_line_to(cr, cx - s * 0.2, cy - s * 0.12);
    cairo_line_to(cr, cx + s * 0.02, cy - s * 0.32);
    cairo_line_to(cr, cx + s * 0.02, cy + s * 0.32);
    cairo_line_to(cr, cx - s * 0.2, cy + s * 0.12);
    cairo_line_to(cr, cx - s * 0.38, cy + s * 0.12);
    cairo_close_path(cr);
    fill(cr, c);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (on) {
        // Two waves, each reaching 0.9 radians, about 52 degrees, above and below the level.
        for (double r : {0.16, 0.28}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + s * 0.06, cy, s * r, -0.9, 0.9);
            stroke(cr, c, s * 0.07);
        }
    } else {
        // Muted, the waves give way to a cross in a fixed red, whatever `c` is.
        cairo_move_to(cr, cx + s * 0.14, cy - s * 0.14);
        cairo_line_to(cr, cx + s * 0.38, cy + s * 0.14);
        cairo_move_to(cr, cx + s * 0.38, cy - s * 0.14);
        cairo_line_to(cr, cx + s * 0.14, cy + s * 0.14);
        stroke(cr, 0xd23a3a, s * 0.08);
    }
}

namespace {

// A flag's field of `field` in the rectangle (x, y, w, h) with rounded corners, and `marks` painted on it, clipped
// to it.
template <typename Marks>
void flag(cairo_t* cr, double x, double y, double w, double h, Colour field, Marks marks) {
    // The clip must be set before the field and stay until `marks` has run, so `marks` has to
    // balance any save of its own with a restore.
    cairo_save(cr);
    rounded(cr, x, y, w, h, h * 0.12);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, h);
    fill(cr, field);
    marks();
    cairo_restore(cr);
}

}  // namespace

void flag_england(cairo_t* cr, double x, double y, double w, double h) {
    flag(cr, x, y, w, h, 0xffffff, [&] {
        // Both bars are a fifth of the height thick and share one path. They wind the same way, so
        // under the winding rule the crossing is filled too.
        cairo_rectangle(cr, x + w / 2 - h * 0.1, y, h * 0.2, h);
        cairo_rectangle(cr, x, y + h * 0.4, w, h * 0.2);
        fill(cr, 0xce1124);
    });
}

void flag_brazil(cairo_t* cr, double x, double y, double w, double h) {
    flag(cr, x, y, w, h, 0x009c3b, [&] {
        cairo_move_to(cr, x + w * 0.5, y + h * 0.1);
        cairo_line_to(cr, x + w * 0.92, y + h * 0.5);
        cairo_line_to(cr, x + w * 0.5, y + h * 0.9);
        cairo_line_to(cr, x + w * 0.08, y + h * 0.5);
        cairo_close_path(cr);
        fill(cr, 0xffdf00);
        oval(cr, x + w / 2, y + h / 2, h * 0.24, h * 0.24);
        fill(cr, 0x002776);
        // A second clip within the flag's holds the band to the disc. The oval is laid down again
        // because the fill used up the first.
        cairo_save(cr);
        oval(cr, x + w / 2, y + h / 2, h * 0.24, h * 0.24);
        cairo_clip(cr);
        cairo_new_sub_path(cr);
        // The arc's centre lies below the disc, so only its top shows: with h = 100 it peaks at
        // 42, while the disc runs from 26 to 74.
        cairo_arc(cr, x + w * 0.42, y + h * 0.98, h * 0.56, -1.75, -0.6);
        stroke(cr, 0xffffff, h * 0.06);
        cairo_restore(cr);
    });
}

void flag_spain(cairo_t* cr, double x, double y, double w, double h) {
    flag(cr, x, y, w, h, 0xaa151b, [&] {
        // The field shows above and below as bands of a quarter each: with h = 40 they are 10 high
        // and this one 20.
        cairo_rectangle(cr, x, y + h * 0.25, w, h * 0.5);
        fill(cr, 0xf1bf00);
        rounded(cr, x + w * 0.24, y + h * 0.36, w * 0.12, h * 0.28, w * 0.02);
        fill(cr, 0xaa151b, 0.85);
    });
}

}  // namespace hfc::kit

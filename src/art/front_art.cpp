// Painters of the front-end screens: the slots, the hub and the settings.
#include "art/front_art.h"

#include <cmath>

#include "art/figure.h"
#include "art/fonts.h"
#include "art/kit.h"
#include "art/paint_context.h"

namespace hfc::pictures {

namespace {

using namespace kit;

// The origin is half the size and also goes to box_shape, so picture and shape share one centre.
// Painters still draw from the top-left corner: a 460 x 90 slot has its origin at (230, 45), yet
// its plate starts at x = 8.
Picture centred_picture(std::string_view name, Vec2 size, int frames, PaintFn paint) {
    return Picture{name, size, size * 0.5, frames, paint, box_shape(size, size * 0.5), {}};
}

// A folded shirt: the slot's mark.
void shirt(cairo_t* cr, double cx, double cy, double s, Colour c) {
    // The outline runs from the left of the neck round the hem to the right; the closing curve
    // sags to make the neckline. All offsets are shares of s, so s = 40 gives a shirt 40 wide and
    // 33.6 high.
    cairo_move_to(cr, cx - s * 0.22, cy - s * 0.42);
    cairo_line_to(cr, cx - s * 0.5, cy - s * 0.28);
    cairo_line_to(cr, cx - s * 0.4, cy - s * 0.05);
    cairo_line_to(cr, cx - s * 0.3, cy - s * 0.1);
    cairo_line_to(cr, cx - s * 0.3, cy + s * 0.42);
    cairo_line_to(cr, cx + s * 0.3, cy + s * 0.42);
    cairo_line_to(cr, cx + s * 0.3, cy - s * 0.1);
    cairo_line_to(cr, cx + s * 0.4, cy - s * 0.05);
    cairo_line_to(cr, cx + s * 0.5, cy - s * 0.28);
    cairo_line_to(cr, cx + s * 0.22, cy - s * 0.42);
    cairo_curve_to(cr, cx + s * 0.1, cy - s * 0.3, cx - s * 0.1, cy - s * 0.3, cx - s * 0.22, cy - s * 0.42);
    cairo_close_path(cr);
    fill(cr, c);
}

void paint_slot(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    // Frame 1 lowers the top of the plate by 3 and takes 3 off its height, so the bottom edge
    // stays at 78 in both frames.
    const double drop = frame == 1 ? 3 : 0;
    plate(cr, 8, 8 + drop, 444, 70 - drop, kSteel, 16, frame == 1 ? 2 : 6, frame == 1 ? 0.85 : 1);
    oval(cr, 52, 43 + drop, 28, 28);
    fill(cr, kNavy, 0.85);
    // Blue stripes on the white shirt, clipped to its outline.
    cairo_save(cr);
    // ATOP paints only where something is already drawn. The group starts out empty, so the
    // stripes land on the shirt alone; straight on the plate they would show across it too.
    // Popping the group also brings back the former operator.
    cairo_push_group(cr);
    shirt(cr, 52, 44 + drop, 40, 0xffffff);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    // The stripes span the picture's whole height, so they need no drop: the shirt beneath them
    // decides what shows.
    for (double x : {38.0, 50.0, 62.0}) {
        cairo_rectangle(cr, x - 3, 0, 6, 90);
        fill(cr, kClubBlue);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

void paint_reset(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    // Only the disc and its arrow move down; the shadow stays at 35, so in frame 1 its offset
    // shrinks from 3 to 1.
    const double d = frame == 1 ? 2 : 0;
    oval(cr, 32, 35, 26, 26);
    fill(cr, 0x000000, 0.3);
    oval(cr, 32, 32 + d, 26, 26);
    fade(cr, 6, 58, 0xc8323a, kOpponentRed, frame == 1 ? 0.8 : 1.1, frame == 1 ? 0.7 : 0.9);
    cairo_fill(cr);
    oval(cr, 32, 32 + d, 26, 26);
    stroke(cr, 0xffffff, 1.2, 0.35);
    // A circular arrow: start over.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 32, 32 + d, 12, -0.6, 4.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, 0xffffff, 4);
    // The arrowhead sits where the arc starts, at angle -0.6: about (41.9, 25.2) when d is 0.
    // Change this angle together with the one in the arc.
    const double ax = 32 + 12 * std::cos(-0.6), ay = 32 + d + 12 * std::sin(-0.6);
    cairo_move_to(cr, ax + 7, ay - 3);
    cairo_line_to(cr, ax - 1, ay - 7);
    cairo_line_to(cr, ax - 1, ay + 2);
    cairo_close_path(cr);
    fill(cr, 0xffffff);
}

// The dressing-room corridor behind the slots: lockers under a lamp.
void paint_slots_backdrop(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    fade(cr, 0, 562, 0x13233d, kNavy);
    cairo_paint(cr);
    // Lockers are 80 wide at a step of 88, leaving gaps of 8. The first begins at -6 and the last
    // ends at 1042, so the row runs off both sides.
    for (int i = 0; i < 12; ++i) {
        const double x = -10 + i * 88;
        rounded(cr, x + 4, 60, 80, 400, 6);
        fade(cr, 60, 460, kSteel, kPanel, 0.8, 0.7);
        cairo_fill(cr);
        for (double y : {90.0, 104.0, 118.0}) {
            cairo_rectangle(cr, x + 24, y, 40, 5);
            fill(cr, kNavy, 0.6);
        }
        oval(cr, x + 70, 260, 3, 3);
        fill(cr, kGold, 0.7);
    }
    cairo_rectangle(cr, 0, 460, 1000, 102);
    fade(cr, 460, 562, 0x3a2a1c, 0x1c140e);
    cairo_fill(cr);
    for (int i = 0; i < 14; ++i) {
        cairo_rectangle(cr, 0, 470 + i * 7, 1000, 2);
        fill(cr, 0x000000, 0.12);
    }
    glow(cr, 500, 40, 520, 0xffe8b0, 0.22);
    cairo_rectangle(cr, 0, 0, 1000, 562);
    // Clear up to 200 from the centre, then darkening outwards. The corners lie about 574 away, so
    // they get roughly 0.47 black, not the full 0.55.
    cairo_pattern_t* vignette = cairo_pattern_create_radial(500, 281, 200, 500, 281, 640);
    cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0, 0.55);
    cairo_set_source(cr, vignette);
    cairo_fill(cr);
    // The context holds its own reference to the pattern; this releases ours.
    cairo_pattern_destroy(vignette);
}

// Three of the club's players on the centre spot, facing the player, with a ball at their feet.
void paint_hub_players(cairo_t* cr) {
    struct Standing {
        double x, y, scale;
        int sector;
        std::uint32_t seed;
    };
    // Painted in this order, so the larger middle player, standing lower, overlaps the two beside
    // him.
    static constexpr Standing kPlayers[] = {{395, 392, 2.9, 5, 3}, {605, 392, 2.9, 7, 11}, {500, 408, 3.1, 6, 6}};
    for (const Standing& s : kPlayers) {
        oval(cr, s.x, s.y, 16 * s.scale, 4 * s.scale);
        fill(cr, 0x000000, 0.28);
        cairo_save(cr);
        // Translate must come before scale: the other way round, x = 395 would become 1145, beyond
        // the right edge.
        cairo_translate(cr, s.x, s.y);
        cairo_scale(cr, s.scale, s.scale);
        paint_figure(cr, Anim::standing, 0, s.sector, make_kit(Shirt::own, s.seed));
        cairo_restore(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 548, 402);
    oval(cr, 0, 4, 14, 4);
    fill(cr, 0x000000, 0.3);
    paint_ball(cr, 14, 20);
    cairo_restore(cr);
}

void paint_hub_backdrop(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    night_stadium(cr, 7);
    cairo_rectangle(cr, 0, 0, 1000, 562);
    // The wash fades from 0.55 at the top to nothing at y = 197, then rises to 0.25 at the bottom.
    // The players come after it and are not dimmed.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 562);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.04, 0.09, 0.16, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 0.35, 0.04, 0.09, 0.16, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.04, 0.09, 0.16, 0.25);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    paint_hub_players(cr);
}

void paint_settings_backdrop(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    night_stadium(cr, 3);
    cairo_rectangle(cr, 0, 0, 1000, 562);
    ink(cr, kNavy, 0.55);
    cairo_fill(cr);
    plate(cr, 250, 70, 500, 170, kPanel, 18, 5);
    plate(cr, 250, 330, 500, 150, kPanel, 18, 5);
}

void paint_title_plate(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    // The radius is half the height, so the ends are full half circles. The shadow ends at 78 and
    // the plate at 72, leaving a strip of 6 visible.
    rounded(cr, 6, 10, 408, 68, 34);
    fill(cr, 0x000000, 0.35);
    rounded(cr, 4, 4, 412, 68, 34);
    fade(cr, 4, 72, 0x1b3560, kNavy);
    // Preserving the path lets the stroke below reuse it; a plain fill would clear it.
    cairo_fill_preserve(cr);
    stroke(cr, 0xffffff, 1.5, 0.25);
}

void paint_side_panel(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    rounded(cr, 4, 8, 220, 366, 16);
    fill(cr, 0x000000, 0.3);
    rounded(cr, 2, 2, 220, 366, 16);
    fade(cr, 2, 368, 0x17315a, kPanel, 1, 0.9);
    cairo_fill_preserve(cr);
    stroke(cr, 0xffffff, 1.2, 0.18);
}

}  // namespace

const Picture& slot_button() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The 2 frames match the painter's test for frame 1.
    static const Picture p = centred_picture("slot_button", {460, 90}, 2, paint_slot);
    return p;
}
const Picture& reset_button() {
    static const Picture p = centred_picture("reset_button", {64, 64}, 2, paint_reset);
    return p;
}
const Picture& slots_backdrop() {
    // Backdrops are placed by their top-left corner and carry no shape. The painter repeats 1000 x
    // 562 as literals, so change both together.
    static const Picture p{"slots_backdrop", {1000, 562}, {0, 0}, 1, paint_slots_backdrop, {}, {}};
    return p;
}
const Picture& hub_backdrop() {
    static const Picture p{"hub_backdrop", {1000, 562}, {0, 0}, 1, paint_hub_backdrop, {}, {}};
    return p;
}
const Picture& settings_backdrop() {
    static const Picture p{"settings_backdrop", {1000, 562}, {0, 0}, 1, paint_settings_backdrop, {}, {}};
    return p;
}
const Picture& hub_title_plate() {
    static const Picture p = centred_picture("hub_title_plate", {420, 84}, 1, paint_title_plate);
    return p;
}
const Picture& hub_side_panel() {
    static const Picture p{"hub_side_panel", {226, 376}, {0, 0}, 1, paint_side_panel, {}, {}};
    return p;
}

}  // namespace hfc::pictures

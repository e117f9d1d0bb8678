// Painters of the front-end screens: the slots, the hub and the settings.
#include "art/front/front_art.h"

#include <cmath>
#include <string>

#include "art/footballer/figure.h"
#include "art/paint/boxed_picture.h"
#include "art/paint/fonts.h"
#include "art/paint/kit.h"
#include "art/paint/paint_context.h"

namespace hfc::pictures {

namespace {

using namespace kit;

// A folded shirt: the slot's mark.
void shirt(cairo_t* cr, double cx, double cy, double s, Colour c) {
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
    const double drop = frame == 1 ? 3 : 0;
    plate(cr, 8, 8 + drop, 444, 70 - drop, kSteel, 16, frame == 1 ? 2 : 6, frame == 1 ? 0.85 : 1);
    oval(cr, 52, 43 + drop, 28, 28);
    fill(cr, kNavy, 0.85);
    // Blue stripes on the white shirt, clipped to its outline.
    cairo_save(cr);
    cairo_push_group(cr);
    shirt(cr, 52, 44 + drop, 40, 0xffffff);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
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
    const double ax = 32 + 12 * std::cos(-0.6), ay = 32 + d + 12 * std::sin(-0.6);
    cairo_move_to(cr, ax + 7, ay - 3);
    cairo_line_to(cr, ax - 1, ay - 7);
    cairo_line_to(cr, ax - 1, ay + 2);
    cairo_close_path(cr);
    fill(cr, 0xffffff);
}

// One locker door of the dressing room, `w` wide, from y 70 to 452: steel with a lit edge, vents, a number plate and a
// handle. Door `n` of twelve; two of them stand open.
void locker(cairo_t* cr, double x, double w, int n) {
    constexpr double kTop = 70, kBottom = 452;
    rounded(cr, x, kTop, w, kBottom - kTop, 5);
    fill(cr, 0x000000, 0.45);
    if (n == 1 || n == 10) {
        // Standing open: the shelf, a hanging shirt and the door's edge swung toward us.
        rounded(cr, x + 3, kTop + 3, w - 6, kBottom - kTop - 6, 4);
        fade(cr, kTop, kBottom, 0x0c1626, 0x04070d);
        cairo_fill(cr);
        cairo_rectangle(cr, x + 6, kTop + 60, w - 12, 5);
        fill(cr, kSteel, 1, 0.9);
        cairo_move_to(cr, x + w / 2, kTop + 66);
        cairo_line_to(cr, x + w / 2, kTop + 82);
        stroke(cr, 0xb8c2d0, 2);
        shirt(cr, x + w / 2, kTop + 122, 68, kClubBlue);
        cairo_rectangle(cr, x + w / 2 - 5, kTop + 96, 10, 54);
        fill(cr, 0xffffff, 0.85);
        rounded(cr, x + 10, kBottom - 70, w - 20, 60, 6);
        fade(cr, kBottom - 70, kBottom - 10, 0x2a2a2a, 0x111111);
        cairo_fill(cr);
        cairo_move_to(cr, x + 2, kTop);
        cairo_line_to(cr, x - 12, kTop - 8);
        cairo_line_to(cr, x - 12, kBottom + 6);
        cairo_line_to(cr, x + 2, kBottom);
        cairo_close_path(cr);
        fade(cr, kTop, kBottom, 0x3b5478, 0x15233a);
        cairo_fill(cr);
        return;
    }
    const double dx = x, dw = w;
    rounded(cr, dx, kTop, dw, kBottom - kTop, 5);
    fill_gradient(cr, dx, 0, dx + dw, 0, {{0, 0x38567f}, {0.12, 0x304d73}, {0.8, 0x1f3354}, {1, 0x142440}});
    // Top light falling down the door, and the lit rim of its left edge.
    rounded(cr, dx, kTop, dw, kBottom - kTop, 5);
    fill_gradient(cr, 0, kTop, 0, kBottom, {{0, 0xffffff, 0.1}, {0.6, 0xffffff, 0}, {1, 0x000000, 0.25}});
    cairo_rectangle(cr, dx + 1.5, kTop + 4, 1.5, kBottom - kTop - 8);
    fill(cr, 0xffffff, 0.16);
    // Vents, each a dark slot with a lit lower lip.
    for (int i = 0; i < 4; ++i) {
        const double y = kTop + 22 + i * 11;
        rounded(cr, dx + dw * 0.22, y, dw * 0.56, 5, 2.5);
        fill(cr, 0x050a14, 0.75);
        cairo_rectangle(cr, dx + dw * 0.22 + 2, y + 5, dw * 0.56 - 4, 1);
        fill(cr, 0xffffff, 0.12);
    }
    for (double y : {kTop + 330.0, kTop + 344.0}) {
        rounded(cr, dx + dw * 0.22, y, dw * 0.56, 5, 2.5);
        fill(cr, 0x050a14, 0.55);
    }
    // The brass number plate.
    rounded(cr, dx + dw / 2 - 13, kTop + 74, 26, 16, 3);
    fade(cr, kTop + 74, kTop + 90, 0xf3cf6a, 0xa8780f);
    cairo_fill(cr);
    text(cr, std::to_string(n + 1), static_cast<int>(Font::card), 11, dx + dw / 2, kTop + 82, 0x3a2806);
    // Handle: a dark slot and a steel lever.
    rounded(cr, dx + dw - 16, kTop + 176, 7, 34, 3.5);
    fill(cr, 0x050a14, 0.8);
    rounded(cr, dx + dw - 15, kTop + 180, 5, 22, 2.5);
    fade(cr, kTop + 180, kTop + 202, 0xdfe6ee, 0x7e8a98);
    cairo_fill(cr);
}

// The dressing-room behind the slots: a tiled wall, a row of steel lockers under a hanging lamp, a wooden bench and
// a tiled floor.
void paint_slots_backdrop(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    fade(cr, 0, 562, 0x1a2c48, kNavy);
    cairo_paint(cr);
    // Wall tiles above the lockers.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 34; ++col) {
            rounded(cr, col * 30 - (row % 2) * 15 + 1, row * 17 + 1, 28, 15, 2);
            fill(cr, 0x2a4266, 0.35 + 0.05 * ((row * 7 + col * 3) % 4));
        }
    cairo_rectangle(cr, 0, 64, 1000, 6);
    fill(cr, 0x050a14, 0.6);
    for (int i = 0; i < 12; ++i) locker(cr, -14 + i * 86, 82, i);
    // Shadow under the lockers, then the bench: two legs, a seat with its lit top and grain.
    cairo_rectangle(cr, 0, 452, 1000, 110);
    fade(cr, 452, 562, 0x2b2119, 0x120d09);
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
        cairo_move_to(cr, 500 + (i - 4) * 150, 452);
        cairo_line_to(cr, 500 + (i - 4) * 330, 562);
        stroke(cr, 0x000000, 1.5, 0.3);
    }
    for (double y : {478.0, 512.0, 552.0}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 1000, y);
        stroke(cr, 0x000000, 1.2, 0.25);
    }
    cairo_rectangle(cr, 0, 452, 1000, 22);
    fill_gradient(cr, 0, 452, 0, 474, {{0, 0x000000, 0.55}, {1, 0x000000, 0}});
    for (double x : {90.0, 910.0}) {
        cairo_rectangle(cr, x - 6, 500, 12, 44);
        fill(cr, 0x1a120c);
    }
    oval(cr, 500, 546, 470, 8);
    fill(cr, 0x000000, 0.35);
    rounded(cr, 40, 486, 920, 20, 4);
    fade(cr, 486, 506, 0x8a5a32, 0x4e3019);
    cairo_fill(cr);
    rounded(cr, 40, 486, 920, 5, 2.5);
    fill(cr, 0xe0b080, 0.35);
    for (int i = 0; i < 18; ++i) {
        cairo_move_to(cr, 60 + i * 51, 493 + (i % 3));
        cairo_curve_to(cr, 80 + i * 51, 490, 95 + i * 51, 498, 110 + i * 51, 494);
        stroke(cr, 0x2e1c0e, 0.8, 0.35);
    }
    // A folded towel and a ball on the bench.
    rounded(cr, 120, 474, 90, 14, 4);
    fade(cr, 474, 488, 0xffffff, 0xc9d2de);
    cairo_fill(cr);
    cairo_rectangle(cr, 120, 479, 90, 3);
    fill(cr, kClubBlue, 0.8);
    cairo_save(cr);
    cairo_translate(cr, 842, 472);
    paint_ball(cr, 15, 30);
    cairo_restore(cr);
    // The hanging lamp and its cone of warm light.
    cairo_move_to(cr, 500, 0);
    cairo_line_to(cr, 500, 22);
    stroke(cr, 0x050a14, 2);
    cairo_move_to(cr, 470, 38);
    cairo_curve_to(cr, 474, 22, 526, 22, 530, 38);
    cairo_close_path(cr);
    fade(cr, 22, 38, 0x3a4a62, 0x1a2538);
    cairo_fill(cr);
    oval(cr, 500, 38, 22, 4);
    fill(cr, 0xfff2c8);
    cairo_move_to(cr, 478, 40);
    cairo_line_to(cr, 522, 40);
    cairo_line_to(cr, 760, 562);
    cairo_line_to(cr, 240, 562);
    cairo_close_path(cr);
    fill_gradient(cr, 0, 40, 0, 562, {{0, 0xffedbf, 0.16}, {1, 0xffedbf, 0.02}});
    glow(cr, 500, 40, 300, 0xffe8b0, 0.28);
    cairo_pattern_t* vignette = cairo_pattern_create_radial(500, 281, 220, 500, 281, 660);
    cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0, 0.6);
    paint_soft(cr, vignette, 0, 0, 1000, 562);
    cairo_pattern_destroy(vignette);
}

// Three of the club's players on the centre spot, facing the player, with a ball at their feet.
void paint_hub_players(cairo_t* cr) {
    struct Standing {
        double x, y, scale;
        int sector;
        std::uint32_t seed;
    };
    static constexpr Standing kPlayers[] = {{395, 392, 2.9, 5, 3}, {605, 392, 2.9, 7, 11}, {500, 408, 3.1, 6, 6}};
    for (const Standing& s : kPlayers) {
        oval(cr, s.x, s.y, 16 * s.scale, 4 * s.scale);
        fill(cr, 0x000000, 0.28);
        cairo_save(cr);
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
    fill_gradient(cr, 0, 0, 0, 562, {{0, kNavy, 0.55}, {0.35, kNavy, 0}, {1, kNavy, 0.25}});
    paint_hub_players(cr);
}

// A settings panel: a raised plate with a sunken well framed in gold and a rivet at each corner.
void settings_panel(cairo_t* cr, double x, double y, double w, double h) {
    plate(cr, x, y, w, h, kPanel, 18, 5);
    rounded(cr, x + 12, y + 12, w - 24, h - 24, 12);
    fade(cr, y + 12, y + h - 12, 0x0a1628, 0x112442);
    cairo_fill_preserve(cr);
    stroke(cr, kGold, 1.4, 0.55);
    rounded(cr, x + 13, y + h - 16, w - 26, 3, 1.5);
    fill(cr, 0xffffff, 0.06);
    for (double cx : {x + 6.5, x + w - 6.5})
        for (double cy : {y + 6.5, y + h - 6.5}) {
            oval(cr, cx, cy, 2.6, 2.6);
            fill(cr, kGold, 0.8);
        }
}

// A globe of meridians and parallels: the language panel's mark.
void globe(cairo_t* cr, double cx, double cy, double r) {
    oval(cr, cx, cy, r, r);
    fade(cr, cy - r, cy + r, kClubBlue, 0x0f3a6e, 1.3, 0.9);
    cairo_fill(cr);
    for (double k : {0.35, 0.75}) {
        oval(cr, cx, cy, r * k, r);
        stroke(cr, 0xffffff, 1.3, 0.55);
    }
    for (double dy : {-0.5, 0.0, 0.5}) {
        const double half = r * std::sqrt(1 - dy * dy);
        cairo_move_to(cr, cx - half, cy + dy * r);
        cairo_line_to(cr, cx + half, cy + dy * r);
        stroke(cr, 0xffffff, 1.3, 0.55);
    }
    oval(cr, cx, cy, r, r);
    stroke(cr, kGold, 2, 0.9);
}

// Two beamed quavers in gold on a dark disc: the sound's mark beside the languages.
void note(cairo_t* cr, double cx, double cy, double r) {
    oval(cr, cx, cy, r, r);
    fade(cr, cy - r, cy + r, kSteel, kPanel, 1.2, 0.9);
    cairo_fill_preserve(cr);
    stroke(cr, kGold, 2, 0.9);
    for (double dx : {-0.42, 0.3}) {
        oval(cr, cx + dx * r, cy + r * 0.38, r * 0.2, r * 0.15);
        fill(cr, kGold);
        cairo_rectangle(cr, cx + dx * r + r * 0.14, cy - r * 0.5, r * 0.08, r * 0.88);
        fill(cr, kGold);
    }
    cairo_move_to(cr, cx - r * 0.28, cy - r * 0.5);
    cairo_line_to(cr, cx + r * 0.52, cy - r * 0.62);
    cairo_line_to(cr, cx + r * 0.52, cy - r * 0.44);
    cairo_line_to(cr, cx - r * 0.28, cy - r * 0.32);
    cairo_close_path(cr);
    fill(cr, kGold);
}

// A stopwatch: the speed panel's mark.
void stopwatch(cairo_t* cr, double cx, double cy, double r) {
    rounded(cr, cx - 4, cy - r - 8, 8, 7, 2);
    fill(cr, kGold, 0.9);
    oval(cr, cx, cy, r, r);
    fade(cr, cy - r, cy + r, 0xffffff, 0xc9d2de);
    cairo_fill_preserve(cr);
    stroke(cr, kGold, 2.5, 0.9);
    for (int i = 0; i < 12; ++i) {
        const double a = i * 0.5235987755982988;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.72, cy + std::sin(a) * r * 0.72);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.86, cy + std::sin(a) * r * 0.86);
        stroke(cr, kNavy, i % 3 ? 1 : 2, 0.8);
    }
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.45, cy - r * 0.45);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, kOpponentRed, 2.4);
    oval(cr, cx, cy, 2.5, 2.5);
    fill(cr, kNavy);
}

// Settings: the dimmed floodlit ground, a heading banner over each of the two panels, language and sound above,
// the game's speed below.
void paint_settings_backdrop(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    night_stadium(cr, 3);
    cairo_rectangle(cr, 0, 0, 1000, 562);
    ink(cr, kNavy, 0.5);
    cairo_fill(cr);
    glow(cr, 140, 60, 260, 0xcfe0ff, 0.12);
    glow(cr, 860, 60, 260, 0xcfe0ff, 0.12);
    settings_panel(cr, 250, 78, 500, 166);
    settings_panel(cr, 250, 330, 500, 150);
    // A faint halfway line and centre circle in the speed panel's well, under its two buttons.
    cairo_save(cr);
    rounded(cr, 262, 342, 476, 126, 12);
    cairo_clip(cr);
    cairo_move_to(cr, 500, 342);
    cairo_line_to(cr, 500, 468);
    stroke(cr, 0xffffff, 1.5, 0.12);
    cairo_restore(cr);
    globe(cr, 296, 150, 22);
    note(cr, 704, 150, 22);
    stopwatch(cr, 500, 402, 13);
    heading_banner(cr, 500, 40, 330, 52);
    heading_banner(cr, 500, 300, 420, 52);
}

void paint_title_plate(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    rounded(cr, 6, 10, 408, 68, 34);
    fill(cr, 0x000000, 0.35);
    rounded(cr, 4, 4, 412, 68, 34);
    fade(cr, 4, 72, 0x1b3560, kNavy);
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
    static const Picture p = centred_picture("slot_button", {460, 90}, 2, paint_slot);
    return p;
}
const Picture& reset_button() {
    static const Picture p = centred_picture("reset_button", {64, 64}, 2, paint_reset);
    return p;
}
const Picture& slots_backdrop() {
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

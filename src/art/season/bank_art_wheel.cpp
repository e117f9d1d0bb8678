// Painters of the prize wheel's screen: the wheel with its printed prizes, the pointer, SPIN and the countdown.
#include <cmath>
#include <string>

#include "art/paint/boxed_picture.h"
#include "art/paint/fonts.h"
#include "art/paint/kit.h"
#include "art/paint/paint_context.h"
#include "art/season/bank_art.h"

namespace hfc::pictures {

namespace {

using namespace kit;

// Prizes printed on the wheel's eight sectors; sector j covers the directions 45 j to 45 (j + 1) degrees,
// counter-clockwise from the wheel's right-hand side.
constexpr int kPremiosSetor[8] = {5000, 10000, 1000, 20000, 10000, 1000, 15000, 5000};

Colour sector_colour(int premio) {
    switch (premio) {
        case 20000:
            return kGold;
        case 15000:
            return kOpponentRed;
        case 10000:
            return kClubBlue;
        case 5000:
            return 0x2f8f4e;
        default:
            return kSteel;
    }
}

void paint_wheel(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    const double c = 190, r = 168;
    cairo_translate(cr, c, c);
    // Rim with its bulbs.
    oval(cr, 0, 4, 188, 188);
    fill(cr, 0x000000, 0.35);
    oval(cr, 0, 0, 186, 186);
    fade(cr, -186, 186, 0xf3c95a, 0x9c6c18);
    cairo_fill(cr);
    oval(cr, 0, 0, r + 4, r + 4);
    fill(cr, 0x3b2a0c);
    for (int j = 0; j < 8; ++j) {
        // A direction d (counter-clockwise, up the screen) is the angle -d in the painter's y-down space.
        const double a0 = -(j + 1) * kPi / 4, a1 = -j * kPi / 4;
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, r, a0, a1);
        cairo_close_path(cr);
        const Colour col = sector_colour(kPremiosSetor[j]);
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 20, 0, 0, r);
        auto stop = [&](double at, double light) {
            cairo_pattern_add_color_stop_rgb(g, at, std::min(1.0, ((col >> 16) & 0xff) / 255.0 * light),
                                             std::min(1.0, ((col >> 8) & 0xff) / 255.0 * light),
                                             std::min(1.0, (col & 0xff) / 255.0 * light));
        };
        // Neighbours of one colour stay apart by a shade.
        const double tom = j % 2 ? 0.9 : 1.0;
        stop(0, 1.2 * tom);
        stop(1, 0.85 * tom);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, std::cos(a1) * r, std::sin(a1) * r);
        stroke(cr, 0xf6e6b8, 3);
        // The prize, read from the hub outwards along the sector's middle.
        const double mid = (a0 + a1) / 2;
        cairo_save(cr);
        cairo_rotate(cr, mid);
        // On the left half the numbers run from the rim to the hub, so that at rest none stands on its head.
        if (j >= 2 && j <= 5) {
            cairo_rotate(cr, kPi);
            cairo_translate(cr, -208, 0);
        }
        const Colour ink_colour = kPremiosSetor[j] == 20000 ? kNavy : 0xffffff;
        text(cr, std::to_string(kPremiosSetor[j]), font_id(Font::button), 34, 104, 0, ink_colour, Align::centre,
             ink_colour == 0xffffff, 110);
        cairo_restore(cr);
    }
    for (int i = 0; i < 24; ++i) {
        const double a = i * kPi / 12;
        oval(cr, std::cos(a) * 177, std::sin(a) * 177, 5, 5);
        fill(cr, i % 2 ? 0xfff3c8 : 0xffffff);
        oval(cr, std::cos(a) * 177, std::sin(a) * 177, 8, 8);
        fill(cr, 0xfff3c8, 0.25);
    }
    // Hub.
    oval(cr, 0, 0, 34, 34);
    fade(cr, -34, 34, 0xf3c95a, 0x8a5a10);
    cairo_fill(cr);
    oval(cr, 0, 0, 22, 22);
    fill(cr, kNavy);
    text(cr, "$", font_id(Font::button), 30, 0, 0, kGold);
}

void paint_pointer(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    // Pointing right: the tip at (74, 23).
    cairo_move_to(cr, 74, 23);
    cairo_line_to(cr, 20, 4);
    cairo_curve_to(cr, 2, 4, 2, 42, 20, 42);
    cairo_close_path(cr);
    fill(cr, 0x000000, 0.3);
    cairo_move_to(cr, 72, 22);
    cairo_line_to(cr, 20, 2);
    cairo_curve_to(cr, 0, 2, 0, 40, 20, 40);
    cairo_close_path(cr);
    fade(cr, 2, 40, 0xffffff, 0xc8ccd4);
    cairo_fill_preserve(cr);
    stroke(cr, kOpponentRed, 3);
    oval(cr, 20, 21, 8, 8);
    fill(cr, kOpponentRed);
}

void paint_spin(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    const bool down = frame == 1;
    const double lip = down ? 3 : 8;
    rounded(cr, 8, 10 + (down ? 6 : 0), 234, 84, 24);
    fill(cr, 0x000000, 0.3);
    rounded(cr, 8, 8 + (down ? 5 : 0) + lip, 234, 84, 24);
    fill(cr, kLeadGreen, 1, 0.5);
    rounded(cr, 8, 8 + (down ? 5 : 0), 234, 84, 24);
    fade(cr, 8, 92, kLeadGreen, kLeadGreen, down ? 1.0 : 1.2, down ? 0.75 : 0.9);
    cairo_fill_preserve(cr);
    stroke(cr, 0xffffff, 1.5, 0.3);
    rounded(cr, 16, 13 + (down ? 5 : 0), 218, 26, 14);
    fill(cr, 0xffffff, 0.12);
}

void paint_countdown(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    // Drawn squeezed to 105 x 77: painted in that space so that it keeps its shape.
    cairo_scale(cr, 300.0 / 105, 110.0 / 77);
    plate(cr, 4, 4, 97, 66, kPanel, 12, 4);
    rounded(cr, 11, 11, 83, 52, 8);
    fade(cr, 11, 63, 0x07101d, 0x12233c);
    cairo_fill(cr);
    rounded(cr, 11, 11, 83, 52, 8);
    stroke(cr, kGold, 1.2, 0.6);
}

}  // namespace

int wheel_prize_at(double direction) {
    double d = std::fmod(direction, 360.0);
    if (d < 0) d += 360;
    return kPremiosSetor[static_cast<int>(d / 45) % 8];
}

const Picture& wheel_backdrop() {
    static const Picture p = boxed_picture("wheel_backdrop", {1000, 562}, {0, 0}, 1, [](PaintContext& pc, int) {
        cairo_t* cr = pc.cr;
        night_stadium(cr, 47);
        cairo_rectangle(cr, 0, 0, 1000, 562);
        fill(cr, kNavy, 0.45);
        // The wheel's stand and the marquee lights around it.
        cairo_move_to(cr, 470, 318);
        cairo_line_to(cr, 530, 318);
        cairo_line_to(cr, 560, 540);
        cairo_line_to(cr, 440, 540);
        cairo_close_path(cr);
        fade(cr, 318, 540, kSteel, kPanel);
        cairo_fill(cr);
        rounded(cr, 380, 530, 240, 22, 8);
        fill(cr, kPanel);
        glow(cr, 500, 318, 300, 0xffe7a8, 0.22);
        for (int i = 0; i < 40; ++i) {
            const double a = kPi + i * kPi / 39;
            const double x = 500 + std::cos(a) * 262, y = 318 + std::sin(a) * 240;
            oval(cr, x, y, 4, 4);
            fill(cr, i % 2 ? kGold : 0xfff6d8, 0.9);
        }
    });
    return p;
}
const Picture& prize_wheel() {
    static const Picture p = boxed_picture("prize_wheel", {380, 380}, {190, 190}, 1, paint_wheel);
    return p;
}
const Picture& wheel_pointer() {
    static const Picture p = boxed_picture("wheel_pointer", {74, 46}, {72, 22}, 1, paint_pointer);
    return p;
}
const Picture& spin_button() {
    static const Picture p = boxed_picture("spin_button", {250, 110}, {125, 55}, 2, paint_spin);
    return p;
}
const Picture& spin_countdown() {
    static const Picture p = boxed_picture("spin_countdown", {300, 110}, {150, 55}, 1, paint_countdown);
    return p;
}

}  // namespace hfc::pictures

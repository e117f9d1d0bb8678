// Painters of the bank hall: the back wall with its two teller windows, the marble counter and its props, the panelled
// front with two strongroom doors, the banknotes and the brass-framed displays.
#include <cmath>

#include "art/paint/boxed_picture.h"
#include "art/paint/fonts.h"
#include "art/paint/kit.h"
#include "art/paint/paint_context.h"
#include "art/season/bank_art.h"

namespace hfc::pictures {

namespace {

using namespace kit;

constexpr Colour kBrass = 0xc99a3c;
constexpr Colour kBrassLight = 0xf3d57e;
constexpr Colour kBrassDark = 0x7a5518;
constexpr Colour kWood = 0x5b3321;
constexpr Colour kWoodDark = 0x2c170d;
constexpr Colour kLamp = 0xffdf9a;

// Where the pieces of the hall stand, in view units.
constexpr double kCornice = 72;      // the ceiling ends, the wall starts
constexpr double kCounterTop = 262;  // the back edge of the marble
constexpr double kCounterEdge = 364;
constexpr double kFrontTop = 374;  // the wooden front starts under the brass edge
constexpr double kPlinthTop = 466;
constexpr double kPlinthBottom = 546;
constexpr double kWindowsX[2] = {95, 515};
constexpr double kWindowTop = 84, kWindowW = 390, kWindowH = 130;

// A horizontal band of brass: lit top, dark underside.
void brass_band(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    fill_gradient(cr, 0, y, 0, y + h, {{0, kBrassLight}, {0.45, kBrass}, {1, kBrassDark}});
}

// A soft shadow falling downward from the line y, `depth` long.
void shadow_below(cairo_t* cr, double x, double y, double w, double depth, double alpha) {
    cairo_rectangle(cr, x, y, w, depth);
    fill_gradient(cr, 0, y, 0, y + depth, {{0, 0x000000, alpha}, {1, 0x000000, 0}});
}

// --- The back wall -----------------------------------------------------------------------------------------

// The coffered ceiling and its gilded cornice with dentils.
void ceiling(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 1000, kCornice);
    fade(cr, 0, kCornice, 0x070e1a, 0x112039);
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
        const double x = 8 + i * 112;
        rounded(cr, x, 8, 96, 44, 4);
        fill(cr, 0x000000, 0.22);
        rounded(cr, x + 6, 13, 84, 34, 3);
        stroke(cr, kGold, 1, 0.12);
    }
    cairo_rectangle(cr, 0, kCornice - 14, 1000, 14);
    fade(cr, kCornice - 14, kCornice, 0x1b2d4b, 0x0f1c31);
    cairo_fill(cr);
    for (double x = 3; x < 1000; x += 10) {
        cairo_rectangle(cr, x, kCornice - 10, 6, 6);
        fill(cr, kBrass, 0.3, 0.8);
    }
    brass_band(cr, 0, kCornice, 1000, 6);
    shadow_below(cr, 0, kCornice + 6, 1000, 14, 0.45);
}

// The wall of dark blue marble: its veins, the fluted columns at both ends and a panel moulding between the windows.
void marble_wall(cairo_t* cr) {
    cairo_rectangle(cr, 0, kCornice + 6, 1000, kCounterTop - kCornice - 6);
    fill_gradient(cr, 0, kCornice, 0, kCounterTop, {{0, 0x1d3556}, {0.6, 0x172c4a}, {1, 0x0f1f36}});
    // Veins, the same every time: long soft curves and a few branches.
    for (int i = 0; i < 11; ++i) {
        const double x0 = -40 + i * 97 + (i % 3) * 17, y0 = kCornice + 6;
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + 60, y0 + 50, x0 - 10, y0 + 110, x0 + 70, kCounterTop);
        stroke(cr, 0xc8d8f0, 1.2, 0.11 + 0.04 * (i % 2));
        cairo_move_to(cr, x0 + 38, y0 + 62);
        cairo_curve_to(cr, x0 + 60, y0 + 70, x0 + 78, y0 + 64, x0 + 100, y0 + 88);
        stroke(cr, 0xc8d8f0, 0.8, 0.09);
    }
    // Columns at the ends of the wall, fluted, with a gilt capital.
    for (double x : {0.0, 918.0}) {
        cairo_rectangle(cr, x, kCornice + 6, 82, kCounterTop - kCornice - 6);
        fill_gradient(cr, x, 0, x + 82, 0, {{0, 0x2a4670}, {0.35, 0x3a5a86}, {1, 0x142640}});
        for (int f = 0; f < 6; ++f) {
            const double fx = x + 9 + f * 12.5;
            rounded(cr, fx, kCornice + 30, 6, kCounterTop - kCornice - 44, 3);
            fill(cr, 0x000000, 0.18);
            cairo_rectangle(cr, fx + 5, kCornice + 32, 1, kCounterTop - kCornice - 48);
            fill(cr, 0xffffff, 0.08);
        }
        brass_band(cr, x - 4, kCornice + 6, 90, 12);
        brass_band(cr, x + 2, kCornice + 18, 78, 5);
    }
}

// A brass wall lamp with a frosted tulip shade, and its light on the marble.
void sconce(cairo_t* cr, double x, double y) {
    glow(cr, x, y, 150, kLamp, 0.3);
    // The light thrown up the wall from the open top of the shade.
    cairo_move_to(cr, x - 12, y - 8);
    cairo_line_to(cr, x - 40, kCornice + 6);
    cairo_line_to(cr, x + 40, kCornice + 6);
    cairo_line_to(cr, x + 12, y - 8);
    cairo_close_path(cr);
    fill_gradient(cr, 0, y - 8, 0, kCornice + 6, {{0, kLamp, 0.35}, {1, kLamp, 0.08}});
    rounded(cr, x - 5, y + 22, 10, 18, 3);
    fill(cr, kBrassDark);
    cairo_move_to(cr, x, y + 30);
    cairo_curve_to(cr, x, y + 18, x, y + 14, x, y + 8);
    stroke(cr, kBrass, 3);
    cairo_move_to(cr, x - 12, y - 8);
    cairo_curve_to(cr, x - 12, y + 6, x - 6, y + 10, x, y + 10);
    cairo_curve_to(cr, x + 6, y + 10, x + 12, y + 6, x + 12, y - 8);
    cairo_close_path(cr);
    fill_gradient(cr, x - 12, 0, x + 12, 0, {{0, 0xffe9b8}, {0.4, 0xfffbea}, {1, 0xe9c07a}});
    oval(cr, x, y - 8, 12, 3);
    fill(cr, 0xfff6d8);
    glow(cr, x, y, 34, 0xfff2c8, 0.55);
}

// A teller window: a walnut frame with a gilt hairline round a dark glass panel, and a short brass grille under it
// down to the counter, with the pass-through arch in its middle.
void teller_window(cairo_t* cr, double x) {
    constexpr double y = kWindowTop, w = kWindowW, h = kWindowH;
    // The grille first, so the frame's shadow falls on it.
    for (double bx = x + 10; bx < x + w - 8; bx += 15) {
        const double mid = bx + 2 - (x + w / 2);
        if (std::abs(mid) < 46) continue;
        cairo_rectangle(cr, bx, y + h, 4, kCounterTop - y - h);
        fill_gradient(cr, bx, 0, bx + 4, 0, {{0, kBrassLight}, {0.5, kBrass}, {1, kBrassDark}});
    }
    cairo_move_to(cr, x + w / 2 - 46, kCounterTop);
    cairo_line_to(cr, x + w / 2 - 46, y + h + 26);
    cairo_curve_to(cr, x + w / 2 - 46, y + h + 4, x + w / 2 + 46, y + h + 4, x + w / 2 + 46, y + h + 26);
    cairo_line_to(cr, x + w / 2 + 46, kCounterTop);
    stroke(cr, kBrass, 4);
    brass_band(cr, x + 4, y + h + 20, w - 8, 4);
    // Frame, with its shadow on the wall.
    for (double spread : {8.0, 5.0, 2.0}) {
        rounded(cr, x - spread, y - spread + 6, w + 2 * spread, h + 2 * spread, 10 + spread);
        fill(cr, 0x000000, 0.12);
    }
    rounded(cr, x, y, w, h, 10);
    fill_gradient(cr, 0, y, 0, y + h, {{0, 0x7a4a2c}, {0.5, kWood}, {1, kWoodDark}});
    rounded(cr, x + 2, y + 1.5, w - 4, 3, 1.5);
    fill(cr, 0xffd9a8, 0.25);
    rounded(cr, x + 8, y + 8, w - 16, h - 16, 6);
    fill_gradient(cr, 0, y + 8, 0, y + h - 8, {{0, 0x0f2038}, {1, 0x08111f}});
    // A faint reflection across the glass.
    cairo_save(cr);
    rounded(cr, x + 8, y + 8, w - 16, h - 16, 6);
    cairo_clip(cr);
    cairo_move_to(cr, x + 40, y + 8);
    cairo_line_to(cr, x + 110, y + 8);
    cairo_line_to(cr, x + 60, y + h);
    cairo_line_to(cr, x - 10, y + h);
    cairo_close_path(cr);
    fill(cr, 0xffffff, 0.035);
    cairo_restore(cr);
    rounded(cr, x + 8, y + 8, w - 16, h - 16, 6);
    stroke(cr, kGold, 1.3, 0.6);
    // Brass rosettes at the frame's corners.
    for (double cx : {x + 4.5, x + w - 4.5})
        for (double cy : {y + 4.5, y + h - 4.5}) {
            oval(cr, cx, cy, 3.2, 3.2);
            fill(cr, kBrassLight, 0.9);
        }
}

// --- The counter -------------------------------------------------------------------------------------------

// The polished cream marble, its veins, the lamps' reflections and the bull-nosed brass edge.
void counter_top(cairo_t* cr) {
    cairo_rectangle(cr, 0, kCounterTop, 1000, kCounterEdge - kCounterTop);
    fade(cr, kCounterTop, kCounterEdge, 0xe6decb, 0xd2c8b0);
    cairo_fill(cr);
    for (int i = 0; i < 12; ++i) {
        const double x0 = 10 + i * 88 + (i % 4) * 9;
        cairo_move_to(cr, x0, kCounterTop + 2);
        cairo_curve_to(cr, x0 + 40, kCounterTop + 30, x0 - 28, kCounterTop + 62, x0 + 30, kCounterEdge);
        stroke(cr, 0x8f8672, 1.1, 0.22);
        cairo_move_to(cr, x0 + 14, kCounterTop + 40);
        cairo_curve_to(cr, x0 + 30, kCounterTop + 46, x0 + 48, kCounterTop + 44, x0 + 64, kCounterTop + 58);
        stroke(cr, 0x8f8672, 0.7, 0.16);
    }
    // The sheen of the wall lamps in the polish, and the shadow of the wall on the back edge.
    cairo_rectangle(cr, 0, kCounterTop + 6, 1000, 60);
    fill_gradient(cr, 0, 0, 1000, 0,
                  {{0, 0xffffff, 0.3},
                   {0.14, 0xffffff, 0},
                   {0.36, 0xffffff, 0},
                   {0.5, 0xffffff, 0.32},
                   {0.64, 0xffffff, 0},
                   {0.86, 0xffffff, 0},
                   {1, 0xffffff, 0.3}});
    shadow_below(cr, 0, kCounterTop, 1000, 16, 0.35);
    cairo_rectangle(cr, 0, kCounterEdge - 6, 1000, 6);
    fill_gradient(cr, 0, kCounterEdge - 6, 0, kCounterEdge, {{0, 0xffffff, 0}, {1, 0xffffff, 0.45}});
    brass_band(cr, 0, kCounterEdge, 1000, kFrontTop - kCounterEdge);
    cairo_rectangle(cr, 0, kCounterEdge + 2, 1000, 1.2);
    fill(cr, 0xfff4cc, 0.7);
}

// A banker's lamp at the left end of the counter: brass foot and stem, green glass shade, its pool of light.
void bankers_lamp(cairo_t* cr, double x) {
    constexpr double base = 352;
    glow(cr, x + 4, base - 14, 130, 0xffb040, 0.3);
    oval(cr, x + 4, base + 3, 40, 6);
    fill(cr, 0x000000, 0.25);
    oval(cr, x, base, 32, 7);
    fill_gradient(cr, x - 32, 0, x + 32, 0, {{0, kBrassDark}, {0.4, kBrassLight}, {1, kBrass}});
    rounded(cr, x - 3, base - 58, 6, 56, 3);
    fill_gradient(cr, x - 3, 0, x + 3, 0, {{0, kBrassLight}, {1, kBrassDark}});
    // The shade: a half cylinder of cased green glass, lit from inside along its lower lip.
    cairo_move_to(cr, x - 40, base - 56);
    cairo_curve_to(cr, x - 40, base - 84, x + 40, base - 84, x + 40, base - 56);
    cairo_close_path(cr);
    fill_gradient(cr, 0, base - 80, 0, base - 56, {{0, 0x1d6b3c}, {0.7, 0x0f4a28}, {1, 0x0a3a1e}});
    cairo_move_to(cr, x - 28, base - 74);
    cairo_curve_to(cr, x - 14, base - 80, x + 6, base - 80, x + 18, base - 77);
    stroke(cr, 0xffffff, 2, 0.3);
    oval(cr, x, base - 56, 40, 4);
    fill(cr, 0xfff0c0);
    brass_band(cr, x - 41, base - 58, 82, 3);
    oval(cr, x, base - 80, 5, 3);
    fill(cr, kBrass);
}

// A stack of gold coins standing on the counter; `n` coins, the top one seen face up.
void coin_stack(cairo_t* cr, double x, double bottom, int n) {
    oval(cr, x + 3, bottom + 2, 21, 5);
    fill(cr, 0x000000, 0.25);
    for (int i = 0; i < n; ++i) {
        const double y = bottom - i * 5;
        cairo_move_to(cr, x - 18, y - 5);
        cairo_line_to(cr, x - 18, y);
        cairo_curve_to(cr, x - 18, y + 6, x + 18, y + 6, x + 18, y);
        cairo_line_to(cr, x + 18, y - 5);
        cairo_close_path(cr);
        fill_gradient(cr, x - 18, 0, x + 18, 0, {{0, 0x9a6a10}, {0.35, 0xf6cf5a}, {1, 0xa87812}});
        cairo_move_to(cr, x - 18, y);
        cairo_curve_to(cr, x - 18, y + 6, x + 18, y + 6, x + 18, y);
        stroke(cr, 0x6e4a08, 0.8, 0.6);
    }
    const double top = bottom - n * 5;
    oval(cr, x, top, 18, 4.5);
    fill(cr, 0xf2c94c);
    oval(cr, x, top, 12, 3);
    stroke(cr, 0xfff1b0, 1, 0.8);
}

// The brass service bell.
void service_bell(cairo_t* cr, double x, double bottom) {
    oval(cr, x + 3, bottom + 2, 22, 5);
    fill(cr, 0x000000, 0.25);
    oval(cr, x, bottom, 20, 5);
    fill(cr, 0x2a1a10);
    cairo_move_to(cr, x - 17, bottom - 2);
    cairo_curve_to(cr, x - 17, bottom - 26, x + 17, bottom - 26, x + 17, bottom - 2);
    cairo_close_path(cr);
    fill_gradient(cr, x - 17, 0, x + 17, 0, {{0, kBrassDark}, {0.3, kBrassLight}, {0.6, kBrass}, {1, kBrassDark}});
    oval(cr, x - 6, bottom - 15, 3.5, 5);
    fill(cr, 0xffffff, 0.5);
    rounded(cr, x - 2, bottom - 26, 4, 6, 1.5);
    fill(cr, kBrassDark);
    oval(cr, x, bottom - 27, 5, 2);
    fill(cr, kBrass);
}

// The cashier's rubber stamp: a turned wooden knob on a brass neck over its inked block.
void rubber_stamp(cairo_t* cr, double x, double bottom) {
    oval(cr, x + 3, bottom + 2, 18, 4);
    fill(cr, 0x000000, 0.25);
    rounded(cr, x - 15, bottom - 8, 30, 9, 2);
    fill_gradient(cr, 0, bottom - 8, 0, bottom + 1, {{0, 0x3a2a22}, {1, 0x140c08}});
    cairo_rectangle(cr, x - 15, bottom - 1, 30, 2);
    fill(cr, kOpponentRed, 0.9);
    cairo_rectangle(cr, x - 3.5, bottom - 20, 7, 12);
    fill_gradient(cr, x - 3.5, 0, x + 3.5, 0, {{0, kBrassLight}, {1, kBrassDark}});
    oval(cr, x, bottom - 27, 9, 9);
    fill_gradient(cr, x - 9, 0, x + 9, 0, {{0, 0x9a5a30}, {0.4, 0xc98a52}, {1, 0x5a3018}});
    oval(cr, x - 3, bottom - 30, 2.5, 3);
    fill(cr, 0xffffff, 0.35);
}

// One raised panel of the wooden front: a dark groove, a lit top-left bevel and a flat field with grain.
void raised_panel(cairo_t* cr, double x, double y, double w, double h) {
    rounded(cr, x, y, w, h, 3);
    fill(cr, 0x000000, 0.35);
    rounded(cr, x + 2, y + 2, w - 4, h - 4, 2);
    fill_gradient(cr, 0, y, 0, y + h, {{0, 0x7c4a2c}, {1, 0x4a2918}});
    rounded(cr, x + 8, y + 8, w - 16, h - 16, 2);
    fill_gradient(cr, x, y, x + w * 0.2, y + h, {{0, 0x6e4027}, {1, 0x55301c}});
    cairo_move_to(cr, x + 8, y + h - 8);
    cairo_line_to(cr, x + 8, y + 8);
    cairo_line_to(cr, x + w - 8, y + 8);
    stroke(cr, 0xffcf9a, 1, 0.22);
    for (int i = 1; i < 4; ++i) {
        const double gy = y + 8 + i * (h - 16) / 4;
        cairo_move_to(cr, x + 12, gy);
        cairo_curve_to(cr, x + w * 0.35, gy - 3, x + w * 0.6, gy + 3, x + w - 12, gy - 1);
        stroke(cr, 0x2a160b, 0.8, 0.3);
    }
}

// A round strongroom door set in a steel frame: locking bolts, a five-spoked wheel, a dial and two hinges.
void strongroom_door(cairo_t* cr, double cx, double cy) {
    constexpr double r = 36;
    rounded(cr, cx - 48, cy - 44, 96, 88, 6);
    fill_gradient(cr, cx - 48, cy - 44, cx + 48, cy + 44, {{0, 0x56657a}, {0.5, 0x35414f}, {1, 0x1c232c}});
    rounded(cr, cx - 48, cy - 44, 96, 88, 6);
    stroke(cr, 0x000000, 1.5, 0.5);
    for (double bx : {cx - 42, cx + 42})
        for (double by : {cy - 38, cy + 38}) {
            oval(cr, bx, by, 2.2, 2.2);
            fill(cr, 0xc8d0da, 0.8);
        }
    oval(cr, cx, cy + 2, r + 5, r + 5);
    fill(cr, 0x000000, 0.45);
    oval(cr, cx, cy, r + 3, r + 3);
    fill(cr, 0x141a22);
    oval(cr, cx, cy, r, r);
    fill_gradient(cr, cx - r, cy - r, cx + r, cy + r, {{0, 0xb9c4d0}, {0.45, 0x7f8c9b}, {1, 0x3c4654}});
    for (double ring : {r - 6, r * 0.55}) {
        oval(cr, cx, cy, ring, ring);
        stroke(cr, 0x1c232c, 1.2, 0.45);
        oval(cr, cx - 0.8, cy - 0.8, ring, ring);
        stroke(cr, 0xffffff, 0.8, 0.25);
    }
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        oval(cr, cx + std::cos(a) * (r - 3), cy + std::sin(a) * (r - 3), 1.6, 1.6);
        fill(cr, 0x2a323d);
    }
    // The wheel.
    for (int i = 0; i < 5; ++i) {
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * 22, cy + std::sin(a) * 22);
        stroke(cr, 0x1c232c, 4.5, 0.8);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * 22, cy + std::sin(a) * 22);
        stroke(cr, kBrassLight, 2.5);
        oval(cr, cx + std::cos(a) * 23, cy + std::sin(a) * 23, 3.2, 3.2);
        fill(cr, kBrass);
    }
    oval(cr, cx, cy, 8, 8);
    fill_gradient(cr, cx - 8, cy - 8, cx + 8, cy + 8, {{0, kBrassLight}, {1, kBrassDark}});
    oval(cr, cx, cy, 3, 3);
    fill(cr, 0x2a1a08);
    // The hinges on the frame's left.
    for (double hy : {cy - 22, cy + 14}) {
        rounded(cr, cx - 47, hy, 9, 10, 2);
        fill_gradient(cr, cx - 47, 0, cx - 38, 0, {{0, 0x8894a3}, {1, 0x2c343e}});
    }
}

// The wooden front under the counter: panels between and beside the two strongroom doors, and the buttons' recess.
void counter_front(cairo_t* cr) {
    cairo_rectangle(cr, 0, kFrontTop, 1000, kPlinthTop - kFrontTop);
    fade(cr, kFrontTop, kPlinthTop, 0x5e3520, 0x3a2013);
    cairo_fill(cr);
    shadow_below(cr, 0, kFrontTop, 1000, 10, 0.5);
    constexpr double top = kFrontTop + 8, h = kPlinthTop - kFrontTop - 16;
    for (double x : {6.0, 206.0, 716.0, 914.0}) raised_panel(cr, x, top, x == 6 || x == 914 ? 80 : 78, h);
    // The recess behind the two mode buttons.
    rounded(cr, 292, top, 416, h, 4);
    fill(cr, 0x000000, 0.35);
    rounded(cr, 294, top + 2, 412, h - 4, 3);
    fill_gradient(cr, 0, top, 0, top + h, {{0, 0x2a170c}, {1, 0x3f2313}});
    cairo_move_to(cr, 294, top + h - 2);
    cairo_line_to(cr, 706, top + h - 2);
    stroke(cr, 0xffcf9a, 1, 0.18);
    // Fluted pilasters either side of the recess and the doors.
    for (double x : {88.0, 286.0, 708.0, 906.0}) {
        cairo_rectangle(cr, x, kFrontTop + 4, x == 286 || x == 708 ? 6 : 8, kPlinthTop - kFrontTop - 4);
        fill(cr, 0x000000, 0.3);
    }
    for (double cx : {146.0, 854.0}) strongroom_door(cr, cx, (kFrontTop + kPlinthTop) / 2 + 1);
}

// The dark plinth that carries the loan's terms, between two brass rails, and the hall's floor at the bottom.
void plinth(cairo_t* cr) {
    cairo_rectangle(cr, 0, kPlinthTop, 1000, kPlinthBottom - kPlinthTop);
    fade(cr, kPlinthTop, kPlinthBottom, 0x1f120a, 0x120a06);
    cairo_fill(cr);
    brass_band(cr, 0, kPlinthTop - 2, 1000, 5);
    shadow_below(cr, 0, kPlinthTop + 3, 1000, 12, 0.5);
    rounded(cr, 14, kPlinthTop + 10, 972, kPlinthBottom - kPlinthTop - 18, 4);
    stroke(cr, kBrass, 1, 0.35);
    brass_band(cr, 0, kPlinthBottom - 3, 1000, 4);
    // A floor of dark and light marble squares seen at a slant.
    cairo_rectangle(cr, 0, kPlinthBottom + 1, 1000, 562 - kPlinthBottom - 1);
    fill(cr, 0x15110d);
    for (int i = 0; i < 13; ++i) {
        const double x = -20 + i * 84;
        cairo_move_to(cr, x, kPlinthBottom + 1);
        cairo_line_to(cr, x + 42, kPlinthBottom + 1);
        cairo_line_to(cr, x + 48, 562);
        cairo_line_to(cr, x + 6, 562);
        cairo_close_path(cr);
        fill(cr, 0xd8cdb4, 0.1);
    }
    // Brass rosettes at the plinth's ends, clear of the longest line of terms.
    for (double x : {48.0, 952.0}) {
        oval(cr, x, (kPlinthTop + kPlinthBottom) / 2, 13, 13);
        stroke(cr, kBrass, 1.2, 0.55);
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4;
            oval(cr, x + std::cos(a) * 7, (kPlinthTop + kPlinthBottom) / 2 + std::sin(a) * 7, 3, 3);
            fill(cr, kBrass, 0.5);
        }
        oval(cr, x, (kPlinthTop + kPlinthBottom) / 2, 3, 3);
        fill(cr, kBrassLight, 0.7);
    }
}

void paint_bank(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    ceiling(cr);
    marble_wall(cr);
    for (double x : {41.0, 500.0, 959.0}) sconce(cr, x, kCornice + 44);
    for (double x : kWindowsX) teller_window(cr, x);
    counter_top(cr);
    bankers_lamp(cr, 62);
    service_bell(cr, 365, 352);
    rubber_stamp(cr, 636, 352);
    coin_stack(cr, 918, 354, 5);
    coin_stack(cr, 962, 350, 8);
    coin_stack(cr, 940, 360, 3);
    counter_front(cr);
    plinth(cr);
    // The hall falls into shadow toward its corners.
    cairo_pattern_t* vignette = cairo_pattern_create_radial(500, 250, 260, 500, 250, 700);
    cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0, 0.5);
    paint_soft(cr, vignette, 0, 0, 1000, 562);
    cairo_pattern_destroy(vignette);
}

// --- The banknote and the display ---------------------------------------------------------------------------

// The wavy guilloche band inside a note's border, one closed line running round the rectangle.
void guilloche_border(cairo_t* cr, double x, double y, double w, double h, double amp, double phase) {
    constexpr int kSteps = 96;
    const double perimeter = 2 * (w + h);
    for (int i = 0; i <= kSteps; ++i) {
        const double s = perimeter * i / kSteps;
        double px = 0, py = 0, nx = 0, ny = 0;
        if (s < w) {
            px = x + s, py = y, ny = 1;
        } else if (s < w + h) {
            px = x + w, py = y + (s - w), nx = -1;
        } else if (s < 2 * w + h) {
            px = x + w - (s - w - h), py = y + h, ny = -1;
        } else {
            px = x, py = y + h - (s - 2 * w - h), nx = 1;
        }
        const double off = amp * std::sin(s * 0.45 + phase);
        if (i == 0)
            cairo_move_to(cr, px + nx * off, py + ny * off);
        else
            cairo_line_to(cr, px + nx * off, py + ny * off);
    }
    cairo_close_path(cr);
}

// An engraved oval medallion with the founder's bust in profile.
void medallion(cairo_t* cr, double cx, double cy) {
    oval(cr, cx, cy, 15, 20);
    fill_gradient(cr, 0, cy - 20, 0, cy + 20, {{0, 0xbfe3c4}, {1, 0x7fb88c}});
    cairo_save(cr);
    oval(cr, cx, cy, 15, 20);
    cairo_clip(cr);
    for (int i = 0; i < 10; ++i) {
        cairo_move_to(cr, cx - 16, cy - 20 + i * 4.4);
        cairo_line_to(cr, cx + 16, cy - 22 + i * 4.4);
        stroke(cr, 0x1f5a33, 0.5, 0.35);
    }
    // Head, neck and shoulders, facing right.
    oval(cr, cx + 1, cy - 5, 6.5, 7.5);
    fill(cr, 0x184a2a);
    cairo_move_to(cr, cx + 7, cy - 6);
    cairo_line_to(cr, cx + 9.5, cy - 3);
    cairo_line_to(cr, cx + 7, cy - 2);
    cairo_close_path(cr);
    fill(cr, 0x184a2a);
    cairo_move_to(cr, cx - 14, cy + 22);
    cairo_curve_to(cr, cx - 12, cy + 8, cx - 6, cy + 4, cx, cy + 3);
    cairo_curve_to(cr, cx + 6, cy + 4, cx + 12, cy + 8, cx + 14, cy + 22);
    cairo_close_path(cr);
    fill(cr, 0x184a2a);
    cairo_restore(cr);
    oval(cr, cx, cy, 15, 20);
    stroke(cr, 0xe8f6e4, 1.2, 0.8);
    oval(cr, cx, cy, 17.5, 22.5);
    stroke(cr, 0xd8f0d0, 0.7, 0.5);
}

// The club's seal: a gold rosette with a serrated rim and a star.
void seal(cairo_t* cr, double cx, double cy) {
    constexpr int kTeeth = 18;
    for (int i = 0; i < 2 * kTeeth; ++i) {
        const double a = i * kPi / kTeeth, r = i % 2 ? 12.5 : 15;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    fill_gradient(cr, cx - 15, cy - 15, cx + 15, cy + 15, {{0, 0xf7d77a}, {0.5, 0xd29a22}, {1, 0x8a5e0c}});
    oval(cr, cx, cy, 10, 10);
    stroke(cr, 0x6e4808, 1, 0.7);
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5, r = i % 2 ? 3 : 7;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    fill(cr, 0x7a5008);
}

void paint_banknote(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    const bool pressed = frame == 1;
    const double x = 8, y = pressed ? 9 : 6, w = 184, h = 70, light = pressed ? 0.88 : 1;
    // Shadow, and a second note peeking out below: a small bundle.
    rounded(cr, x - 2, y + (pressed ? 2 : 6), w + 4, h, 6);
    fill(cr, 0x000000, pressed ? 0.2 : 0.32);
    if (!pressed) {
        rounded(cr, x + 3, y + 3, w - 2, h, 5);
        fill(cr, 0x1c5232);
    }
    rounded(cr, x, y, w, h, 5);
    fill_gradient(cr, x, y, x + w, y + h, {{0, 0x5aa872}, {0.5, 0x3f8f5a}, {1, 0x24683d}});
    if (pressed) {
        rounded(cr, x, y, w, h, 5);
        fill(cr, 0x000000, 1 - light);
    }
    cairo_save(cr);
    rounded(cr, x, y, w, h, 5);
    cairo_clip(cr);
    // Fine engraved hatching across the paper.
    for (int i = 0; i < 26; ++i) {
        cairo_move_to(cr, x - 40 + i * 10, y + h);
        cairo_line_to(cr, x + i * 10, y);
        stroke(cr, 0xe2f4da, 0.5, 0.07);
    }
    cairo_restore(cr);
    // Border: a ruled frame and a wavy guilloche line inside it.
    rounded(cr, x + 3.5, y + 3.5, w - 7, h - 7, 3);
    stroke(cr, 0xe2f4da, 1.2, 0.6);
    guilloche_border(cr, x + 8, y + 8, w - 16, h - 16, 1.8, 0);
    stroke(cr, 0xe2f4da, 0.7, 0.45);
    guilloche_border(cr, x + 8, y + 8, w - 16, h - 16, 1.8, kPi);
    stroke(cr, 0xe2f4da, 0.7, 0.3);
    // Corner rosettes.
    for (double cx : {x + 8, x + w - 8})
        for (double cy : {y + 8, y + h - 8}) {
            oval(cr, cx, cy, 4, 4);
            fill(cr, 0x1c5232);
            oval(cr, cx, cy, 4, 4);
            stroke(cr, 0xe2f4da, 0.8, 0.7);
            oval(cr, cx, cy, 1.5, 1.5);
            fill(cr, 0xe2f4da, 0.7);
        }
    medallion(cr, x + 22, y + h / 2);
    seal(cr, x + w - 22, y + h / 2);
    // The darker band in the middle that carries the amount, with a ruled edge.
    rounded(cr, x + 42, y + 14, w - 84, h - 28, 6);
    fill(cr, 0x0b331b, 0.62);
    rounded(cr, x + 42, y + 14, w - 84, h - 28, 6);
    stroke(cr, 0xe2f4da, 0.8, 0.35);
    // Serial numbers above and below the band.
    text(cr, "HFC 019283", font_id(Font::card), 6.5, x + w / 2, y + 9.5, 0x8e1c1c);
    text(cr, "HFC 019283", font_id(Font::card), 6.5, x + w / 2, y + h - 8, 0xd8f0d0);
}

void paint_display(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    rounded(cr, 4, 7, 352, 62, 12);
    fill(cr, 0x000000, 0.4);
    rounded(cr, 4, 4, 352, 60, 12);
    fill_gradient(cr, 0, 4, 0, 64, {{0, kBrassLight}, {0.5, kBrass}, {1, kBrassDark}});
    rounded(cr, 5, 5, 350, 3, 1.5);
    fill(cr, 0xffffff, 0.4);
    rounded(cr, 9, 9, 342, 50, 9);
    fill(cr, 0x4a330c);
    rounded(cr, 11, 11, 338, 46, 7);
    fade(cr, 11, 57, 0x050c17, 0x12233c);
    cairo_fill(cr);
    rounded(cr, 15, 13, 330, 13, 6);
    fill(cr, 0xffffff, 0.06);
    // Screws at the bezel's ends.
    for (double cx : {7.5, 352.5}) {
        oval(cr, cx, 34, 2.6, 2.6);
        fill(cr, kBrassDark);
        cairo_move_to(cr, cx - 1.8, 34);
        cairo_line_to(cr, cx + 1.8, 34);
        stroke(cr, kBrassLight, 0.8);
    }
}

}  // namespace

const Picture& bank_backdrop() {
    static const Picture p = boxed_picture("bank_backdrop", {1000, 562}, {0, 0}, 1, paint_bank);
    return p;
}
const Picture& banknote() {
    static const Picture p = boxed_picture("banknote", {200, 84}, {100, 42}, 2, paint_banknote);
    return p;
}
const Picture& bank_display() {
    static const Picture p = boxed_picture("bank_display", {360, 72}, {180, 36}, 1, paint_display);
    return p;
}

}  // namespace hfc::pictures

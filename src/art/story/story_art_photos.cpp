// Painters of the pictures that come with the letters: the grandfather on a good day, awake after his operation,
// beside his grandson in the stand, the old photo of the two of them when the boy was small, and the deed.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "art/paint/kit.h"
#include "art/paint/noise.h"
#include "art/paint/paint_context.h"
#include "art/story/story_art.h"
#include "art/story/story_art_people.h"

namespace hfc::pictures {

namespace {

using namespace kit;
using namespace story_art;

constexpr double kW = 200, kH = 150, kBorder = 7;

// A print with a white border and a strip of tape; the scene is painted in the print's own units.
template <typename Scene>
void print(cairo_t* cr, Colour border, Scene scene) {
    cairo_rectangle(cr, 3, 4, kW - 4, kH - 4);
    fill(cr, 0x000000, 0.25);
    cairo_rectangle(cr, 1, 1, kW - 4, kH - 4);
    fill(cr, border);
    const double iw = kW - 4 - 2 * kBorder, ih = kH - 4 - 2 * kBorder;
    cairo_save(cr);
    cairo_rectangle(cr, 1 + kBorder, 1 + kBorder, iw, ih);
    cairo_clip(cr);
    cairo_translate(cr, 1 + kBorder, 1 + kBorder);
    scene(cr, iw, ih);
    cairo_restore(cr);
    // The gloss of the print.
    cairo_move_to(cr, 1 + kBorder, 1 + kBorder);
    cairo_line_to(cr, 1 + kBorder + iw * 0.45, 1 + kBorder);
    cairo_line_to(cr, 1 + kBorder, 1 + kBorder + ih * 0.6);
    cairo_close_path(cr);
    fill(cr, 0xffffff, 0.08);
    // The tape that holds it to the letter.
    cairo_save(cr);
    cairo_translate(cr, kW / 2, 3);
    cairo_rotate(cr, -0.06);
    cairo_rectangle(cr, -26, -7, 52, 14);
    fill(cr, 0xf3ecd0, 0.75);
    cairo_restore(cr);
}

void stand_backdrop(cairo_t* cr, double w, double h, bool night) {
    fade(cr, 0, h, night ? kNavy : 0x6fb2e0, night ? 0x1d4478 : 0xcfe8f4);
    cairo_paint(cr);
    stand_crowd(cr, 0, h * 0.3, w, h, 9, night ? kNavy : 0x8fb8d8, night ? 0.35 : 0.45, night ? 83 : 81);
    cairo_rectangle(cr, 0, 0, w, h * 0.16);
    fill(cr, 0x2a394c, night ? 1 : 0.9);
}

// 1: the grandfather on one of his good days, at the ground, thumb up.
void scene_good_day(cairo_t* cr, double w, double h) {
    stand_backdrop(cr, w, h, false);
    glow(cr, w * 0.5, h * 0.4, w * 0.6, 0xffffff, 0.25);
    grandfather_torso(cr, w * 0.46, 86, 104, 60);
    limb(cr, {{w * 0.46 + 46, 100}, {w * 0.46 + 62, 118}, {w * 0.46 + 60, 96}}, 15, kCardigan);
    thumb_up(cr, w * 0.46 + 60, 92, 8, kGrandpaSkin);
    grandfather_head(cr, {w * 0.46, 54, 30, 0.15, Mood::laugh});
}

// 4: awake after the operation, sitting up in bed with the club's pennant.
void scene_awake(cairo_t* cr, double w, double h) {
    fade(cr, 0, h, 0xcfe6e2, 0xa9cbc6);
    cairo_paint(cr);
    // The pennant on the wall and the flowers.
    cairo_move_to(cr, 120, 16);
    cairo_line_to(cr, 172, 26);
    cairo_line_to(cr, 120, 38);
    cairo_close_path(cr);
    inked(cr, kScarfBlue, 1.4);
    cairo_move_to(cr, 120, 14);
    cairo_line_to(cr, 120, 42);
    stroke(cr, 0x6b4426, 2);
    cairo_rectangle(cr, 136, 90, 22, 30);
    inked(cr, 0xdfe8f0, 1.4);
    static constexpr std::array<Colour, 5> kFlowers{0xe8505a, kGold, 0xf08ab0, 0xe8505a, 0xffffff};
    for (int i = 0; i < 5; ++i) {
        const double fx = 138 + i * 4.5, fy = 70 + (i % 2) * 8;
        cairo_move_to(cr, 147, 92);
        cairo_line_to(cr, fx, fy);
        stroke(cr, 0x3f7a3a, 1.2);
        oval(cr, fx, fy, 4.5, 4.5);
        inked(cr, kFlowers[static_cast<std::size_t>(i)], 1);
    }
    // Pillows and the blanket.
    pillow(cr, 70, 62, 96, 62);
    grandfather_torso(cr, 70, 84, 80, 50, false);
    cairo_rectangle(cr, 56, 86, 28, 24);
    fill(cr, 0xcfe2f2);
    limb(cr, {{104, 96}, {118, 104}, {118, 82}}, 12, kCardigan);
    thumb_up(cr, 118, 80, 6.5, kGrandpaSkin);
    grandfather_head(cr, {70, 60, 24, 0.2, Mood::smile});
    cairo_move_to(cr, -2, 106);
    cairo_curve_to(cr, 60, 98, 140, 100, w + 2, 106);
    cairo_line_to(cr, w + 2, h + 2);
    cairo_line_to(cr, -2, h + 2);
    cairo_close_path(cr);
    inked(cr, 0xf2f6f9, 1.4);
    cairo_rectangle(cr, -2, 120, w + 4, 14);
    fill(cr, 0x9fb0c0);
}

// 2: side by side in the stand on the day of the title, the scarf held high between them.
void scene_side_by_side(cairo_t* cr, double w, double h) {
    stand_backdrop(cr, w, h, true);
    glow(cr, w * 0.2, 0, 90, 0xfff3c4, 0.35);
    glow(cr, w * 0.8, 0, 90, 0xfff3c4, 0.35);
    man_torso(cr, 126, 92, 76, 50);
    grandfather_torso(cr, 60, 90, 76, 52);
    limb(cr, {{34, 100}, {22, 66}, {24, 40}}, 12, kCardigan);
    limb(cr, {{150, 100}, {162, 66}, {160, 40}}, 11, kJacket);
    hand(cr, 24, 36, 6.5, kGrandpaSkin);
    hand(cr, 160, 36, 6, kManSkin);
    raised_scarf(cr, {24, 32}, {160, 32}, 12);
    limb(cr, {{84, 100}, {100, 98}, {110, 104}}, 11, kCardigan);
    grandfather_head(cr, {60, 66, 21, 0.25, Mood::laugh});
    man_head(cr, {126, 66, 20, -0.25, Mood::laugh});
    static constexpr std::array<Colour, 3> kBits{kGold, 0xffffff, 0x7cc4ff};
    for (int i = 0; i < 40; ++i) {
        cairo_save(cr);
        cairo_translate(cr, noise(static_cast<std::uint32_t>(i), 91, Mix::quick) * w,
                        noise(static_cast<std::uint32_t>(i), 92, Mix::quick) * h);
        cairo_rotate(cr, noise(static_cast<std::uint32_t>(i), 93, Mix::quick) * kPi);
        cairo_rectangle(cr, -2.5, -1.2, 5, 2.4);
        fill(cr, kBits[static_cast<std::size_t>(i % 3)]);
        cairo_restore(cr);
    }
}

// 3: the old photo: the boy on his grandfather's shoulders at the ground, long ago.
void scene_long_ago(cairo_t* cr, double w, double h) {
    fade(cr, 0, h, 0x8fc4e6, 0xdcefd8);
    cairo_paint(cr);
    cairo_rectangle(cr, 0, h * 0.62, w, h * 0.38);
    fill(cr, kGrass);
    cairo_move_to(cr, 0, h * 0.62);
    cairo_line_to(cr, w, h * 0.62);
    stroke(cr, 0xffffff, 2);
    stand_crowd(cr, 0, h * 0.18, w, h * 0.58, 8, 0xcfe0e8, 0.45, 87);
    cairo_rectangle(cr, 0, h * 0.56, w, 6);
    fill(cr, 0x6b4426);
    // The grandfather of those years, his hair still grey, the boy on his shoulders.
    grandfather_torso(cr, 92, 96, 84, 48);
    limb(cr, {{58, 110}, {56, 84}, {74, 70}}, 12, kCardigan);
    limb(cr, {{126, 110}, {128, 84}, {112, 70}}, 12, kCardigan);
    limb(cr, {{80, 68}, {76, 92}}, 9, 0x2e3a55);
    limb(cr, {{104, 68}, {108, 92}}, 9, 0x2e3a55);
    boy_torso(cr, 92, 40, 40, 30);
    hand(cr, 74, 68, 6, kGrandpaSkin);
    hand(cr, 112, 68, 6, kGrandpaSkin);
    limb(cr, {{74, 46}, {60, 28}, {58, 12}}, 7, kScarfBlue);
    limb(cr, {{110, 46}, {124, 28}, {126, 12}}, 7, kScarfBlue);
    hand(cr, 58, 10, 4.5, kBoySkin);
    hand(cr, 126, 10, 4.5, kBoySkin);
    boy_head(cr, {92, 24, 13, 0, Mood::laugh});
    grandfather_head(cr, {92, 80, 20, 0, Mood::smile}, true);
    // Faded to sepia, with a darker rim, as old prints go.
    cairo_set_operator(cr, CAIRO_OPERATOR_HSL_COLOR);
    cairo_rectangle(cr, 0, 0, w, h);
    fill(cr, 0xa8783c);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_rectangle(cr, 0, 0, w, h);
    fill(cr, 0xf6e4bc, 0.3);
    cairo_pattern_t* v = cairo_pattern_create_radial(w / 2, h / 2, h * 0.35, w / 2, h / 2, w * 0.7);
    cairo_pattern_add_color_stop_rgba(v, 0, 0.3, 0.18, 0.05, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0.3, 0.18, 0.05, 0.5);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    for (int i = 0; i < 30; ++i) {
        oval(cr, noise(static_cast<std::uint32_t>(i), 95, Mix::quick) * w,
             noise(static_cast<std::uint32_t>(i), 96, Mix::quick) * h, 0.7, 0.7);
        fill(cr, 0xfff2d8, 0.5);
    }
}

// The deed: a sheet with an ornate border, the club's crest, lines of writing, a wax seal and two signatures.
void paint_deed(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    cairo_rectangle(cr, 3, 4, kW - 4, kH - 4);
    fill(cr, 0x000000, 0.25);
    cairo_rectangle(cr, 1, 1, kW - 4, kH - 4);
    fade(cr, 0, kH, 0xf3e4bf, 0xe2cc98);
    cairo_fill(cr);
    cairo_rectangle(cr, 7, 7, kW - 16, kH - 16);
    stroke(cr, 0x7a5a2a, 1.6);
    cairo_rectangle(cr, 10, 10, kW - 22, kH - 22);
    stroke(cr, 0x7a5a2a, 0.7);
    for (double x : {10.0, kW - 12})
        for (double y : {10.0, kH - 12}) {
            oval(cr, x, y, 3, 3);
            fill(cr, 0x7a5a2a);
        }
    // The crest at the head of the page and the title's rule.
    const double cx = kW / 2 - 1;
    cairo_move_to(cr, cx - 10, 16);
    cairo_line_to(cr, cx + 10, 16);
    cairo_line_to(cr, cx + 10, 26);
    cairo_curve_to(cr, cx + 10, 32, cx + 3, 35, cx, 37);
    cairo_curve_to(cr, cx - 3, 35, cx - 10, 32, cx - 10, 26);
    cairo_close_path(cr);
    inked(cr, kScarfBlue, 1.2);
    oval(cr, cx, 25, 4, 4);
    fill(cr, 0xffffff);
    rounded(cr, cx - 50, 42, 100, 7, 3.5);
    fill(cr, 0x5a3f1c, 0.8);
    // Lines of writing.
    for (int i = 0; i < 7; ++i) {
        const double y = 60 + i * 8.5;
        const double end = i == 6 ? 110 : kW - 22 - noise(static_cast<std::uint32_t>(i), 97, Mix::quick) * 18;
        for (double x = 20; x < end; x += 4 + noise(static_cast<std::uint32_t>(i * 40 + x), 98, Mix::quick) * 14) {
            const double word = 3 + noise(static_cast<std::uint32_t>(i * 50 + x), 99, Mix::quick) * 10;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, std::min(x + word, end), y);
            x += word;
        }
        stroke(cr, 0x3a3024, 1.3, 0.7);
    }
    // Two signatures, the grandfather's and the grandson's.
    for (int k = 0; k < 2; ++k) {
        const double x0 = 22 + k * 70, y0 = 130;
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x0 + 52, y0);
        stroke(cr, 0x3a3024, 0.8, 0.6);
        cairo_move_to(cr, x0 + 2, y0 - 3);
        cairo_curve_to(cr, x0 + 8, y0 - 14, x0 + 12, y0 + 2, x0 + 18, y0 - 6);
        cairo_curve_to(cr, x0 + 24, y0 - 14, x0 + 28, y0, x0 + 36, y0 - 5);
        cairo_curve_to(cr, x0 + 40, y0 - 8, x0 + 44, y0 - 2, x0 + 50, y0 - 6);
        stroke(cr, 0x1f3a7a, 1.3);
    }
    // The seal with its ribbon.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 168 + side * 3, 118);
        cairo_line_to(cr, 168 + side * 12, 146);
        cairo_line_to(cr, 168 + side * 6, 141);
        cairo_line_to(cr, 168 + side * 1, 147);
        cairo_close_path(cr);
        fill(cr, kScarfBlue);
    }
    for (int k = 0; k < 14; ++k) {
        const double a = k * 2 * kPi / 14;
        oval(cr, 168 + std::cos(a) * 13, 118 + std::sin(a) * 13, 4, 4);
        fill(cr, 0xa8262c);
    }
    oval(cr, 168, 118, 14, 14);
    inked(cr, 0xa8262c, 1);
    oval(cr, 168, 118, 8.5, 8.5);
    stroke(cr, 0x6a1218, 1.2);
    oval(cr, 168, 118, 3.5, 3.5);
    fill(cr, 0x6a1218);
}

void paint_photo_1(PaintContext& p, int) { print(p.cr, 0xfbfaf6, scene_good_day); }
void paint_photo_4(PaintContext& p, int) { print(p.cr, 0xfbfaf6, scene_awake); }
void paint_photo_2(PaintContext& p, int) { print(p.cr, 0xfbfaf6, scene_side_by_side); }
void paint_photo_3(PaintContext& p, int) { print(p.cr, 0xeee2c8, scene_long_ago); }

Picture photo(std::string_view name, PaintFn paint) {
    return Picture{name, {kW, kH}, {kW / 2, kH / 2}, 1, paint, {}, {}};
}

}  // namespace

const Picture* letter_photo(int n) {
    static const Picture foto1 = photo("spr_foto1", paint_photo_1);
    static const Picture foto4 = photo("spr_foto4", paint_photo_4);
    static const Picture escritura = photo("spr_escritura", paint_deed);
    static const Picture foto2 = photo("spr_foto2", paint_photo_2);
    static const Picture foto3 = photo("spr_foto3", paint_photo_3);
    switch (n) {
        case 1:
            return &foto1;
        case 3:
            return &foto4;
        case 5:
            return &escritura;
        case 6:
            return &foto2;
        case 8:
            return &foto3;
        default:
            return nullptr;
    }
}

double letter_photo_turn(int n) {
    switch (n) {
        case 1:
            return 13;
        case 3:
            return 12;
        case 5:
        case 6:
        case 8:
            return 11;
        default:
            return 0;
    }
}

}  // namespace hfc::pictures

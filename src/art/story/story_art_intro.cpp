// Painters of the intro's comic page: the page, the six panels laid out around their fixed text boxes, the boxes
// and the arrow. Each panel is painted in its own frame's units; what stands under a text box is only backdrop.
#include <array>
#include <cmath>
#include <cstdint>

#include "art/paint/boxed_picture.h"
#include "art/paint/fonts.h"
#include "art/paint/kit.h"
#include "art/paint/noise.h"
#include "art/paint/paint_context.h"
#include "art/story/story_art.h"
#include "art/story/story_art_people.h"

namespace hfc::pictures {

namespace {

using namespace kit;
using namespace story_art;

constexpr Colour kFrameLine = 0xf4efe2;

Vec2 frame_size(int n) {
    const Box& f = kIntroPanels[static_cast<std::size_t>(n - 1)].frame;
    return f.max - f.min;
}

// Clips to the frame, runs the scene, then draws the frame's border over it.
template <typename Scene>
void framed(cairo_t* cr, int n, Scene scene) {
    const Vec2 s = frame_size(n);
    cairo_save(cr);
    rounded(cr, 1.5, 1.5, s.x - 3, s.y - 3, 6);
    cairo_clip(cr);
    scene(cr, s.x, s.y);
    cairo_restore(cr);
    rounded(cr, 1.5, 1.5, s.x - 3, s.y - 3, 6);
    stroke(cr, kOutline, 3);
    rounded(cr, 0.5, 0.5, s.x - 1, s.y - 1, 7);
    stroke(cr, kFrameLine, 1.2, 0.9);
}

void floodlight(cairo_t* cr, double x, double y, double s, double alpha) {
    cairo_move_to(cr, x, y + s * 0.5);
    cairo_line_to(cr, x, y + s * 4);
    stroke(cr, 0x0a1220, s * 0.25, alpha);
    rounded(cr, x - s * 0.8, y - s * 0.3, s * 1.6, s * 0.9, s * 0.15);
    fill(cr, 0x0a1220, alpha);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            oval(cr, x - s * 0.5 + i * s * 0.5, y + j * s * 0.35, s * 0.16, s * 0.14);
            fill(cr, 0xfff6d6, alpha);
        }
    glow(cr, x, y + s * 0.2, s * 4, 0xfff3c4, 0.22 * alpha);
}

// A wooden barrier at the front of the stand.
void barrier(cairo_t* cr, double y, double w, double h, double light) {
    cairo_rectangle(cr, -2, y, w + 4, h);
    fade(cr, y, y + h, 0x9a6a3c, 0x6b4426, light, light);
    cairo_fill_preserve(cr);
    stroke(cr, kOutline, 2);
    for (double x = 18; x < w; x += 46) {
        cairo_move_to(cr, x, y + 3);
        cairo_line_to(cr, x, y + h - 3);
        stroke(cr, 0x4a2e18, 1.2, 0.6);
    }
    cairo_move_to(cr, 0, y + h * 0.35);
    cairo_line_to(cr, w, y + h * 0.35);
    stroke(cr, 0xffffff, 1, 0.15 * light);
}

// --- 1: the boy and his grandfather in the old stand ------------------------------------------------------

void scene_stand(cairo_t* cr, double w, double h) {
    fade(cr, 0, h, 0x6fb2e0, 0xcfe8f4);
    cairo_paint(cr);
    // The stand rising behind them, full of Sunday fans.
    stand_crowd(cr, 0, 40, w, 270, 11, 0x8fb8d8, 0.45, 17);
    for (double y = 60; y < 270; y += 22) {
        cairo_rectangle(cr, 0, y + 14, w, 3);
        fill(cr, 0x6b4426, 0.5);
    }
    cairo_rectangle(cr, 0, 0, w, 44);
    fade(cr, 0, 44, 0x3b4f66, 0x2a394c);
    cairo_fill(cr);
    glow(cr, 165, 230, 130, 0xffffff, 0.35);
    // The grandfather, his arm round the boy; the boy holds the scarf up.
    grandfather_torso(cr, 120, 214, 82, 90);
    limb(cr, {{150, 228}, {196, 236}, {226, 240}}, 13, kCardigan);
    boy_torso(cr, 214, 236, 54, 64, false);
    hand(cr, 238, 242, 6.5, kGrandpaSkin);
    limb(cr, {{236, 250}, {256, 216}, {266, 180}}, 9, kScarfBlue);
    hand(cr, 266, 176, 5.5, kBoySkin);
    raised_scarf(cr, {266, 172}, {318, 152}, 12);
    boy_head(cr, {212, 212, 17, -0.45, Mood::smile});
    grandfather_head(cr, {118, 186, 24, 0.35, Mood::laugh});
    barrier(cr, 268, w, 30, 1);
}

// --- 2: many wins -------------------------------------------------------------------------------------------

void confetti(cairo_t* cr, double w, double h, std::uint32_t salt, int count) {
    static constexpr Colour kColours[] = {kGold, 0xffffff, kClubBlue, 0x7cc4ff};
    for (int i = 0; i < count; ++i) {
        const double x = noise(static_cast<std::uint32_t>(i), salt) * w;
        const double y = 40 + noise(static_cast<std::uint32_t>(i), salt + 1) * (h - 40);
        const double a = noise(static_cast<std::uint32_t>(i), salt + 2) * kPi;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        cairo_rectangle(cr, -3, -1.5, 6, 3);
        fill(cr, kColours[i % 4], 0.95);
        cairo_restore(cr);
    }
}

void scene_wins(cairo_t* cr, double w, double h) {
    fade(cr, 0, h, kNavy, 0x1d4478);
    cairo_paint(cr);
    floodlight(cr, 30, 62, 10, 1);
    floodlight(cr, w - 30, 62, 10, 1);
    stand_crowd(cr, 0, 120, w, 250, 9, kNavy, 0.4, 23);
    // The scoreboard: a win.
    rounded(cr, w / 2 - 40, 58, 80, 32, 5);
    inked(cr, 0x0a1220, 2);
    text(cr, "3-1", font_id(Font::digits), 17, w / 2, 74, kGold);
    grandfather_torso(cr, 78, 196, 78, 100);
    limb(cr, {{50, 206}, {34, 168}, {30, 128}}, 13, kCardigan);
    limb(cr, {{106, 206}, {124, 168}, {128, 128}}, 13, kCardigan);
    hand(cr, 30, 124, 7, kGrandpaSkin);
    hand(cr, 128, 124, 7, kGrandpaSkin);
    raised_scarf(cr, {30, 118}, {128, 118}, 13);
    grandfather_head(cr, {78, 170, 22, 0.1, Mood::laugh});
    // The boy jumps beside him, both arms up.
    boy_torso(cr, 146, 236, 50, 64);
    limb(cr, {{126, 244}, {118, 214}, {120, 190}}, 9, kScarfBlue);
    limb(cr, {{166, 244}, {174, 214}, {172, 190}}, 9, kScarfBlue);
    hand(cr, 120, 186, 5.5, kBoySkin);
    hand(cr, 172, 186, 5.5, kBoySkin);
    boy_head(cr, {146, 214, 16, -0.2, Mood::laugh});
    confetti(cr, w, h, 5, 70);
    glow(cr, w / 2, 150, 120, 0xffe08a, 0.12);
}

// --- 3: and some defeats ------------------------------------------------------------------------------------

void rain(cairo_t* cr, double w, double h, std::uint32_t salt) {
    for (int i = 0; i < 90; ++i) {
        const double x = noise(static_cast<std::uint32_t>(i), salt) * (w + 40) - 20;
        const double y = noise(static_cast<std::uint32_t>(i), salt + 3) * h;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - 5, y + 16);
        stroke(cr, 0xc9d9ea, 1.1, 0.55);
    }
}

void scene_defeats(cairo_t* cr, double w, double h) {
    fade(cr, 0, h, 0x1f2a38, 0x3a4a5c);
    cairo_paint(cr);
    stand_crowd(cr, 0, 120, w, 250, 9, 0x2a3646, 0.7, 29);
    rounded(cr, w / 2 - 40, 58, 80, 32, 5);
    inked(cr, 0x0a1220, 2);
    text(cr, "0-2", font_id(Font::digits), 17, w / 2, 74, 0xd84a4a);
    // Under one umbrella: the grandfather comforts the boy, his arm round him.
    grandfather_torso(cr, 62, 204, 76, 96);
    limb(cr, {{88, 216}, {116, 226}, {138, 232}}, 12, kCardigan);
    boy_torso(cr, 130, 240, 48, 60);
    hand(cr, 150, 236, 6, kGrandpaSkin);
    boy_head(cr, {128, 222, 15, -0.2, Mood::sad});
    grandfather_head(cr, {62, 178, 21, 0.5, Mood::tired});
    // The umbrella, held up in his other hand over them both.
    limb(cr, {{36, 216}, {30, 186}, {44, 160}}, 12, kCardigan);
    cairo_move_to(cr, 46, 160);
    cairo_line_to(cr, 88, 52);
    stroke(cr, 0x222222, 2.4);
    cairo_move_to(cr, 46, 160);
    cairo_curve_to(cr, 44, 168, 36, 168, 36, 162);
    stroke(cr, 0x222222, 2.4);
    hand(cr, 45, 157, 6.5, kGrandpaSkin);
    cairo_move_to(cr, 6, 110);
    cairo_curve_to(cr, 20, 44, 150, 36, 166, 102);
    for (int k = 0; k < 4; ++k) {
        // Scallops back along the rim, from tip to tip.
        const double x0 = 166 - k * 40, x1 = x0 - 40, y0 = 102 + k * 2, y1 = y0 + 2;
        cairo_curve_to(cr, x0 - 8, y0 - 12, x1 + 8, y1 - 12, x1, y1);
    }
    cairo_close_path(cr);
    inked(cr, 0x1c2230, 2.2);
    for (double x : {46.0, 86.0, 126.0}) {
        cairo_move_to(cr, 88, 50);
        cairo_line_to(cr, x, 104);
        stroke(cr, 0x3a4458, 1.2);
    }
    cairo_move_to(cr, 88, 50);
    cairo_line_to(cr, 88, 40);
    stroke(cr, 0x222222, 2.2);
    rain(cr, w, h, 41);
    cairo_rectangle(cr, 0, 0, w, h);
    fill(cr, 0x4a6a8a, 0.12);
}

// --- 4: the flight home -------------------------------------------------------------------------------------

void airliner(cairo_t* cr, double x, double y, double len) {
    const double s = len / 150;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    cairo_rotate(cr, -0.08);
    // Far wing, body, tail, near wing and engine.
    cairo_move_to(cr, 10, -4);
    cairo_line_to(cr, -18, -26);
    cairo_line_to(cr, -8, -26);
    cairo_line_to(cr, 26, -4);
    cairo_close_path(cr);
    inked(cr, 0xaab6c6, 2);
    cairo_move_to(cr, -70, -6);
    cairo_curve_to(cr, -40, -12, 50, -12, 68, -6);
    cairo_curve_to(cr, 80, -2, 80, 6, 68, 8);
    cairo_curve_to(cr, 40, 12, -40, 10, -66, 6);
    cairo_close_path(cr);
    inked(cr, 0xf2f4f8, 2);
    cairo_move_to(cr, -58, -6);
    cairo_line_to(cr, -76, -32);
    cairo_line_to(cr, -64, -32);
    cairo_line_to(cr, -40, -8);
    cairo_close_path(cr);
    inked(cr, kClubBlue, 2);
    for (int i = 0; i < 12; ++i) {
        oval(cr, -40 + i * 8, -3, 1.6, 1.8);
        fill(cr, 0xffd77a);
    }
    cairo_move_to(cr, 8, 4);
    cairo_line_to(cr, -26, 30);
    cairo_line_to(cr, -14, 30);
    cairo_line_to(cr, 30, 4);
    cairo_close_path(cr);
    inked(cr, 0xd5dce6, 2);
    rounded(cr, -8, 10, 20, 8, 4);
    inked(cr, 0x9aa6b8, 1.6);
    // Its lights.
    oval(cr, -74, -32, 2.4, 2.4);
    fill(cr, 0xff5a5a);
    oval(cr, -26, 30, 2.4, 2.4);
    fill(cr, 0x6cff8a);
    cairo_restore(cr);
}

void scene_flight(cairo_t* cr, double w, double h) {
    fade(cr, 0, h, 0x060d1a, 0x24345a);
    cairo_paint(cr);
    for (int i = 0; i < 60; ++i) {
        oval(cr, noise(static_cast<std::uint32_t>(i), 61) * w, noise(static_cast<std::uint32_t>(i), 62) * h * 0.8, 0.9,
             0.9);
        fill(cr, 0xffffff, 0.4 + 0.5 * noise(static_cast<std::uint32_t>(i), 63));
    }
    // The moon, and a long cloud under the plane.
    oval(cr, w - 46, 222, 14, 14);
    fill(cr, 0xf6efd0);
    oval(cr, w - 40, 218, 12, 12);
    fill(cr, 0x1a2846);
    oval(cr, 100, 262, 90, 9);
    fill(cr, 0x8da0c0, 0.35);
    // The lights of home below.
    for (int i = 0; i < 16; ++i) {
        const double bw = 12 + noise(static_cast<std::uint32_t>(i), 70) * 16;
        const double bh = 12 + noise(static_cast<std::uint32_t>(i), 71) * 22;
        const double x = i * 19 - 6;
        cairo_rectangle(cr, x, h - bh, bw, bh + 2);
        fill(cr, 0x0d1628);
        for (double wy = h - bh + 4; wy < h - 3; wy += 6)
            for (double wx = x + 3; wx < x + bw - 3; wx += 5)
                if (noise(static_cast<std::uint32_t>(wx * 7 + wy), 72) < 0.45) {
                    cairo_rectangle(cr, wx, wy, 2, 2.5);
                    fill(cr, 0xffd77a, 0.9);
                }
    }
    airliner(cr, 150, 236, 150);
}

// --- 5: the hospital bed ------------------------------------------------------------------------------------

void monitor(cairo_t* cr, double x, double y, double w, double h) {
    rounded(cr, x, y, w, h, 5);
    inked(cr, 0x2b3440, 2);
    rounded(cr, x + 5, y + 5, w - 10, h - 10, 3);
    fill(cr, 0x07130d);
    const double mid = y + h / 2;
    cairo_move_to(cr, x + 8, mid);
    cairo_line_to(cr, x + w * 0.35, mid);
    cairo_line_to(cr, x + w * 0.42, mid - h * 0.28);
    cairo_line_to(cr, x + w * 0.5, mid + h * 0.22);
    cairo_line_to(cr, x + w * 0.56, mid);
    cairo_line_to(cr, x + w - 8, mid);
    stroke(cr, 0x5cff8e, 1.8);
}

void scene_hospital(cairo_t* cr, double w, double h) {
    fade(cr, 0, h, 0xb9d6d2, 0x8fb4b0);
    cairo_paint(cr);
    // The wall's rail. The caption covers the upper left, so nothing with dark edges stands there: through the
    // caption it would read as a stray block behind the words.
    cairo_rectangle(cr, 0, 160, w, 6);
    fill(cr, 0x6f8f8b);
    monitor(cr, 424, 12, 80, 58);
    // The drip, just clear of the caption's right edge (x 418 here).
    cairo_move_to(cr, 425, 84);
    cairo_line_to(cr, 425, 254);
    stroke(cr, 0x8a96a3, 2.4);
    rounded(cr, 420, 84, 10, 22, 4);
    inked(cr, 0xe8f4ff, 1.6);
    // The bed's head rail on the right, the pillow, the grandfather sitting up in his gown with his cardigan
    // round his shoulders, and the blanket along the bottom.
    cairo_rectangle(cr, 430, 92, 80, 6);
    inked(cr, 0xa8b4c2, 1.6);
    for (double x : {430.0, 504.0}) {
        cairo_rectangle(cr, x, 92, 7, 170);
        inked(cr, 0xa8b4c2, 1.6);
    }
    pillow(cr, 468, 132, 78, 50);
    grandfather_torso(cr, 466, 156, 66, 64, false);
    cairo_move_to(cr, 452, 157);
    cairo_line_to(cr, 466, 186);
    cairo_line_to(cr, 480, 157);
    cairo_close_path(cr);
    inked(cr, 0xcfe2f2, 1.4);
    grandfather_head(cr, {464, 132, 22, -0.55, Mood::smile});
    cairo_move_to(cr, -4, 200);
    cairo_curve_to(cr, 160, 188, 330, 184, 430, 182);
    cairo_curve_to(cr, 470, 180, 500, 184, 520, 186);
    cairo_line_to(cr, 520, 260);
    cairo_line_to(cr, -4, 260);
    cairo_close_path(cr);
    inked(cr, 0xf2f6f9, 2);
    cairo_move_to(cr, 300, 190);
    cairo_curve_to(cr, 380, 184, 460, 186, 520, 192);
    stroke(cr, 0xc5d3e0, 6);
    for (double x = 40; x < 400; x += 60) {
        cairo_move_to(cr, x, 206);
        cairo_curve_to(cr, x + 10, 220, x + 6, 236, x + 16, 252);
        stroke(cr, 0xb7c6d4, 1.4);
    }
    cairo_rectangle(cr, -4, 240, 524, 20);
    inked(cr, 0x9fb0c0, 2);
    // His hand on the blanket, his grandson's in it.
    limb(cr, {{444, 172}, {432, 192}, {414, 204}}, 11, kCardigan);
    limb(cr, {{250, 262}, {330, 230}, {386, 212}}, 14, kJacket);
    limb(cr, {{386, 212}, {393, 209}}, 12, 0xdfe8f2);
    hand(cr, 400, 207, 8, kManSkin);
    hand(cr, 411, 204, 7, kGrandpaSkin);
}

// --- 6: a new day at the club -------------------------------------------------------------------------------

void scene_new_day(cairo_t* cr, double w, double h) {
    fade(cr, 0, 170, 0x20325a, 0xf5a65b);
    cairo_paint(cr);
    // The sun comes up behind the old stand.
    glow(cr, 300, 150, 220, 0xffd27a, 0.55);
    oval(cr, 300, 150, 34, 34);
    fill(cr, 0xffe3a0);
    for (int i = 0; i < 10; ++i) {
        const double a = kPi + i * kPi / 9;
        cairo_move_to(cr, 300 + std::cos(a) * 44, 150 + std::sin(a) * 44);
        cairo_line_to(cr, 300 + std::cos(a) * 70, 150 + std::sin(a) * 70);
        stroke(cr, 0xffe3a0, 3, 0.5);
    }
    // The stand and its roof, dark against the dawn.
    cairo_move_to(cr, 0, 110);
    cairo_line_to(cr, 150, 96);
    cairo_line_to(cr, 160, 124);
    cairo_line_to(cr, w, 124);
    cairo_line_to(cr, w, 176);
    cairo_line_to(cr, 0, 176);
    cairo_close_path(cr);
    fill(cr, 0x1c2640);
    cairo_rectangle(cr, 160, 124, w - 160, 52);
    fill(cr, 0x26345a);
    for (double x = 170; x < w; x += 14) {
        cairo_rectangle(cr, x, 132, 9, 5);
        fill(cr, kClubBlue, 0.7);
        cairo_rectangle(cr, x, 146, 9, 5);
        fill(cr, kClubBlue, 0.55);
        cairo_rectangle(cr, x, 160, 9, 5);
        fill(cr, kClubBlue, 0.4);
    }
    floodlight(cr, 40, 66, 9, 0.9);
    floodlight(cr, w - 40, 66, 9, 0.9);
    // The club's crest on the stand.
    club_shield(cr, 80, 124, 36);
    // The pitch in the first light.
    cairo_rectangle(cr, 0, 176, w, h - 176);
    fade(cr, 176, h, 0x5fae5a, kGrassDark);
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) {
        cairo_move_to(cr, i * 70 - 40, 176);
        cairo_line_to(cr, i * 70 - 5, 176);
        cairo_line_to(cr, i * 110 - 170, h);
        cairo_line_to(cr, i * 110 - 225, h);
        cairo_close_path(cr);
        fill(cr, 0xffffff, 0.05);
    }
    cairo_move_to(cr, 0, 190);
    cairo_line_to(cr, w, 190);
    stroke(cr, 0xffffff, 2, 0.7);
    glow(cr, 300, 180, 200, 0xffc070, 0.25);
    // The grandson, seen from behind, takes in his ground; his long shadow runs toward us.
    cairo_move_to(cr, 214, 250);
    cairo_line_to(cr, 170, 262);
    cairo_line_to(cr, 196, 262);
    cairo_line_to(cr, 236, 250);
    cairo_close_path(cr);
    fill(cr, 0x0b1729, 0.35);
    limb(cr, {{214, 212}, {210, 250}}, 11, 0x2b2b33);
    limb(cr, {{230, 212}, {236, 250}}, 11, 0x2b2b33);
    cairo_move_to(cr, 196, 174);
    cairo_curve_to(cr, 196, 160, 248, 160, 248, 174);
    cairo_line_to(cr, 244, 216);
    cairo_line_to(cr, 200, 216);
    cairo_close_path(cr);
    inked(cr, kJacket, 2);
    limb(cr, {{198, 176}, {192, 212}}, 10, kJacket);
    limb(cr, {{246, 176}, {252, 212}}, 10, kJacket);
    oval(cr, 222, 150, 13, 14);
    inked(cr, kManSkin, 1.6);
    cairo_move_to(cr, 209, 152);
    cairo_curve_to(cr, 206, 128, 238, 128, 235, 152);
    cairo_curve_to(cr, 230, 160, 214, 160, 209, 152);
    cairo_close_path(cr);
    inked(cr, kManHair, 1.6);
}

// The gutter between the strip's two scenes, at x, from below their shared box to the foot.
constexpr double kGutterTop = 50;  // the box's foot, from the strip's top

void gutter(cairo_t* cr, double x, double h) {
    cairo_move_to(cr, x, kGutterTop);
    cairo_line_to(cr, x, h);
    stroke(cr, kOutline, 3);
    for (double edge : {x - 2, x + 2}) {
        cairo_move_to(cr, edge, kGutterTop);
        cairo_line_to(cr, edge, h - 1);
        stroke(cr, kFrameLine, 1.2, 0.9);
    }
}

// Panel 2: the whole strip, the wins on the left of the gutter and, to its right, the part still to come.
void paint_strip(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    const double left = kIntroGutterX - kIntroPanels[1].frame.min.x;
    framed(cr, 2, [left](cairo_t* c, double, double h) {
        fade(c, 0, h, 0x13223d, 0x182c4c);
        cairo_paint(c);
        cairo_save(c);
        cairo_rectangle(c, 0, 0, left, h);
        cairo_clip(c);
        scene_wins(c, left, h);
        cairo_restore(c);
        gutter(c, left, h);
    });
}

// Panel 3: the strip's right part, the strip's own edge on its top, right and foot and the gutter on its left.
void paint_strip_right(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    const Vec2 s = frame_size(3);
    const double reach = 12;  // the strip's rounded outline starts this far left, outside this picture
    cairo_save(cr);
    rounded(cr, -reach, 1.5, s.x + reach - 1.5, s.y - 3, 6);
    cairo_clip(cr);
    scene_defeats(cr, s.x, s.y);
    cairo_restore(cr);
    rounded(cr, -reach, 1.5, s.x + reach - 1.5, s.y - 3, 6);
    stroke(cr, kOutline, 3);
    rounded(cr, -reach, 0.5, s.x + reach - 0.5, s.y - 1, 7);
    stroke(cr, kFrameLine, 1.2, 0.9);
    gutter(cr, 0, s.y);
}

void paint_panel_1(PaintContext& p, int) { framed(p.cr, 1, scene_stand); }
void paint_panel_4(PaintContext& p, int) { framed(p.cr, 4, scene_flight); }
void paint_panel_5(PaintContext& p, int) { framed(p.cr, 5, scene_hospital); }
void paint_panel_6(PaintContext& p, int) { framed(p.cr, 6, scene_new_day); }

template <int N>
void paint_caption(PaintContext& p, int) {
    const Box& b = kIntroPanels[N - 1].caption;
    rounded(p.cr, 0, 0, b.max.x - b.min.x, b.max.y - b.min.y, 8);
    fill(p.cr, 0x000000, 0.8);
}

void paint_page(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    fade(cr, 0, 562, kNavy, 0x101f38);
    cairo_paint(cr);
    // A fine halftone over the page, as on printed comics.
    for (double y = 6; y < 562; y += 12)
        for (double x = 6 + (static_cast<int>(y / 12) % 2) * 6; x < 1000; x += 12) {
            oval(cr, x, y, 1.3, 1.3);
            fill(cr, 0xffffff, 0.035);
        }
    // The frames still to come, faintly; panel 3's lies within the strip it shares with panel 2.
    for (const IntroPanel& q : kIntroPanels) {
        if (&q == &kIntroPanels[2]) continue;
        rounded(cr, q.frame.min.x + 1.5, q.frame.min.y + 1.5, q.frame.max.x - q.frame.min.x - 3,
                q.frame.max.y - q.frame.min.y - 3, 6);
        fill(cr, 0xffffff, 0.03);
        rounded(cr, q.frame.min.x + 1.5, q.frame.min.y + 1.5, q.frame.max.x - q.frame.min.x - 3,
                q.frame.max.y - q.frame.min.y - 3, 6);
        const double dash[] = {6, 5};
        cairo_set_dash(cr, dash, 2, 0);
        stroke(cr, kFrameLine, 1.2, 0.18);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
}

void paint_arrow(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    oval(cr, 48, 52, 42, 42);
    fill(cr, 0x000000, 0.35);
    oval(cr, 48, 48, 42, 42);
    fade(cr, 6, 90, 0x45c264, kLeadGreen, 1.05, 0.85);
    cairo_fill(cr);
    oval(cr, 48, 48, 42, 42);
    stroke(cr, 0xffffff, 2.5, 0.9);
    oval(cr, 48, 34, 30, 16);
    fill(cr, 0xffffff, 0.12);
    // Pointing left; the screen mirrors it.
    cairo_move_to(cr, 24, 48);
    cairo_line_to(cr, 50, 24);
    cairo_line_to(cr, 50, 38);
    cairo_line_to(cr, 72, 38);
    cairo_line_to(cr, 72, 58);
    cairo_line_to(cr, 50, 58);
    cairo_line_to(cr, 50, 72);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    ink(cr, 0x1a5a2c);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    fill(cr, 0xffffff);
}

Picture panel_picture(std::string_view name, int n, PaintFn paint) {
    return boxed_picture(name, frame_size(n), {0, 0}, 1, paint);
}

Picture caption_picture(std::string_view name, int n, PaintFn paint) {
    const Box& b = kIntroPanels[static_cast<std::size_t>(n - 1)].caption;
    const Vec2 s = b.max - b.min;
    return Picture{name, s, {0, 0}, 1, paint, {}, {}};
}

}  // namespace

const Picture& intro_page() {
    static const Picture p{"intro_page", {1000, 562}, {0, 0}, 1, paint_page, {}, {}};
    return p;
}

const Picture& intro_panel(int n) {
    // Each panel comes after the one before it.
    struct Panels {
        std::array<Picture, 6> all{
            panel_picture("intro_panel1", 1, paint_panel_1),     panel_picture("intro_panel2", 2, paint_strip),
            panel_picture("intro_panel3", 3, paint_strip_right), panel_picture("intro_panel4", 4, paint_panel_4),
            panel_picture("intro_panel5", 5, paint_panel_5),     panel_picture("intro_panel6", 6, paint_panel_6),
        };
        Panels() {
            for (std::size_t i = 0; i + 1 < all.size(); ++i) all[i].next = &all[i + 1];
        }
    };
    static const Panels panels;
    return panels.all[static_cast<std::size_t>(n < 1 ? 0 : n > 6 ? 5 : n - 1)];
}

const Picture& intro_caption(int n) {
    static const Picture none{"intro_caption_none", {1, 1}, {0, 0}, 1, nullptr, {}, {}};
    static const std::array<Picture, 6> captions{
        caption_picture("intro_caption1", 1, paint_caption<1>),
        caption_picture("intro_caption2", 2, paint_caption<2>),
        none,
        caption_picture("intro_caption4", 4, paint_caption<4>),
        caption_picture("intro_caption5", 5, paint_caption<5>),
        caption_picture("intro_caption6", 6, paint_caption<6>),
    };
    if (n < 1 || n > 6) return none;
    return captions[static_cast<std::size_t>(n - 1)];
}

const Picture& intro_arrow() {
    static const Picture p{"intro_arrow", {96, 96}, {48, 48}, 1, paint_arrow, Shape{{Circle{{0, 0}, 44}}}, {}};
    return p;
}

}  // namespace hfc::pictures

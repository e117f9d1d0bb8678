// Painters of the new-game screens: floodlit backdrops with a banner for the heading, difficulty cards with stars,
// flag cards, the club-name plate, and the keyboard's tray, keys, bubble and icons.
#include "art/front/new_game_art.h"

#include <cmath>

#include "art/paint/boxed_picture.h"
#include "art/paint/kit.h"
#include "art/paint/paint_context.h"
#include "art/paint/turns.h"

namespace hfc::pictures {

namespace {

using namespace kit;

// The ground at night, dimmed towards the middle so that headings and cards stand out.
void floodlit(cairo_t* cr, unsigned seed) {
    // The stadium is painted first and the dark veil over it, so the seed changes only what the
    // veil covers. The three backdrops of this screen group pass different seeds: 21, 33 and 45.
    night_stadium(cr, seed);
    cairo_pattern_t* g = cairo_pattern_create_radial(500, 300, 60, 500, 300, 520);
    // The veil's opacity falls from 0.62 within 60 units of (500, 300) to 0.2 at 520 units, so the
    // edges stay brighter than the middle.
    cairo_pattern_add_color_stop_rgba(g, 0, 0.04, 0.09, 0.16, 0.62);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.04, 0.09, 0.16, 0.2);
    paint_soft(cr, g);
    // The pattern is created here and so must be released here, once the paint that uses it is
    // done.
    cairo_pattern_destroy(g);
}

// Adds a closed pentagon to the current path without painting it; `turn` is the angle of its first
// corner. With y growing downward, -kTau / 4 puts that corner at the top. The new sub-path keeps
// the first line from joining an earlier shape, which lets ball() gather six pentagons and fill
// them at once.
void pentagon(cairo_t* cr, double cx, double cy, double r, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 5; ++i) {
        const double a = turn + i * kTau / 5;
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    cairo_close_path(cr);
}

// A ball with a black patch in the middle and five cut by its rim.
void ball(cairo_t* cr, double cx, double cy, double r) {
    oval(cr, cx + r * 0.12, cy + r * 0.18, r, r);
    fill(cr, 0x000000, 0.3);
    cairo_save(cr);
    // The clip cuts the rim patches to the ball's outline. It also clears the path, so the
    // pentagons below start from an empty one.
    oval(cr, cx, cy, r, r);
    cairo_clip(cr);
    fade(cr, cy - r, cy + r, 0xffffff, 0xd9dde3);
    cairo_paint(cr);
    pentagon(cr, cx, cy, r * 0.34, -kTau / 4);
    for (int i = 0; i < 5; ++i) {
        // The patches start a half turn away from the middle pentagon's top corner, which with
        // five of them puts each one opposite a flat side. Their centres lie at 0.98 r and their
        // outer corners reach 1.32 r, so the clip removes roughly the outer half.
        const double a = kTau / 4 + i * kTau / 5;
        pentagon(cr, cx + std::cos(a) * r * 0.98, cy + std::sin(a) * r * 0.98, r * 0.34, a);
    }
    fill(cr, kInk);
    for (int i = 0; i < 5; ++i) {
        // These angles are those of the middle pentagon's corners, and 0.34 r is its radius. Each
        // seam therefore begins exactly on a corner and runs out to 0.72 r between two rim
        // patches.
        const double a = -kTau / 4 + i * kTau / 5;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.34, cy + std::sin(a) * r * 0.34);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.72, cy + std::sin(a) * r * 0.72);
    }
    stroke(cr, kInk, r * 0.07);
    cairo_restore(cr);
    // The rim is stroked after the restore, because the clip would cut away the half of the line
    // that lies outside the circle.
    oval(cr, cx, cy, r, r);
    stroke(cr, kInk, r * 0.08, 0.7);
}

void paint_difficulty_backdrop(PaintContext& p, int) {
    floodlit(p.cr, 21);
    heading_banner(p.cr, 505, 130, 420, 74);
}

void paint_country_backdrop(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    floodlit(cr, 33);
    // A faint globe behind the flags: the three leagues lie far apart.
    cairo_save(cr);
    // Clipping uses up the path, so the same circle is traced again for the fill.
    oval(cr, 505, 372, 330, 330);
    cairo_clip(cr);
    oval(cr, 505, 372, 330, 330);
    fill(cr, kSteel, 0.18);
    for (int i = -3; i <= 3; ++i) {
        // Meridians share the globe's full height and narrow by the cosine of their angle:
        // half-widths of about 330, 305, 233 and 126 for i of 0, 1, 2 and 3.
        oval(cr, 505, 372, 330 * std::cos(i * kTau / 16) + 0.1, 330);
        stroke(cr, 0xcfe6ff, 1.2, 0.12);
        // The parallels are drawn longer than the globe is wide, 160 to 850 against 175 to 835,
        // and the clip trims them to the circle.
        cairo_move_to(cr, 160, 372 + i * 70);
        cairo_line_to(cr, 850, 372 + i * 70);
        stroke(cr, 0xcfe6ff, 1.2, 0.12);
    }
    cairo_restore(cr);
    oval(cr, 505, 372, 330, 330);
    stroke(cr, 0xcfe6ff, 2, 0.18);
    // The globe's top is at y 42, above the banner's centre at 130, so the banner has to come last
    // to lie over it.
    heading_banner(cr, 505, 130, 460, 74);
}

// The club-name screen below the keyboard: one panel holding the prompt, the notice and the plate's dark slot.
void paint_name_backdrop(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    floodlit(cr, 45);
    plate(cr, 185, 242, 640, 188, kPanel, 16, 5, 1.1);
    rounded(cr, 193, 250, 624, 172, 11);
    stroke(cr, kGold, 1.4, 0.7);
    // The slot the name plate sits in; while the plate blinks off, the slot shows.
    rounded(cr, 263, 328, 484, 88, 14);
    fill(cr, 0x050b16);
    rounded(cr, 263, 328, 484, 88, 14);
    fade(cr, 328, 416, 0x000000, kSteel, 1, 0.6);
    cairo_fill_preserve(cr);
    stroke(cr, 0xffffff, 1, 0.15);
}

// Paints a whole card for one level: `stars` sets how many of the two stars are gold and where the
// ball lies on the strip. A pressed card moves down 3 units, and everything on its face adds `d`
// to its y to move along with the plate.
void paint_difficulty_card(cairo_t* cr, int frame, int stars, Colour strip) {
    const double d = frame == 1 ? 3 : 0;
    if (frame == 1)
        plate(cr, 6, 9, 268, 190, kClubBlue, 18, 3, 0.85);
    else
        plate(cr, 6, 6, 268, 190, kClubBlue, 18, 6);
    rounded(cr, 14, 14 + d, 252, 174, 12);
    stroke(cr, 0xffffff, 1.2, 0.25);
    // Stars: the gold ones are this level's, out of two.
    for (int i = 0; i < 2; ++i) {
        // Half a step either side of the middle: the centres fall at x 112 and 168.
        const double cx = 140 + (i - 0.5) * 56;
        star_path(cr, cx + 1, 58 + d + 3, 23);
        fill(cr, 0x000000, 0.3);
        star_path(cr, cx, 58 + d, 23);
        if (i < stars) {
            // The gradient spans the star's own height, 23 units above and below its centre at 58
            // + d.
            fade(cr, 35 + d, 81 + d, 0xffe27a, kGold);
            cairo_fill(cr);
        } else {
            fill(cr, kNavy, 0.55);
            star_path(cr, cx, 58 + d, 23);
            stroke(cr, 0xffffff, 1.5, 0.35);
        }
    }
    // A strip of pitch along the foot, coloured by the level.
    rounded(cr, 40, 146 + d, 200, 30, 8);
    fill(cr, strip, 1, 0.85);
    rounded(cr, 40, 146 + d, 200, 30, 8);
    stroke(cr, 0xffffff, 1.4, 0.5);
    cairo_move_to(cr, 140, 146 + d);
    cairo_line_to(cr, 140, 176 + d);
    stroke(cr, 0xffffff, 1.4, 0.5);
    oval(cr, 140, 161 + d, 9, 9);
    stroke(cr, 0xffffff, 1.4, 0.5);
    // The ball moves away from the centre spot with the level: x 170 for one star, 200 for two,
    // both inside the strip's right end at 240.
    ball(cr, 140 + 30 * stars, 161 + d, 8);
}

void paint_easy(PaintContext& p, int frame) { paint_difficulty_card(p.cr, frame, 1, kGrass); }
void paint_medium(PaintContext& p, int frame) { paint_difficulty_card(p.cr, frame, 2, kGold); }

// The flag painter is a template argument, so each flag gets a plain function with the same
// parameters as the other painters and nothing has to be captured or looked up while painting.
template <void (*Flag)(cairo_t*, double, double, double, double)>
void paint_country(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    plate(cr, 4, 4, 212, 112, kPanel, 14, 4, 1.2);
    rounded(cr, 15, 13, 190, 94, 9);
    fill(cr, kGold);
    // The cloth is inset 3 units on every side of the gold shape beneath it, and what remains
    // visible of the gold is the frame.
    Flag(cr, 18, 16, 184, 88);
    // A sheen over the upper half of the cloth.
    cairo_save(cr);
    rounded(cr, 18, 16, 184, 88, 8);
    cairo_clip(cr);
    fade(cr, 16, 60, 0xffffff, 0xffffff);
    cairo_paint_with_alpha(cr, 0.14);
    cairo_restore(cr);
}

void paint_name_field(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    rounded(cr, 2, 2, 476, 80, 14);
    fade(cr, 2, 82, kClubBlue, kPanel, 1.15, 0.9);
    cairo_fill(cr);
    glow(cr, 240, 10, 260, 0x6fb0ff, 0.18);
    rounded(cr, 2, 2, 476, 80, 14);
    stroke(cr, kGold, 3);
    rounded(cr, 9, 9, 462, 66, 9);
    stroke(cr, 0xffffff, 1, 0.25);
    // The balls sit 32 units in from the plate's two ends, leaving the stretch between about x 48
    // and 434 free.
    ball(cr, 34, 42, 12);
    ball(cr, 446, 42, 12);
}

void paint_tray(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    // The soft shadow is three faint layers, widest first. Where all three overlap, close to the
    // tray, their opacities of 0.12 build up to about 0.32.
    for (double spread : {8.0, 5.0, 2.0}) {
        rounded(cr, 4 - spread, -30, 992 + 2 * spread, 258 + spread + 4, 18 + spread);
        fill(cr, 0x000000, 0.12);
    }
    // The tray starts at y -30, which puts its rounded top corners outside the picture, so it
    // seems to hang from the edge. Its foot is at 228, leaving 8 units of the 236-high picture for
    // the shadow.
    rounded(cr, 4, -30, 992, 258, 18);
    fade(cr, 0, 228, kPanel, kNavy, 1.25, 1);
    cairo_fill(cr);
    // Wells where the keys stand on a 1000-unit keyboard; they show while the keys are hidden.
    auto well = [&](double cx, double cy, double w) {
        rounded(cr, cx - w / 2 + 3, cy - 22, w - 6, 44, 8);
        fill(cr, 0x000000, 0.22);
        rounded(cr, cx - w / 2 + 3, cy - 22, w - 6, 44, 8);
        stroke(cr, 0xffffff, 1, 0.06);
    };
    // Letter keys repeat every 94 units and are 89 wide, leaving 5 between them; the first row's
    // centres run from 60 to 906. The widths 89, 125 and 366 are those of the key pictures below,
    // so a new key size or layout must be repeated here.
    for (int i = 0; i < 10; ++i) well(60 + 94 * i, 26, 89);
    for (int i = 0; i < 9; ++i) well(106 + 94 * i, 82, 89);
    for (int i = 0; i < 7; ++i) well(200 + 94 * i, 138, 89);
    well(84, 139, 125);
    well(873, 139, 125);
    well(120, 195, 125);
    well(482, 195, 366);
    well(723, 195, 89);
    cairo_move_to(cr, 22, 226);
    cairo_line_to(cr, 978, 226);
    stroke(cr, kGold, 2, 0.8);
    rounded(cr, 4, -30, 992, 258, 18);
    stroke(cr, 0xffffff, 1, 0.15);
}

// A key cap, its face centred on the key: up it stands on a darker lip, pressed it sinks, lights up and takes a
// gold edge.
void paint_key(cairo_t* cr, double w, double h, Colour c, int frame) {
    // For the 51-high keys the face is 41 high: it covers y 3 to 44 when up and 6 to 47 when
    // pressed. The lip reaches 49, so 5 units of it show below a raised face.
    const double r = 8, face = h - 10;
    rounded(cr, 2, 5, w - 4, h - 5, r);
    fill(cr, 0x000000, 0.35);
    // A pressed key ignores its own colour `c`, so letter, function and space keys all light up in
    // the same blue. It returns early because the sunken face has no lip to stand on.
    if (frame == 1) {
        rounded(cr, 3, 6, w - 6, face, r);
        fade(cr, 6, 6 + face, kClubBlue, kClubBlue, 1.35, 1.0);
        cairo_fill(cr);
        rounded(cr, 3, 6, w - 6, face, r);
        stroke(cr, kGold, 2);
        return;
    }
    rounded(cr, 3, 6, w - 6, face + 2, r);
    fill(cr, c, 1, 0.55);
    rounded(cr, 3, 3, w - 6, face, r);
    fade(cr, 3, 3 + face, c, c, 1.35, 1.0);
    cairo_fill(cr);
    rounded(cr, 3, 3, w - 6, face, r);
    stroke(cr, 0xffffff, 1, 0.22);
}

// The sizes passed here must match those in letter_key(), function_key() and space_key(), or the
// cap will not fill its picture.
void paint_letter_key(PaintContext& p, int frame) { paint_key(p.cr, 89, 51, kSteel, frame); }
void paint_function_key(PaintContext& p, int frame) { paint_key(p.cr, 125, 51, 0x1c3458, frame); }
void paint_space_key(PaintContext& p, int frame) { paint_key(p.cr, 366, 51, kSteel, frame); }

void paint_bubble(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    // Traces the bubble clockwise from its top left, with the tail as a notch in the lower edge;
    // `dy` shifts the whole shape, so the shadow and the body share one outline. The tail's tip is
    // at x 56.5, the middle of the 113-wide picture.
    auto outline = [&](double dy) {
        cairo_new_path(cr);
        const double l = 3, t = 2 + dy, r = 110, b = 64 + dy, rad = 14;
        cairo_move_to(cr, l + rad, t);
        cairo_line_to(cr, r - rad, t);
        cairo_arc(cr, r - rad, t + rad, rad, -kTau / 4, 0);
        cairo_line_to(cr, r, b - rad);
        cairo_arc(cr, r - rad, b - rad, rad, 0, kTau / 4);
        cairo_line_to(cr, 67, b);
        cairo_line_to(cr, 56.5, 77 + dy);
        cairo_line_to(cr, 46, b);
        cairo_line_to(cr, l + rad, b);
        cairo_arc(cr, l + rad, b - rad, rad, kTau / 4, kTau / 2);
        cairo_line_to(cr, l, t + rad);
        cairo_arc(cr, l + rad, t + rad, rad, kTau / 2, 3 * kTau / 4);
        cairo_close_path(cr);
    };
    outline(1.5);
    fill(cr, 0x000000, 0.35);
    outline(0);
    fade(cr, 2, 64, kClubBlue, kPanel, 1.3, 1);
    // The fill keeps the path so that the gold edge can follow the same outline.
    cairo_fill_preserve(cr);
    stroke(cr, kGold, 2.2);
}

void paint_caps(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    const double cx = 62.5;
    cairo_move_to(cr, cx, 9);
    cairo_line_to(cr, cx + 14, 24);
    cairo_line_to(cr, cx + 6.5, 24);
    cairo_line_to(cr, cx + 6.5, 33);
    cairo_line_to(cr, cx - 6.5, 33);
    cairo_line_to(cr, cx - 6.5, 24);
    cairo_line_to(cr, cx - 14, 24);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // On is a solid gold arrow with a bar beneath it, off is the bare outline in white; the state
    // shows by shape as well as by colour.
    if (frame == 1) {
        fill(cr, kGold);
        rounded(cr, cx - 7.5, 36, 15, 3.5, 1.5);
        fill(cr, kGold);
    } else {
        stroke(cr, 0xffffff, 2.2);
    }
}

void paint_delete(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    // The tag is centred on y 23.5, the middle of a raised key's face, and not on the picture's
    // own middle at 25.5.
    cairo_move_to(cr, 44, 23.5);
    cairo_line_to(cr, 56, 12);
    cairo_line_to(cr, 83, 12);
    cairo_line_to(cr, 83, 35);
    cairo_line_to(cr, 56, 35);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    stroke(cr, 0xffffff, 2.2);
    // Both strokes of the cross go into one path and are drawn together.
    cairo_move_to(cr, 63, 18);
    cairo_line_to(cr, 75, 29);
    cairo_move_to(cr, 75, 18);
    cairo_line_to(cr, 63, 29);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, 0xffffff, 2.4);
}

// Describes a one-frame, full-screen picture with its origin at the top-left. The names passed in
// are literals, which outlive the static pictures built from them.
Picture backdrop(std::string_view name, PaintFn paint) { return Picture{name, {1000, 562}, {0, 0}, 1, paint, {}, {}}; }

}  // namespace

// Like the other accessors below, this builds its picture on the first call and returns the same
// object from then on, so callers may keep the reference.
const Picture& difficulty_backdrop() {
    static const Picture p = backdrop("difficulty_backdrop", paint_difficulty_backdrop);
    return p;
}
const Picture& country_backdrop() {
    static const Picture p = backdrop("country_backdrop", paint_country_backdrop);
    return p;
}
const Picture& name_backdrop() {
    static const Picture p = backdrop("name_backdrop", paint_name_backdrop);
    return p;
}

// Any value other than 1 gives the easy card. Both cards are built on the first call, whichever is
// asked for.
const Picture& difficulty_button(int dificuldade) {
    static const Picture easy = centred_picture("difficulty_easy", {280, 210}, 2, paint_easy);
    static const Picture medium = centred_picture("difficulty_medium", {280, 210}, 2, paint_medium);
    return dificuldade == 1 ? medium : easy;
}

const Picture& country_button(int pais) {
    static const Picture brasil = centred_picture("country_brasil", {220, 124}, 1, paint_country<flag_brazil>);
    static const Picture inglaterra = centred_picture("country_inglaterra", {220, 124}, 1, paint_country<flag_england>);
    static const Picture espanha = centred_picture("country_espanha", {220, 124}, 1, paint_country<flag_spain>);
    // Values other than 1 and 2 fall back to Brazil.
    return pais == 1 ? inglaterra : pais == 2 ? espanha : brasil;
}

const Picture& name_field() {
    static const Picture p = centred_picture("name_field", {480, 84}, 1, paint_name_field);
    return p;
}

const Picture& keyboard_tray() {
    static const Picture p{"keyboard_tray", {1000, 236}, {0, 0}, 1, paint_tray, {}, {}};
    return p;
}
const Picture& letter_key() {
    static const Picture p = centred_picture("letter_key", {89, 51}, 2, paint_letter_key);
    return p;
}
const Picture& function_key() {
    static const Picture p = centred_picture("function_key", {125, 51}, 2, paint_function_key);
    return p;
}
const Picture& space_key() {
    static const Picture p = centred_picture("space_key", {366, 51}, 2, paint_space_key);
    return p;
}
const Picture& key_bubble() {
    static const Picture p{"key_bubble", {113, 79}, {0, 0}, 1, paint_bubble, {}, {}};
    return p;
}
const Picture& caps_icon() {
    static const Picture p = centred_picture("caps_icon", {125, 51}, 2, paint_caps);
    return p;
}
const Picture& delete_icon() {
    static const Picture p = centred_picture("delete_icon", {125, 51}, 1, paint_delete);
    return p;
}

}  // namespace hfc::pictures

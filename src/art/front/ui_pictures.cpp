// Painters of the shared widgets.
#include "art/front/ui_pictures.h"

#include "art/footballer/figure.h"
#include "art/paint/boxed_picture.h"
#include "art/paint/kit.h"
#include "art/paint/paint_context.h"

namespace hfc::pictures {

namespace {

using namespace kit;

// The face height comes from the picture height: for h 64 it is 64 - 12 - 5 = 47, so the face runs
// from 6 to 53 and the lip ends at 58, leaving 6 clear at the foot. For h 56 the face is 39.
void paint_button_face(cairo_t* cr, double w, double h, Colour c, int frame) {
    // The face sits centred on the picture with its lip below, so that a centred label sits on the face.
    const double lip = 5, top = 6, face = h - 2 * top - lip;
    // Pressed moves the face down 3 and cuts the lip from 5 to 2. The foot therefore stays at 58
    // while the top sinks, which reads as a button pushed into its base.
    if (frame == 1) {
        plate(cr, 6, top + lip * 0.6, w - 12, face, c, 12, lip * 0.4, 0.82);
    } else {
        plate(cr, 6, top, w - 12, face, c, 12, lip, frame == 2 ? 1.15 : 1);
        if (frame == 2) {
            // The gold ring lies 3 outside the face. Its stroke is 3 wide, so it spans 1.5 to 4.5
            // from the picture's edge and is not cut off there.
            rounded(cr, 3, top - 3, w - 6, face + 6, 14);
            stroke(cr, kGold, 3);
        }
    }
}

void paint_blue(PaintContext& p, int frame) { paint_button_face(p.cr, 250, 64, kClubBlue, frame); }
void paint_green(PaintContext& p, int frame) { paint_button_face(p.cr, 250, 64, kLeadGreen, frame); }
void paint_small(PaintContext& p, int frame) { paint_button_face(p.cr, 150, 56, kClubBlue, frame); }

// The face is centred on (32, 30), from 6 + 52 / 2 and 6 + 48 / 2. The icon painters below draw at
// that point, so moving the plate means moving them too.
void icon_plate(cairo_t* cr) { plate(cr, 6, 6, 52, 48, kSteel, 10, 4); }

void paint_back(PaintContext& p, int) {
    icon_plate(p.cr);
    icon_back(p.cr, 32, 30, 34, 0xffffff);
}
void paint_settings(PaintContext& p, int) {
    icon_plate(p.cr);
    icon_gear(p.cr, 32, 30, 34, 0xffffff);
}
void paint_save(PaintContext& p, int) {
    icon_plate(p.cr);
    icon_save(p.cr, 32, 30, 30, 0xffffff);
}
void paint_sound(PaintContext& p, int frame) {
    icon_plate(p.cr);
    icon_speaker(p.cr, 32, 30, 36, 0xffffff, frame == 1);
}

// The flag painter is a template argument, so each language gets its own plain function that can
// be handed to centred_picture. The gold backing must come first: it reaches 6 past the flag at
// the sides and shows as a border. Unchosen flags get a navy veil last, to dim them.
template <void (*Flag)(cairo_t*, double, double, double, double)>
void paint_language(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    if (frame == 1) {
        rounded(cr, 2, 2, 76, 56, 10);
        fill(cr, kGold);
    }
    rounded(cr, 8, 10, 64, 44, 8);
    fill(cr, 0x000000, 0.3);
    Flag(cr, 8, 7, 64, 44);
    rounded(cr, 8, 7, 64, 44, 6);
    stroke(cr, 0xffffff, 1.2, frame == 1 ? 0.9 : 0.35);
    if (frame != 1) {
        rounded(cr, 8, 7, 64, 44, 6);
        fill(cr, kNavy, 0.25);
    }
}

// The popup: a raised navy panel with a lit crown, a sunken face framed in gold with corner studs, and a faint ball
// in its corner. A notice (frame 1) says how it closes: a tapping finger at the foot of the panel.
void paint_popup(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    plate(cr, 8, 8, 584, 258, kPanel, 18, 6);
    rounded(cr, 18, 18, 564, 234, 12);
    fade(cr, 18, 252, 0x1b3762, 0x0d1d36);
    cairo_fill(cr);
    cairo_save(cr);
    rounded(cr, 18, 18, 564, 234, 12);
    cairo_clip(cr);
    glow(cr, 300, 0, 300, 0x9cc4ff, 0.18);
    // A faint ball watermark in the lower right corner.
    cairo_translate(cr, 520, 184);
    // The ball is drawn into a group and laid down once at 5 percent, so its overlapping parts
    // fade as one image. The restore afterwards undoes both the clip and the move, and the gold
    // frames below count on panel coordinates again.
    cairo_push_group(cr);
    paint_ball(cr, 50, 20);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.05);
    cairo_restore(cr);
    rounded(cr, 18, 18, 564, 234, 12);
    stroke(cr, kGold, 2, 0.85);
    rounded(cr, 24, 24, 552, 222, 9);
    stroke(cr, kGold, 0.8, 0.35);
    for (double x : {30.0, 570.0})
        for (double y : {30.0, 240.0}) {
            cairo_move_to(cr, x, y - 5);
            cairo_line_to(cr, x + 5, y);
            cairo_line_to(cr, x, y + 5);
            cairo_line_to(cr, x - 5, y);
            cairo_close_path(cr);
            fill(cr, kGold, 0.9);
        }
    // A question ends here; what follows belongs to the notice alone.
    if (frame != 1) return;
    // The tap: a fingertip over two rings.
    const double cx = 300, cy = 222;
    for (double r : {9.0, 15.0}) {
        oval(cr, cx, cy, r, r * 0.45);
        stroke(cr, 0xffffff, 1.4, 0.35);
    }
    cairo_move_to(cr, cx - 5, cy);
    cairo_line_to(cr, cx - 5, cy - 22);
    cairo_curve_to(cr, cx - 5, cy - 28, cx + 5, cy - 28, cx + 5, cy - 22);
    cairo_line_to(cr, cx + 5, cy - 8);
    cairo_line_to(cr, cx + 14, cy - 6);
    cairo_curve_to(cr, cx + 19, cy - 5, cx + 19, cy + 4, cx + 15, cy + 8);
    cairo_line_to(cr, cx + 10, cy + 16);
    cairo_line_to(cr, cx - 3, cy + 16);
    cairo_close_path(cr);
    ink(cr, 0xffffff, 0.75);
    // The path is kept after filling so that the navy outline follows the same finger.
    cairo_fill_preserve(cr);
    stroke(cr, kNavy, 1.2, 0.6);
}

}  // namespace

// As with the other accessors here, the picture is built on the first call and lives until the
// program ends, so callers may keep the reference. The size must match the one its painter passes
// on, and the 3 must cover the frames the painter tells apart.
const Picture& button() {
    static const Picture p = centred_picture("button", {250, 64}, 3, paint_blue);
    return p;
}
const Picture& lead_button() {
    static const Picture p = centred_picture("lead_button", {250, 64}, 3, paint_green);
    return p;
}
const Picture& small_button() {
    static const Picture p = centred_picture("small_button", {150, 56}, 3, paint_small);
    return p;
}
const Picture& back_button() {
    static const Picture p = centred_picture("back_button", {64, 64}, 1, paint_back);
    return p;
}
const Picture& settings_button() {
    static const Picture p = centred_picture("settings_button", {64, 64}, 1, paint_settings);
    return p;
}
const Picture& save_button() {
    static const Picture p = centred_picture("save_button", {64, 64}, 1, paint_save);
    return p;
}
const Picture& sound_button() {
    static const Picture p = centred_picture("sound_button", {64, 64}, 2, paint_sound);
    return p;
}
const Picture& language_button(int idioma) {
    static const Picture en = centred_picture("flag_en", {80, 60}, 2, paint_language<flag_england>);
    static const Picture pt = centred_picture("flag_pt", {80, 60}, 2, paint_language<flag_brazil>);
    static const Picture es = centred_picture("flag_es", {80, 60}, 2, paint_language<flag_spain>);
    // Any index other than 1 or 2 gives the English flag, so a bad index still returns a picture.
    // All three are built on the first call, whichever is asked for.
    return idioma == 1 ? pt : idioma == 2 ? es : en;
}
const Picture& popup_panel() {
    static const Picture p = centred_picture("popup_panel", {600, 280}, 2, paint_popup);
    return p;
}

}  // namespace hfc::pictures

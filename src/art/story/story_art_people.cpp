// The story's people. Every feature is placed in units of the head's half width, so the same man reads the same
// from a 10-unit head in a crowd panel to a 40-unit head in a photograph.
#include "art/story/story_art_people.h"

#include <algorithm>
#include <cmath>

#include "art/paint/kit.h"

namespace hfc::story_art {

namespace {

using kit::fill;
using kit::ink;
using kit::oval;
using kit::stroke;

// Outlines scale with the head but stop thinning at 0.9, so small heads keep a visible line. The
// floor holds up to a half width of about 12.9: a 10-unit head gets 0.9 instead of 0.7, a 24-unit
// head gets 1.68.
double line_for(double r) { return std::max(0.9, r * 0.07); }

// Must run before the head's oval is painted, because each ear reaches inward to 0.78 of the half
// width and relies on the skin to cover that part. At a turn of 0.5 both ears are still drawn; at
// 0.6 the one on the side of the turn is skipped.
void ears(cairo_t* cr, const Head& h, Colour skin) {
    const double line = line_for(h.r);
    for (int side : {-1, 1}) {
        // The ear on the side he turns to goes behind the head.
        if (side * h.turn > 0.55) continue;
        // A turn slides both ears the same way. With a half width of 24 and a turn of 0.35 the
        // shift is about 1.8, so the right ear stands 25.1 from the centre and the left one 21.4.
        const double x = h.cx + side * h.r * 0.97 + h.turn * h.r * 0.22;
        oval(cr, x, h.cy + h.r * 0.12, h.r * 0.19, h.r * 0.28);
        inked(cr, skin, line, 0.95);
        oval(cr, x + side * h.r * 0.03, h.cy + h.r * 0.12, h.r * 0.08, h.r * 0.14);
        fill(cr, skin, 1, 0.8);
    }
}

// The caller passes the face's own centre as `fx`, already shifted by the turn, and `size` as the
// unit for everything here: eye, glint, brow height and brow thickness. Changing `size` therefore
// moves the brows as well as resizing the eyes.
void eyes(cairo_t* cr, const Head& h, double fx, double y, double gap, double size, Colour brow, bool bushy) {
    const double line = line_for(h.r);
    for (int side : {-1, 1}) {
        // The far eye sits a little closer to the middle as he turns.
        const double squeeze = 1 - 0.25 * std::max(0.0, -side * h.turn);
        const double x = fx + side * gap * squeeze;
        switch (h.mood) {
            case Mood::laugh:
                cairo_move_to(cr, x - size * 1.3, y + size * 0.4);
                // Closed, laughing eyes are an arch. Both control points lie 1.1 sizes above the
                // eye line, which brings the middle of the curve to about 0.7 of a size above it,
                // while the ends sit 0.4 below.
                cairo_curve_to(cr, x - size * 0.6, y - size * 1.1, x + size * 0.6, y - size * 1.1, x + size * 1.3,
                               y + size * 0.4);
                stroke(cr, kOutline, line * 1.2);
                break;
            case Mood::tired:
                cairo_move_to(cr, x - size * 1.2, y);
                // The reverse of the laughing arch: a lid that sinks 0.6 of a size at its middle.
                cairo_curve_to(cr, x - size * 0.5, y + size * 0.8, x + size * 0.5, y + size * 0.8, x + size * 1.2, y);
                stroke(cr, kOutline, line * 1.1);
                break;
            // Smiling and sad faces share these open eyes; the brow and the mouth tell them apart.
            default:
                oval(cr, x, y, size * 0.85, size);
                fill(cr, kOutline);
                // The offset is not multiplied by `side`, so both glints sit at the upper right,
                // as from one light.
                oval(cr, x + size * 0.3, y - size * 0.35, size * 0.3, size * 0.3);
                fill(cr, 0xffffff, 0.9);
                break;
        }
        // The brow: raised and tilted in sorrow, level otherwise.
        const double lift = h.mood == Mood::sad ? size * 0.6 : 0;
        // Y grows downward, so subtracting raises the brow. A level brow is based 2.6 sizes above
        // the eye and a sad one 2.84.
        const double by = y - size * 2.6 - lift * 0.4;
        // Moves the end nearer the nose. In sorrow it rises to 3.94 sizes above the eye while the
        // outer end stays at 2.44, which gives the slant; otherwise the two ends are at 2.4 and
        // 2.2.
        const double inner = h.mood == Mood::sad ? -size * 1.1 : size * 0.2;
        cairo_move_to(cr, x - side * size * 1.5, by + inner);
        cairo_curve_to(cr, x - side * size * 0.5, by - size * 0.9, x + side * size * 0.6, by - size * 0.9,
                       x + side * size * 1.7, by + size * 0.4);
        if (bushy) {
            // A bushy brow is two strokes along one curve: the dark one is 1.7 sizes thick and the
            // coloured one 1.15, leaving a rim of about 0.28 on either edge. The curve has to be
            // laid down again for the second stroke, so keep both copies identical.
            stroke(cr, kOutline, size * 1.7);
            cairo_move_to(cr, x - side * size * 1.5, by + inner);
            cairo_curve_to(cr, x - side * size * 0.5, by - size * 0.9, x + side * size * 0.6, by - size * 0.9,
                           x + side * size * 1.7, by + size * 0.4);
            stroke(cr, brow, size * 1.15);
        } else {
            stroke(cr, brow, size * 0.9);
        }
    }
}

// `w` is half the width of the laughing mouth, and the other moods use a part of it. There is no
// default case: a mood not listed here gets no mouth, whereas eyes() would give it open eyes.
void mouth(cairo_t* cr, const Head& h, double fx, double y, double w) {
    const double line = line_for(h.r);
    switch (h.mood) {
        case Mood::laugh:
            cairo_move_to(cr, fx - w, y - w * 0.1);
            // The lower lip reaches 0.875 of `w` below `y` at its middle. The tongue ends at 0.8,
            // so it stays inside the mouth there; flattening this curve means moving the tongue up
            // too.
            cairo_curve_to(cr, fx - w * 0.6, y + w * 1.2, fx + w * 0.6, y + w * 1.2, fx + w, y - w * 0.1);
            cairo_close_path(cr);
            inked(cr, 0x7a2226, line);
            oval(cr, fx, y + w * 0.55, w * 0.45, w * 0.25);
            fill(cr, 0xd0605e);
            break;
        case Mood::sad:
            cairo_move_to(cr, fx - w * 0.7, y + w * 0.35);
            // The corners hang 0.35 of `w` below `y` while the middle comes out just above it, so
            // the line turns down at both ends.
            cairo_curve_to(cr, fx - w * 0.3, y - w * 0.15, fx + w * 0.3, y - w * 0.15, fx + w * 0.7, y + w * 0.35);
            stroke(cr, kOutline, line * 1.1);
            break;
        case Mood::tired:
            cairo_move_to(cr, fx - w * 0.55, y + w * 0.1);
            cairo_curve_to(cr, fx - w * 0.2, y + w * 0.3, fx + w * 0.2, y + w * 0.3, fx + w * 0.55, y + w * 0.1);
            stroke(cr, kOutline, line * 1.1);
            break;
        case Mood::smile:
            cairo_move_to(cr, fx - w * 0.8, y);
            cairo_curve_to(cr, fx - w * 0.4, y + w * 0.55, fx + w * 0.4, y + w * 0.55, fx + w * 0.8, y);
            stroke(cr, kOutline, line * 1.1);
            break;
    }
}

// The low alpha lets the skin show through. The heads call this before the eyes, so the
// grandfather's lenses, which overlap the top of his cheeks, are laid over the blush.
void cheeks(cairo_t* cr, const Head& h, double fx, double y, double alpha) {
    for (int side : {-1, 1}) {
        oval(cr, fx + side * h.r * 0.55, y, h.r * 0.2, h.r * 0.13);
        fill(cr, 0xe0615a, alpha);
    }
}

}  // namespace

// Paints the path already on the context, so the caller must build one first. The fill has to
// preserve that path or there would be nothing left to outline; the final stroke then clears it,
// so the next shape starts fresh. `light` applies to the fill alone. The line width and the round
// join stay set on the context afterwards.
void inked(cairo_t* cr, Colour c, double line, double light) {
    ink(cr, c, 1, light);
    cairo_fill_preserve(cr);
    ink(cr, kOutline);
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Painted from back to front, so the order of the steps matters. The skull stays at `cx` while the
// features follow `fx`: with a half width of 24 and a turn of 0.35 they move about 3.2 sideways.
// `earlier` swaps the hair colour, which the tufts, brows and moustache share.
void grandfather_head(cairo_t* cr, const Head& h, bool earlier) {
    const double r = h.r, line = line_for(r);
    const double fx = h.cx + h.turn * r * 0.38;
    const Colour hair = earlier ? 0xa9a7a2 : kGrandpaHair;
    // Ears, the head, then the tufts of hair that stand out over his ears.
    ears(cr, h, kGrandpaSkin);
    oval(cr, h.cx, h.cy, r, r * 1.12);
    inked(cr, kGrandpaSkin, line);
    // The light on the bald crown.
    oval(cr, h.cx - r * 0.25 + h.turn * r * 0.2, h.cy - r * 0.72, r * 0.32, r * 0.14);
    fill(cr, 0xffffff, 0.35);
    for (int side : {-1, 1}) {
        // The limit is higher than the one for the ears, so at a turn of 0.6 the ear on that side
        // is gone but its tuft still shows.
        if (side * h.turn > 0.7) continue;
        const double x = h.cx + side * r * 0.86 + h.turn * r * 0.18;
        for (int k = 0; k < 3; ++k) {
            // The comparison counts as 1 for the middle oval and 0 for the others, so the middle
            // one bulges outward by 0.08 of the half width.
            oval(cr, x + side * r * 0.08 * (k == 1), h.cy - r * 0.32 + k * r * 0.2, r * 0.2, r * 0.16);
            inked(cr, hair, line * 0.8);
        }
        // A second pass with slightly smaller ovals and no outline paints over the lines where the
        // three overlap, so they join into one clump with its rim outside. It has to wait until
        // all three are inked; merged into the first loop, the next oval's outline would cut
        // across the clump again.
        for (int k = 0; k < 3; ++k) {
            oval(cr, x + side * r * 0.08 * (k == 1), h.cy - r * 0.32 + k * r * 0.2, r * 0.17, r * 0.13);
            fill(cr, hair);
        }
    }
    // Lines across the forehead.
    for (int k = 0; k < 2; ++k) {
        const double y = h.cy - r * (0.58 - k * 0.14);
        cairo_move_to(cr, fx - r * 0.32, y);
        cairo_curve_to(cr, fx - r * 0.1, y - r * 0.05, fx + r * 0.1, y - r * 0.05, fx + r * 0.32, y);
        stroke(cr, 0xb07a5a, line * 0.8);
    }
    cheeks(cr, h, fx, h.cy + r * 0.3, 0.28);
    eyes(cr, h, fx, h.cy - r * 0.02, r * 0.36, r * 0.085, hair, true);
    // Round black glasses over the eyes.
    for (int side : {-1, 1}) {
        // The same squeeze and the same 0.36 spacing that eyes() works with, so each lens stays
        // centred on its eye. Change them in both places together.
        const double squeeze = 1 - 0.25 * std::max(0.0, -side * h.turn);
        const double x = fx + side * r * 0.36 * squeeze;
        oval(cr, x, h.cy - r * 0.02, r * 0.26 * squeeze, r * 0.26);
        // The tint is thin enough for the eyes underneath to show, and the fill keeps the path so
        // that the rim can be stroked on it.
        ink(cr, 0xcfe6f5, 0.22);
        cairo_fill_preserve(cr);
        stroke(cr, 0x1b1b22, line * 1.15);
        cairo_move_to(cr, x - r * 0.14, h.cy - r * 0.16);
        cairo_line_to(cr, x - r * 0.04, h.cy - r * 0.2);
        stroke(cr, 0xffffff, line * 0.8, 0.7);
    }
    // The bridge spans 0.12 to each side of the face's centre. The lenses begin at 0.1 or a little
    // less, so its ends always meet the rims.
    cairo_move_to(cr, fx - r * 0.12, h.cy - r * 0.06);
    cairo_curve_to(cr, fx - r * 0.05, h.cy - r * 0.12, fx + r * 0.05, h.cy - r * 0.12, fx + r * 0.12, h.cy - r * 0.06);
    stroke(cr, 0x1b1b22, line * 1.1);
    // A round nose, then the mouth under the big white moustache.
    mouth(cr, h, fx, h.cy + r * 0.7, r * 0.26);
    const double my = h.cy + r * 0.46;
    // Runs from the top middle to the right tip, back along the lower edge, and then through the
    // same points mirrored in reverse order. Moving a point on one side needs the matching change
    // on the other to keep it even.
    cairo_move_to(cr, fx, my - r * 0.1);
    cairo_curve_to(cr, fx + r * 0.25, my - r * 0.2, fx + r * 0.5, my - r * 0.08, fx + r * 0.56, my + r * 0.2);
    cairo_curve_to(cr, fx + r * 0.45, my + r * 0.16, fx + r * 0.42, my + r * 0.2, fx + r * 0.3, my + r * 0.16);
    cairo_curve_to(cr, fx + r * 0.15, my + r * 0.12, fx + r * 0.05, my + r * 0.1, fx, my + r * 0.06);
    cairo_curve_to(cr, fx - r * 0.05, my + r * 0.1, fx - r * 0.15, my + r * 0.12, fx - r * 0.3, my + r * 0.16);
    cairo_curve_to(cr, fx - r * 0.42, my + r * 0.2, fx - r * 0.45, my + r * 0.16, fx - r * 0.56, my + r * 0.2);
    cairo_curve_to(cr, fx - r * 0.5, my - r * 0.08, fx - r * 0.25, my - r * 0.2, fx, my - r * 0.1);
    cairo_close_path(cr);
    inked(cr, hair, line);
    // The nose shifts by a further 0.12 on top of the face's 0.38, so it leads the turn. It is
    // painted last because its foot overlaps the top of the moustache.
    const double nx = fx + h.turn * r * 0.12;
    oval(cr, nx, h.cy + r * 0.27, r * 0.15, r * 0.14);
    inked(cr, kGrandpaSkin, line, 0.93);
}

// Ears, skin and hair come first and the features after them, so the brows, which can rise as high
// as the fringe, are not hidden by the hair.
void boy_head(cairo_t* cr, const Head& h) {
    const double r = h.r, line = line_for(r);
    const double fx = h.cx + h.turn * r * 0.36;
    ears(cr, h, kBoySkin);
    oval(cr, h.cx, h.cy, r, r * 1.04);
    inked(cr, kBoySkin, line);
    // A mop of hair with a fringe.
    cairo_move_to(cr, h.cx - r * 1.04, h.cy + r * 0.05);
    cairo_curve_to(cr, h.cx - r * 1.15, h.cy - r * 1.2, h.cx + r * 1.15, h.cy - r * 1.3, h.cx + r * 1.04,
                   h.cy + r * 0.05);
    // The fringe is tied to `fx` and so moves with the face, while the ends of the hair stay fixed
    // to the skull at `cx`.
    cairo_curve_to(cr, h.cx + r * 0.9, h.cy - r * 0.3, fx + r * 0.5, h.cy - r * 0.5, fx + r * 0.2, h.cy - r * 0.42);
    cairo_curve_to(cr, fx, h.cy - r * 0.6, fx - r * 0.2, h.cy - r * 0.38, fx - r * 0.45, h.cy - r * 0.45);
    cairo_curve_to(cr, h.cx - r * 0.8, h.cy - r * 0.4, h.cx - r * 0.9, h.cy - r * 0.2, h.cx - r * 1.04,
                   h.cy + r * 0.05);
    cairo_close_path(cr);
    inked(cr, kBoyHair, line);
    cheeks(cr, h, fx, h.cy + r * 0.35, 0.3);
    // The eye unit is 0.12 of the half width, against 0.085 for the grandfather and 0.1 for the
    // man, which makes the boy's eyes the largest for his head.
    eyes(cr, h, fx, h.cy + r * 0.05, r * 0.34, r * 0.12, kBoyHair, false);
    oval(cr, fx + h.turn * r * 0.1, h.cy + r * 0.3, r * 0.09, r * 0.07);
    fill(cr, 0xc98a68);
    mouth(cr, h, fx, h.cy + r * 0.55, r * 0.25);
}

// Same build-up as the boy's head, on a narrower and longer skull: 0.95 by 1.14 of the half width,
// set slightly lower.
void man_head(cairo_t* cr, const Head& h) {
    const double r = h.r, line = line_for(r);
    const double fx = h.cx + h.turn * r * 0.36;
    ears(cr, h, kManSkin);
    oval(cr, h.cx, h.cy + r * 0.04, r * 0.95, r * 1.14);
    inked(cr, kManSkin, line);
    // Short dark hair, parted on one side.
    cairo_move_to(cr, h.cx - r * 0.98, h.cy - r * 0.05);
    cairo_curve_to(cr, h.cx - r * 1.1, h.cy - r * 1.3, h.cx + r * 1.1, h.cy - r * 1.35, h.cx + r * 0.98,
                   h.cy - r * 0.05);
    cairo_curve_to(cr, h.cx + r * 0.85, h.cy - r * 0.5, fx + r * 0.4, h.cy - r * 0.62, fx - r * 0.1, h.cy - r * 0.6);
    cairo_curve_to(cr, fx - r * 0.45, h.cy - r * 0.58, h.cx - r * 0.8, h.cy - r * 0.5, h.cx - r * 0.98,
                   h.cy - r * 0.05);
    cairo_close_path(cr);
    inked(cr, kManHair, line);
    // The parting is a lighter line over the hair, so it has to follow the hair's fill.
    cairo_move_to(cr, fx - r * 0.25, h.cy - r * 1.02);
    cairo_curve_to(cr, fx - r * 0.1, h.cy - r * 0.85, fx, h.cy - r * 0.72, fx - r * 0.05, h.cy - r * 0.6);
    stroke(cr, 0x6b4a30, line);
    eyes(cr, h, fx, h.cy + r * 0.02, r * 0.34, r * 0.1, kManHair, false);
    cairo_move_to(cr, fx + h.turn * r * 0.12, h.cy + r * 0.05);
    cairo_line_to(cr, fx + h.turn * r * 0.12 + r * 0.07, h.cy + r * 0.34);
    cairo_line_to(cr, fx + h.turn * r * 0.12 - r * 0.05, h.cy + r * 0.37);
    stroke(cr, 0xa8714c, line);
    mouth(cr, h, fx, h.cy + r * 0.6, r * 0.27);
}

namespace {

// Shoulders to waist: a rounded trapezoid.
void body_path(cairo_t* cr, double cx, double top, double w, double h) {
    // Half widths at the shoulders and at the waist. A torso 82 wide and 90 high measures 41 to
    // each side at 27 below its top and about 36 at the waist. This lays down the path alone; the
    // caller paints it.
    const double s = w / 2, b = w * 0.44;
    cairo_move_to(cr, cx - s * 0.35, top);
    cairo_curve_to(cr, cx - s * 0.8, top + h * 0.02, cx - s, top + h * 0.08, cx - s, top + h * 0.3);
    cairo_line_to(cr, cx - b, top + h);
    cairo_line_to(cr, cx + b, top + h);
    cairo_line_to(cr, cx + s, top + h * 0.3);
    cairo_curve_to(cr, cx + s, top + h * 0.08, cx + s * 0.8, top + h * 0.02, cx + s * 0.35, top);
    cairo_close_path(cr);
}

// Runs from 0.2 of the torso's width above the shoulders to 0.1 below them. The body painted next
// hides the lower end, and the scenes paint the heads after the torsos to hide the upper one.
void neck(cairo_t* cr, double cx, double top, double w, Colour skin) {
    cairo_rectangle(cr, cx - w * 0.13, top - w * 0.2, w * 0.26, w * 0.3);
    inked(cr, skin, std::max(0.9, w * 0.02), 0.9);
}

void scarf(cairo_t* cr, double cx, double top, double w, double h) {
    const double line = std::max(0.9, w * 0.02);
    // Round the neck, then the two ends down the chest.
    cairo_move_to(cr, cx - w * 0.3, top - w * 0.02);
    cairo_curve_to(cr, cx - w * 0.15, top + w * 0.14, cx + w * 0.15, top + w * 0.14, cx + w * 0.3, top - w * 0.02);
    cairo_line_to(cr, cx + w * 0.3, top + w * 0.1);
    cairo_curve_to(cr, cx + w * 0.15, top + w * 0.26, cx - w * 0.15, top + w * 0.26, cx - w * 0.3, top + w * 0.1);
    cairo_close_path(cr);
    inked(cr, kScarfBlue, line);
    for (int side : {-1, 1}) {
        const double x = cx + side * w * 0.12, y0 = top + w * 0.15, y1 = top + h * 0.78;
        cairo_rectangle(cr, x - w * 0.075, y0, w * 0.15, y1 - y0);
        inked(cr, kScarfBlue, line);
        // Stripes start at these fractions of the hanging length and take up 0.09 of it, so the
        // last one stops at 0.94 and leaves blue above the fringe.
        for (double t : {0.35, 0.6, 0.85}) {
            cairo_rectangle(cr, x - w * 0.075, y0 + (y1 - y0) * t, w * 0.15, (y1 - y0) * 0.09);
            fill(cr, 0xffffff);
        }
        // The fringe.
        for (int k = 0; k < 4; ++k) {
            cairo_move_to(cr, x - w * 0.06 + k * w * 0.04, y1);
            cairo_line_to(cr, x - w * 0.06 + k * w * 0.04, y1 + w * 0.05);
            stroke(cr, kScarfBlue, line * 0.9);
        }
    }
}

// The neck in `skin` and the body in `cloth`, outlined `line` thick: what every torso starts from.
void clothed_body(cairo_t* cr, double cx, double top, double w, double h, Colour skin, Colour cloth, double line) {
    neck(cr, cx, top, w, skin);
    body_path(cr, cx, top, w, h);
    inked(cr, cloth, line);
}

// The shirt showing in a V neckline `half` of the width to each side and `depth` of the height deep.
void v_neck(cairo_t* cr, double cx, double top, double w, double h, double half, double depth, Colour shirt,
            double line) {
    // The flat top of body_path() reaches 0.175 of the width to each side. Callers keep `half`
    // below that, at 0.17 and 0.16, so the corners of the V stay on the cloth.
    cairo_move_to(cr, cx - w * half, top + h * 0.01);
    cairo_line_to(cr, cx, top + h * depth);
    cairo_line_to(cr, cx + w * half, top + h * 0.01);
    cairo_close_path(cr);
    inked(cr, shirt, line);
}

}  // namespace

// The scarf goes on last because it lies over the shirt and the cardigan's front. The hospital
// scene turns it off and paints a gown at the neck instead.
void grandfather_torso(cairo_t* cr, double cx, double top, double w, double h, bool with_scarf) {
    const double line = std::max(0.9, w * 0.02);
    clothed_body(cr, cx, top, w, h, kGrandpaSkin, kCardigan, line);
    // The white shirt in the cardigan's V, the button band and its buttons.
    v_neck(cr, cx, top, w, h, 0.17, 0.5, 0xf4f1ea, line);
    // Starts at half the height, exactly where the V above ends; the two values have to move
    // together.
    cairo_move_to(cr, cx, top + h * 0.5);
    cairo_line_to(cr, cx, top + h);
    stroke(cr, kCardiganDark, line * 1.4);
    for (double t : {0.6, 0.75, 0.9}) {
        oval(cr, cx + w * 0.04, top + h * t, w * 0.025, w * 0.025);
        fill(cr, 0xd9c9a0);
    }
    // Knit ribs at the hem.
    for (int k = -4; k <= 4; ++k) {
        // Nine ribs, reaching 0.36 of the width to each side, which keeps them inside the waist's
        // 0.44.
        cairo_move_to(cr, cx + k * w * 0.09, top + h * 0.92);
        cairo_line_to(cr, cx + k * w * 0.09, top + h * 0.99);
        stroke(cr, kCardiganDark, line * 0.7);
    }
    if (with_scarf) scarf(cr, cx, top, w, h);
}

void boy_torso(cairo_t* cr, double cx, double top, double w, double h, bool with_scarf) {
    const double line = std::max(0.9, w * 0.025);
    clothed_body(cr, cx, top, w, h, kBoySkin, kScarfBlue, line);
    // The club shirt's white collar and the number's white stripe.
    cairo_move_to(cr, cx - w * 0.18, top + h * 0.01);
    cairo_line_to(cr, cx, top + h * 0.2);
    cairo_line_to(cr, cx + w * 0.18, top + h * 0.01);
    stroke(cr, 0xffffff, line * 2);
    // The stripe stops at 0.45 of the width to each side. The body is still about 0.48 there, so
    // its outline stays uncovered.
    cairo_rectangle(cr, cx - w * 0.45, top + h * 0.45, w * 0.9, h * 0.1);
    fill(cr, 0xffffff, 0.85);
    // The shortened height ends the boy's scarf at about 0.7 of his torso, against 0.78 on the
    // grandfather.
    if (with_scarf) scarf(cr, cx, top, w, h * 0.9);
}

void man_torso(cairo_t* cr, double cx, double top, double w, double h) {
    const double line = std::max(0.9, w * 0.02);
    clothed_body(cr, cx, top, w, h, kManSkin, kJacket, line);
    v_neck(cr, cx, top, w, h, 0.16, 0.42, 0xdfe8f2, line);
    // Lapels.
    for (int side : {-1, 1}) {
        // The lapels start just outside the shirt's V and run below its point, so they cover its
        // slanted edges and must be painted after it.
        cairo_move_to(cr, cx + side * w * 0.17, top + h * 0.01);
        cairo_line_to(cr, cx + side * w * 0.02, top + h * 0.5);
        cairo_line_to(cr, cx + side * w * 0.26, top + h * 0.2);
        cairo_close_path(cr);
        inked(cr, kJacket, line, 1.25);
    }
}

// An arm or a leg as one thick line through the points, with nothing drawn for an empty list.
// Round caps carry it half a width beyond the first and last points. Painting the whole path at
// once leaves no seam at the elbow.
void limb(cairo_t* cr, std::initializer_list<Vec2> points, double width, Colour c) {
    if (points.size() == 0) return;
    // Stroking uses up the path, so it is rebuilt for the second pass.
    auto path = [&] {
        bool first = true;
        for (Vec2 p : points) {
            if (first)
                cairo_move_to(cr, p.x, p.y);
            else
                cairo_line_to(cr, p.x, p.y);
            first = false;
        }
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    path();
    // The dark line is wider by 0.16 of the width but by at least 1.8, half of it showing on
    // either edge: a width of 13 gets a rim of 1.04, a width of 9 gets 0.9.
    stroke(cr, kOutline, width + std::max(1.8, width * 0.16));
    path();
    stroke(cr, c, width);
    // The cap is state on the context. Left round, it would lengthen open lines drawn later, such
    // as the scarf's fringe.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void hand(cairo_t* cr, double x, double y, double r, Colour skin) {
    oval(cr, x, y, r, r * 0.92);
    inked(cr, skin, std::max(0.9, r * 0.2));
}

// The thumb comes first and the fist over it, hiding the thumb's lowest 0.4 of `r` and its rounded
// foot. The two creases, at `y` and half an `r` below it, divide the fist into three fingers.
void thumb_up(cairo_t* cr, double x, double y, double r, Colour skin) {
    const double line = std::max(0.9, r * 0.18);
    kit::rounded(cr, x - r * 0.45, y - r * 1.7, r * 0.9, r * 1.6, r * 0.45);
    inked(cr, skin, line);
    kit::rounded(cr, x - r, y - r * 0.5, r * 2, r * 1.6, r * 0.6);
    inked(cr, skin, line);
    for (int k = 1; k < 3; ++k) {
        cairo_move_to(cr, x - r * 0.2, y - r * 0.5 + k * r * 0.5);
        cairo_line_to(cr, x + r * 0.9, y - r * 0.5 + k * r * 0.5);
        stroke(cr, kOutline, line * 0.7);
    }
}

// The last two coordinates are the opposite corner, not a size. The haze over the crowd sets it
// back behind the figures, and a higher alpha dulls it more: the sunny stand uses 0.45 and the
// rainy one 0.7.
void stand_crowd(cairo_t* cr, double x0, double y0, double x1, double y1, double step, Colour haze, double alpha,
                 unsigned seed) {
    kit::crowd(cr, x0, y0, x1, y1, step, 0.9, seed);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    fill(cr, haze, alpha);
}

void pillow(cairo_t* cr, double cx, double cy, double w, double h) {
    // The position given is the pillow's centre, unlike the torsos, which are placed by their top.
    // The curves' control points lie outside the box, but the curves themselves swell just about
    // to its edges, so `w` and `h` are the visible size.
    const double x = cx - w / 2, y = cy - h / 2;
    cairo_move_to(cr, x + w * 0.08, y + h * 0.1);
    cairo_curve_to(cr, x + w * 0.35, y - h * 0.04, x + w * 0.65, y - h * 0.04, x + w * 0.92, y + h * 0.1);
    cairo_curve_to(cr, x + w * 1.02, y + h * 0.4, x + w * 1.02, y + h * 0.6, x + w * 0.92, y + h * 0.9);
    cairo_curve_to(cr, x + w * 0.65, y + h * 1.04, x + w * 0.35, y + h * 1.04, x + w * 0.08, y + h * 0.9);
    cairo_curve_to(cr, x - w * 0.02, y + h * 0.6, x - w * 0.02, y + h * 0.4, x + w * 0.08, y + h * 0.1);
    cairo_close_path(cr);
    inked(cr, 0xfbfcfd, std::max(1.0, w * 0.02));
    cairo_move_to(cr, x + w * 0.2, y + h * 0.75);
    cairo_curve_to(cr, x + w * 0.4, y + h * 0.85, x + w * 0.6, y + h * 0.85, x + w * 0.8, y + h * 0.75);
    stroke(cr, 0xc8d4e0, std::max(1.0, w * 0.015));
}

void club_shield(cairo_t* cr, double cx, double top, double w) {
    const double h = w * 1.2, line = std::max(1.0, w * 0.05);
    // Lays the shield's path moved inward by `inset`. It is used twice: the full shape in gold,
    // then one drawn in by a tenth of the width, so a shield 36 wide keeps a gold border of about
    // 3.6.
    auto outline = [&](double inset) {
        const double l = cx - w / 2 + inset, r = cx + w / 2 - inset, t = top + inset, b = top + h - inset;
        cairo_move_to(cr, l, t);
        cairo_line_to(cr, r, t);
        cairo_line_to(cr, r, t + (b - t) * 0.5);
        cairo_curve_to(cr, r, t + (b - t) * 0.8, cx + w * 0.12, b - (b - t) * 0.06, cx, b);
        cairo_curve_to(cr, cx - w * 0.12, b - (b - t) * 0.06, l, t + (b - t) * 0.8, l, t + (b - t) * 0.5);
        cairo_close_path(cr);
    };
    outline(0);
    inked(cr, kit::kGold, line);
    outline(w * 0.1);
    fill(cr, kScarfBlue);
    oval(cr, cx, top + h * 0.45, w * 0.2, w * 0.2);
    fill(cr, 0xffffff);
    oval(cr, cx, top + h * 0.45, w * 0.07, w * 0.07);
    fill(cr, kit::kNavy);
}

void raised_scarf(cairo_t* cr, Vec2 from, Vec2 to, double width) {
    const double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
    // Two hands at the same point give no length to divide by, so nothing is drawn. Leaving before
    // the save keeps the context's save and restore in balance.
    if (len <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, from.x, from.y);
    // From here x runs along the scarf from 0 to `len` and y runs across it, so the bands need no
    // knowledge of the slant.
    cairo_rotate(cr, std::atan2(dy, dx));
    // A slight sag between the hands.
    auto band = [&](double a, double b) {
        cairo_move_to(cr, a, -width / 2 + std::sin(a / len * kPi) * width * 0.5);
        cairo_line_to(cr, b, -width / 2 + std::sin(b / len * kPi) * width * 0.5);
        cairo_line_to(cr, b, width / 2 + std::sin(b / len * kPi) * width * 0.5);
        cairo_line_to(cr, a, width / 2 + std::sin(a / len * kPi) * width * 0.5);
        cairo_close_path(cr);
    };
    const int bands = 7;
    band(0, len);
    inked(cr, kScarfBlue, std::max(1.0, width * 0.12));
    // Odd bands of the seven turn white, which leaves both ends blue. On a scarf 98 long they
    // start at 14, 42 and 70 and are 14 long.
    for (int k = 1; k < bands; k += 2) {
        band(len * k / bands, len * (k + 1) / bands);
        fill(cr, 0xffffff);
    }
    // The white fills cover part of the first outline, so it is stroked again on top.
    band(0, len);
    stroke(cr, kOutline, std::max(1.0, width * 0.12));
    cairo_restore(cr);
}

}  // namespace hfc::story_art

// Painters of the joystick, the tackle and kick buttons, the power bar and the heading arrow.
#include "art/scenes/joystick_art.h"

#include <algorithm>
#include <cmath>

#include "art/footballer/figure.h"
#include "art/paint/kit.h"
#include "art/paint/paint_context.h"
#include "art/paint/turns.h"

namespace hfc::pictures {

namespace {

using namespace kit;

// Builds the on-screen controls with cairo, each from a private painter and a public function that
// wraps it in a Picture held in a function-local static. The Picture is made on the first call and
// the same object is returned afterwards. A painter starts by moving cairo's zero point to the
// origin its Picture declares, so the size, the origin and that translate have to change together.
// The two round buttons share one routine for the disc, the figure and the desktop hint, and
// differ in colour, pose and placing.
void pintar_base(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    cairo_translate(cr, 80, 80);
    oval(cr, 0, 3, 78, 78);
    fill(cr, 0x000000, 0.25);
    oval(cr, 0, 0, 77, 77);
    fill(cr, kNavy, 0.55);
    oval(cr, 0, 0, 77, 77);
    stroke(cr, kSteel, 4, 0.95, 1.3);
    oval(cr, 0, 0, 52, 52);
    stroke(cr, 0xffffff, 1.5, 0.18);
    for (int k = 0; k < 4; ++k) {
        cairo_save(cr);
        cairo_rotate(cr, k * kTau / 4);
        cairo_move_to(cr, 62, -9);
        cairo_line_to(cr, 71, 0);
        cairo_line_to(cr, 62, 9);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        stroke(cr, 0xffffff, 3.5, 0.7);
        cairo_restore(cr);
    }
}

void pintar_pegador(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    cairo_translate(cr, 36, 36);
    oval(cr, 0, 4, 33, 33);
    fill(cr, 0x000000, 0.3);
    // The inner circle sits up and to the left of the outer one, which pulls the pale stop off
    // centre and makes the flat disc read as a ball lit from the upper left.
    cairo_pattern_t* g = cairo_pattern_create_radial(-9, -11, 3, 0, 0, 34);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.93, 0.72);
    cairo_pattern_add_color_stop_rgb(g, 0.55, 0.886, 0.659, 0.106);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.62, 0.43, 0.05);
    oval(cr, 0, 0, 32, 32);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // cairo_set_source holds its own reference to the gradient, so this drops the creator's one.
    // Without it a gradient would leak on each paint.
    cairo_pattern_destroy(g);
    // cairo_fill has used up the path, so the circle is traced again for its rim.
    oval(cr, 0, 0, 32, 32);
    stroke(cr, kInk, 2, 0.8);
    oval(cr, 0, 0, 17, 17);
    stroke(cr, 0x000000, 1.5, 0.18);
}

// A small mouse with its right button lit, and a space bar key: the second touch on a desktop.
void dica_de_teclado(cairo_t* cr, double cx, double cy, Colour aceso) {
    cairo_save(cr);
    cairo_translate(cr, cx - 22, cy);
    rounded(cr, -9, -12, 18, 24, 9);
    fill(cr, 0xffffff, 0.95);
    // The wedge follows the mouse's own corner: the body is 18 wide with corners of radius 9, so
    // its top right is an arc round (0, -3) from (0, -12) to (9, -3). Change the body's size or
    // radius and these numbers must follow.
    cairo_move_to(cr, 0, -12);
    cairo_arc(cr, 0, -3, 9, -kTau / 4, 0);
    cairo_line_to(cr, 0, -3);
    cairo_close_path(cr);
    fill(cr, aceso);
    rounded(cr, -9, -12, 18, 24, 9);
    stroke(cr, kInk, 1.6);
    cairo_move_to(cr, 0, -12);
    cairo_line_to(cr, 0, -3);
    cairo_move_to(cr, -9, -3);
    cairo_line_to(cr, 9, -3);
    stroke(cr, kInk, 1.2);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, cx + 16, cy);
    rounded(cr, -17, -8, 34, 16, 4);
    fill(cr, 0xffffff, 0.95);
    rounded(cr, -17, -8, 34, 16, 4);
    stroke(cr, kInk, 1.6);
    cairo_move_to(cr, -9, -1);
    cairo_line_to(cr, -9, 3);
    cairo_line_to(cr, 9, 3);
    cairo_line_to(cr, 9, -1);
    stroke(cr, aceso, 2.2);
    cairo_restore(cr);
}

// A round button with a figure in it and the desktop hint under him.
void botao_com_figura(cairo_t* cr, Colour cor, Anim anim, int quadro, int setor, double escala, Vec2 pes) {
    // Everything here is placed about (0, 0), so the caller must already have moved to the
    // button's centre.
    oval(cr, 0, 4, 68, 68);
    fill(cr, 0x000000, 0.3);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -66, 0, 66);
    // Splits a 0xRRGGBB colour into cairo's 0 to 1 channels. The top stop brightens them by 1.35,
    // capped at 1, and the bottom one darkens them to 0.7: a channel of 0.8 gives 1.0 above and
    // 0.56 below.
    const double r = ((cor >> 16) & 0xff) / 255.0, gr = ((cor >> 8) & 0xff) / 255.0, b = (cor & 0xff) / 255.0;
    cairo_pattern_add_color_stop_rgb(g, 0, std::min(1.0, r * 1.35), std::min(1.0, gr * 1.35), std::min(1.0, b * 1.35));
    cairo_pattern_add_color_stop_rgb(g, 1, r * 0.7, gr * 0.7, b * 0.7);
    oval(cr, 0, 0, 66, 66);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    oval(cr, 0, 0, 66, 66);
    stroke(cr, 0xffffff, 3, 0.9);
    oval(cr, 0, 0, 58, 58);
    stroke(cr, 0x000000, 1.5, 0.2);
    // The scale is kept to the figure. Left in force, it would also enlarge the hint drawn
    // afterwards.
    cairo_save(cr);
    cairo_translate(cr, pes.x, pes.y);
    cairo_scale(cr, escala, escala);
    paint_figure(cr, anim, quadro, setor, make_kit(Shirt::own, 3));
    cairo_restore(cr);
    dica_de_teclado(cr, 0, 38, kGold);
}

void pintar_carrinho(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    cairo_translate(cr, 75, 75);
    botao_com_figura(cr, kOpponentRed, Anim::sliding, 9, 0, 1.05, {-4, 14});
}

void pintar_chute(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    cairo_translate(cr, 75, 75);
    // The scene turns this picture by 315 degrees: it is painted turned back by as much, so it stands upright.
    cairo_rotate(cr, -kTau / 8);
    // The turn above comes after the move to the centre, so it pivots about the middle of the
    // button. It stays in force for the figure, the hint and the ball, which keep their places
    // relative to one another.
    botao_com_figura(cr, kClubBlue, Anim::kicking, 7, 0, 1.05, {-6, 16});
    // The ball at his boot.
    cairo_save(cr);
    cairo_translate(cr, 18, 12);
    paint_ball(cr, 6, 40);
    cairo_restore(cr);
}

// No translate here, unlike the other painters: this picture's origin is its top-left corner.
void pintar_barra(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 100, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 29 / 255.0, 87 / 255.0, 0);
    cairo_pattern_add_color_stop_rgb(g, 1, 1, 30 / 255.0, 10 / 255.0);
    cairo_rectangle(cr, 0, 0, 100, 20);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// The arrow's outline, pointing right from its tail at x 14 to its tip at x 68.
void contorno_seta(cairo_t* cr) {
    // The tail starts 14 units out, which leaves a gap between the origin and the arrow when the
    // picture turns about that origin.
    cairo_move_to(cr, 14, -5);
    cairo_line_to(cr, 48, -5);
    cairo_line_to(cr, 48, -13);
    cairo_line_to(cr, 68, 0);
    cairo_line_to(cr, 48, 13);
    cairo_line_to(cr, 48, 5);
    cairo_line_to(cr, 14, 5);
    cairo_close_path(cr);
}

void pintar_seta(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    cairo_translate(cr, 0, 15);
    // The outline is traced once for the fill and once for the rim, so both follow the same
    // points.
    contorno_seta(cr);
    fill(cr, kGold);
    contorno_seta(cr);
    stroke(cr, kInk, 1.5);
}

}  // namespace

const Picture& joystick_base() {
    // The origin {80, 80} repeats the painter's translate. Changing one alone would shift the
    // drawing away from the point the scene places.
    static const Picture p{"joystick_base", {160, 160}, {80, 80}, 1, pintar_base, {}, {}};
    return p;
}
const Picture& joystick_knob() {
    static const Picture p{"joystick_knob", {72, 72}, {36, 36}, 1, pintar_pegador, {}, {}};
    return p;
}
const Picture& botao_carrinho() {
    static const Picture p{"button_tackle", {150, 150}, {75, 75}, 1, pintar_carrinho, {}, {}};
    return p;
}
const Picture& botao_chute() {
    static const Picture p{"button_kick", {150, 150}, {75, 75}, 1, pintar_chute, {}, {}};
    return p;
}
const Picture& barra_forca() {
    static const Picture p{"kick_power_bar", {100, 20}, {0, 0}, 1, pintar_barra, {}, {}};
    return p;
}
const Picture& seta_direcao() {
    // The origin is at the left edge, halfway down, so turning the picture swings the arrow round
    // that point and not round its own middle.
    static const Picture p{"run_heading_arrow", {70, 30}, {0, 15}, 1, pintar_seta, {}, {}};
    return p;
}

}  // namespace hfc::pictures

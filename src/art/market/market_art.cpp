// Painters of the market's pictures, in the floodlit-night palette: paper cards with gold name bands, steel and
// panel plates, chalk on the squad screen's tactics board.
#include "art/market/market_art.h"

#include <cmath>

#include "art/market/portrait.h"
#include "art/market/stadium.h"
#include "art/paint/fonts.h"
#include "art/paint/kit.h"
#include "art/paint/paint_context.h"
#include "art/paint/turns.h"

namespace hfc::pictures {

namespace {

using namespace kit;

// Paints the market's pictures and hands each out as a Picture that ties a name, size, origin and
// frame count to a paint function. An accessor at the end builds its Picture on the first call and
// returns the same object from then on. The paint functions draw with the kit in the picture's own
// coordinates, from the top-left corner, and choose a variant by frame number. Cards share
// card_body, empty places share dashed_place, and both backdrops start from night_stadium. Sizes
// and frame counts given in the accessors have to agree with what the paint functions draw.
constexpr Colour kPriceBand = 0xbfe3b4;
constexpr Colour kCashGreen = 0x2f8f46;

// The body is a box centred on the origin: {168, 204} gives (-84, -102) to (84, 102). Pictures
// whose body lies off centre, or that have none, are built without this helper.
Picture make(std::string_view name, Vec2 size, Vec2 origin, int frames, PaintFn paint, Vec2 body) {
    return Picture{name, size, origin, frames, paint, Shape{{Box{body * -0.5, body * 0.5}}}, {}};
}

void mark(cairo_t* cr, std::string_view s, double x, double y) {
    text(cr, s, font_id(Font::card), 12, x, y, kSteel, Align::left);
}

// A shield of `size` units centred on (cx, cy), with a letter.
void crest(cairo_t* cr, double cx, double cy, double size, Colour c, std::string_view letter) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The shield is designed 100 units wide and scaled as a whole, lettering and border included:
    // at size 40 the border of 6 comes out 2.4 thick.
    cairo_scale(cr, size / 100, size / 100);
    auto outline = [&] {
        cairo_move_to(cr, -42, -40);
        cairo_line_to(cr, 0, -52);
        cairo_line_to(cr, 42, -40);
        cairo_line_to(cr, 42, 4);
        cairo_curve_to(cr, 42, 30, 18, 46, 0, 54);
        cairo_curve_to(cr, -18, 46, -42, 30, -42, 4);
        cairo_close_path(cr);
    };
    outline();
    fade(cr, -50, 50, c, c, 1.3, 0.7);
    cairo_fill(cr);
    // The fill used up the outline, so it is laid again for the gold border, which then covers the
    // edge of the gradient.
    outline();
    stroke(cr, kGold, 6);
    text(cr, letter, font_id(Font::button), 58, 0, -2, 0xffffff, Align::centre, true);
    cairo_restore(cr);
}

// The paper body shared by every person card; (cx, cy) is the card's centre.
void card_body(cairo_t* cr, double cx, double cy, Colour crest_colour, std::string_view letter) {
    // With the centre at x 90 the plate runs from 6 to 174, and its widest shadow, 6 more on each
    // side, just fits the picture's 180 units.
    plate(cr, cx - 84, cy - 102, 168, 204, kPaper, 10);
    rounded(cr, cx - 80, cy - 99, 160, 22, 7);
    fill(cr, kGold, 1, 1.1);
    rounded(cr, cx - 80, cy + 80, 160, 19, 7);
    fill(cr, kPriceBand);
    // The rule between the face and the values.
    cairo_move_to(cr, cx - 76, cy + 11.5);
    cairo_line_to(cr, cx + 76, cy + 11.5);
    stroke(cr, kSteel, 1, 0.25);
    crest(cr, cx + 56, cy - 36, 40, crest_colour, letter);
}

void paint_player_card(PaintContext& p, int frame) {
    static constexpr std::string_view kLetters[] = {"G", "D", "M", "A", "G"};
    cairo_t* cr = p.cr;
    const double cx = 90, cy = 108;
    // Frames 0 and 4 are both goalkeepers, so they share the steel crest and the letter G; the
    // other frames take club blue.
    card_body(cr, cx, cy, frame == 0 || frame == 4 ? kSteel : kClubBlue, kLetters[frame % 5]);
    const bool place_of_keeper = frame == kCartaLugarGoleiro;
    // The goalkeeper's place leaves these two cells of the left column blank, while the other
    // labels keep their positions. The rows stand 22 units apart, at 23, 45 and 67 below the
    // centre.
    if (!place_of_keeper) mark(cr, "ATA", cx - 78, cy + 23);
    mark(cr, "DEF", cx + 10, cy + 23);
    if (!place_of_keeper) mark(cr, "KICK", cx - 78, cy + 45);
    mark(cr, "HAB", cx + 10, cy + 45);
    mark(cr, "RANGE", cx - 78, cy + 67);
    mark(cr, "VEL", cx + 10, cy + 67);
}

// Uses the same label positions as the player card, but only the first row has a right-hand label.
void paint_coach_card(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    const double cx = 90, cy = 108;
    card_body(cr, cx, cy, kOpponentRed, "T");
    mark(cr, "ATA", cx - 78, cy + 23);
    mark(cr, "DEF", cx + 10, cy + 23);
    mark(cr, "STYLE", cx - 78, cy + 45);
    mark(cr, "TEMP", cx - 78, cy + 67);
}

// The frame number is passed straight on as the portrait number, which is why the picture declares
// kRostos frames.
void paint_face(PaintContext& p, int frame) { paint_portrait(p.cr, frame, 84); }

void dashed_place(cairo_t* cr, double x, double y, double w, double h) {
    rounded(cr, x, y, w, h, 10);
    fill(cr, 0x000000, 0.18);
    const double dash[] = {8, 8};
    cairo_set_dash(cr, dash, 2, 0);
    // The frame is inset by 1, half its line width, so the outer edge of the dashes falls on the
    // edge of the dark recess.
    rounded(cr, x + 1, y + 1, w - 2, h - 2, 10);
    stroke(cr, 0xffffff, 2, 0.35);
    // The dash pattern belongs to the context; left on, it would break up the plus sign below and
    // any later line.
    cairo_set_dash(cr, nullptr, 0, 0);
    const double cx = x + w / 2, cy = y + h / 2;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - 16, cy);
    cairo_line_to(cr, cx + 16, cy);
    cairo_move_to(cr, cx, cy - 16);
    cairo_line_to(cr, cx, cy + 16);
    stroke(cr, 0xffffff, 7, 0.35);
    // Butt caps are restored because round ones would lengthen the dashes of a later dashed line
    // and narrow its gaps.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void paint_stadium_card(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    // The empty place is a dashed frame alone; it returns before the shadow and the stadium are
    // drawn.
    if (frame == 0) {
        dashed_place(cr, 6, 6, kLarguraCartaoEstadio, kAlturaCartaoEstadio);
        return;
    }
    for (double spread : {6.0, 4.0, 2.0}) {
        rounded(cr, 6 - spread, 6 - spread + 4, kLarguraCartaoEstadio + 2 * spread, kAlturaCartaoEstadio + 2 * spread,
                10 + spread);
        fill(cr, 0x000000, 0.1);
    }
    cairo_save(cr);
    // The stadium painter gets a card-sized area of its own, starting inside the 6 unit margin
    // kept for the shadow.
    cairo_translate(cr, 6, 6);
    paint_stadium(cr, frame, kLarguraCartaoEstadio, kAlturaCartaoEstadio);
    cairo_restore(cr);
}

void paint_place_slot(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    rounded(cr, 6, 4, 168, 204, 10);
    fill(cr, kNavy, 0.45);
    rounded(cr, 6.5, 4.5, 167, 203, 10);
    stroke(cr, 0x000000, 1, 0.35);
}

void paint_empty_place(PaintContext& p, int) { dashed_place(p.cr, 6, 4, 168, 204); }

// The panel spans x 10 to 470 and y 30 to 290, so its centre is (240, 160), the picture's origin.
// The medallion rises above the panel to about y 5, which is why the picture is taller than its
// body.
void paint_message_box(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    plate(cr, 10, 30, 460, 260, kPanel, 18, 6);
    rounded(cr, 20, 40, 440, 240, 12);
    stroke(cr, kGold, 2, 0.8);
    // The medallion on the top edge tells a question from a notice and a prize.
    oval(cr, 240, 32, 25, 25);
    fill(cr, 0x000000, 0.3);
    oval(cr, 240, 30, 24, 24);
    fade(cr, 6, 54, kGold, kGold, 1.2, 0.8);
    cairo_fill(cr);
    oval(cr, 240, 30, 24, 24);
    stroke(cr, kNavy, 2.5);
    if (frame == kCaixaPremio) {
        cairo_new_path(cr);
        for (int i = 0; i < 10; ++i) {
            // Ten points, 36 degrees apart, alternate between radius 15 and 6.5 to make a
            // five-pointed star. The first has angle -90 degrees and lands on (240, 16), so the
            // star stands upright.
            const double a = -kTau / 4 + i * kTau / 10, r = i % 2 ? 6.5 : 15;
            // On an empty path cairo treats the first line as a move, so the star needs no
            // separate starting point.
            cairo_line_to(cr, 240 + std::cos(a) * r, 31 + std::sin(a) * r);
        }
        cairo_close_path(cr);
        fill(cr, kNavy);
    } else {
        text(cr, frame == kCaixaPergunta ? "?" : "!", font_id(Font::button), 32, 240, 31, kNavy);
    }
    if (frame == kCaixaAviso) {
        // A notice goes with a tap on it: a tick at its foot says so.
        oval(cr, 240, 242, 21, 21);
        fill(cr, kLeadGreen);
        oval(cr, 240, 242, 21, 21);
        stroke(cr, 0xffffff, 1.5, 0.5);
        cairo_move_to(cr, 230, 242);
        cairo_line_to(cr, 237, 249);
        cairo_line_to(cr, 251, 234);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        stroke(cr, 0xffffff, 4.5);
    }
}

void button_face(cairo_t* cr, double w, double h, Colour c, bool pressed) {
    if (pressed) {
        // Pressing lowers the face by 4 and cuts the lip from 6 to 2, so the foot stays put: for h
        // 70 both states end at y 64. The lower light darkens the pressed face.
        plate(cr, 6, 10, w - 12, h - 18, c, 12, 2, 0.82);
    } else {
        plate(cr, 6, 6, w - 12, h - 18, c, 12, 6);
    }
}

void paint_yes(PaintContext& p, int frame) { button_face(p.cr, 180, 70, kLeadGreen, frame == 1); }
void paint_no(PaintContext& p, int frame) { button_face(p.cr, 180, 70, kSteel, frame == 1); }

void paint_page_button(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    plate(cr, 8, 6, 64, 44, kSteel, 10, 4);
    // An open path, so only the two strokes of the arrow show; its tip is at the height of the
    // plate's centre, y 28.
    cairo_move_to(cr, 35, 17);
    cairo_line_to(cr, 46, 28);
    cairo_line_to(cr, 35, 39);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    stroke(cr, 0xffffff, 5);
}

// A folder tab: round top corners, square foot.
void tab_shape(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y + h);
    // From the foot, cairo draws the left side up to this arc, then the top edge to the next one.
    // The angles run from left over the top to the right.
    cairo_arc(cr, x + r, y + r, r, kTau / 2, 3 * kTau / 4);
    cairo_arc(cr, x + w - r, y + r, r, 3 * kTau / 4, kTau);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
}

void paint_tab(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    if (frame == 2) {
        // Shown: the tab grows out of the panel it opens.
        tab_shape(cr, 2, 2, 96, 54, 12);
        // The gradient ends at 1.14, the factor with which plate begins its own face, so the tab's
        // foot can blend into a panel of the same colour.
        fade(cr, 2, 56, kPanel, kPanel, 1.2, 1.14);
        cairo_fill(cr);
        tab_shape(cr, 2, 2, 96, 54, 12);
        stroke(cr, 0xffffff, 1, 0.22);
        rounded(cr, 14, 5, 72, 4, 2);
        fill(cr, kGold);
        return;
    }
    // A pressed tab is 3 units shorter at the top only; in both states the face ends at y 52 and
    // the shadow at 56.
    const double top = frame == 1 ? 10 : 7;
    tab_shape(cr, 5, top + 3, 90, 56 - top - 3, 11);
    fill(cr, 0x000000, 0.25);
    tab_shape(cr, 5, top, 90, 56 - top - 4, 11);
    fade(cr, top, 52, kSteel, kSteel, frame == 1 ? 0.9 : 1.2, frame == 1 ? 0.7 : 0.85);
    cairo_fill(cr);
    tab_shape(cr, 5, top, 90, 56 - top - 4, 11);
    stroke(cr, 0xffffff, 1, 0.22);
}

void paint_shop_backdrop(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    night_stadium(cr, 7);
    cairo_rectangle(cr, 0, 0, 1000, 562);
    // The navy veil goes over the stadium before the panel is drawn, so it dims the scene and
    // leaves the panel bright.
    fill(cr, kNavy, 0.78);
    // The panel ends at y 573, below the 562 of the view, so its lower corners are out of sight
    // and it seems to run off the screen.
    plate(cr, 561, 83, 424, 490, kPanel, 16);
    cairo_move_to(cr, 601, 134);
    cairo_line_to(cr, 945, 134);
    stroke(cr, kGold, 1.5, 0.4);
}

// The chalk pitch of the tactics board, the goal on the left.
void chalk_pitch(cairo_t* cr) {
    // The pitch is centred across the board: (62 + 500) / 2 = 281, which is also 36 + 490 / 2. Its
    // middle height, my, is 312.
    const double x0 = 62, y0 = 156, x1 = 500, y1 = 468, my = (y0 + y1) / 2;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_move_to(cr, (x0 + x1) / 2, y0);
    cairo_line_to(cr, (x0 + x1) / 2, y1);
    cairo_rectangle(cr, x0, my - 82, 70, 164);
    cairo_rectangle(cr, x0, my - 38, 26, 76);
    cairo_rectangle(cr, x1 - 70, my - 82, 70, 164);
    stroke(cr, 0xffffff, 2.2, 0.42);
    // Each circle or arc starts its own sub-path; otherwise a chalk line would link the centre
    // circle to the arc at the box.
    cairo_new_sub_path(cr);
    cairo_arc(cr, (x0 + x1) / 2, my, 48, 0, kTau);
    cairo_new_sub_path(cr);
    // A sixth of a turn up and down from the axis, centred on the edge of the penalty box, so the
    // curve bulges towards midfield.
    cairo_arc(cr, x0 + 70, my, 30, -kTau / 6, kTau / 6);
    stroke(cr, 0xffffff, 2.2, 0.42);
    // Arrows of an old lesson, half rubbed out.
    cairo_move_to(cr, 200, 200);
    cairo_curve_to(cr, 250, 170, 300, 180, 330, 215);
    cairo_move_to(cr, 318, 200);
    cairo_line_to(cr, 330, 215);
    cairo_line_to(cr, 312, 218);
    stroke(cr, 0xffffff, 2, 0.16);
    // Both crosses are collected in one path and stroked together after the loops.
    for (double x : {232.0, 376.0})
        for (double y : {440.0}) {
            cairo_move_to(cr, x - 7, y - 7);
            cairo_line_to(cr, x + 7, y + 7);
            cairo_move_to(cr, x + 7, y - 7);
            cairo_line_to(cr, x - 7, y + 7);
        }
    stroke(cr, 0xffffff, 2, 0.2);
}

void paint_squad_backdrop(PaintContext& p, int) {
    cairo_t* cr = p.cr;
    night_stadium(cr, 9);
    cairo_rectangle(cr, 0, 0, 1000, 562);
    fill(cr, kNavy, 0.72);
    // The tactics board: a wooden frame round a dark green slate.
    const double x = kQuadroEsquerda, y = kQuadroTopo, w = kQuadroLargura, h = kQuadroAltura;
    // The plate is 12 units larger than the slate on every side, and the slate painted over it
    // leaves that margin as the frame.
    plate(cr, x - 12, y - 12, w + 24, h + 24, 0x7a5230, 8, 5);
    rounded(cr, x, y, w, h, 4);
    fade(cr, y, y + h, 0x23382c, 0x18281f);
    cairo_fill(cr);
    glow(cr, x + w * 0.4, y + h * 0.35, 260, 0xffffff, 0.05);
    // The chalk lines come after the slate and its faint glow, which would otherwise cover or tint
    // them.
    chalk_pitch(cr);
    // The chalk ledge.
    rounded(cr, x + 30, y + h + 2, 120, 7, 3);
    fill(cr, 0x5c3c22);
    rounded(cr, x + 48, y + h - 2, 26, 6, 3);
    fill(cr, 0xffffff, 0.85);
    plate(cr, 561, 132, 424, 441, kPanel, 16);  // its top meets the feet of the position tabs
}

// The pill reaches from x - 82 to x + 74, and its cap is centred on x - 64. Symbols drawn on a cap
// must use that same offset: a pill at 88 has its sign at 24.
void cap_pill(cairo_t* cr, double x, double y, Colour cap) {
    plate(cr, x - 82, y - 18, 156, 36, kPaper, 18);
    oval(cr, x - 64, y, 16, 16);
    fill(cr, cap);
    oval(cr, x - 64, y, 16, 16);
    stroke(cr, 0x000000, 1, 0.2);
}

void icon_fans(cairo_t* cr, double cx, double cy) {
    // The larger middle figure comes last and overlaps the two beside it. Each is a head over half
    // a disc, which closes along its flat base.
    for (const auto& [dx, r] : {std::pair{-5.0, 1.0}, {5.0, 1.0}, {0.0, 1.15}}) {
        oval(cr, cx + dx, cy - 3.5 * r, 3.2 * r, 3.2 * r);
        fill(cr, 0xffffff);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + dx, cy + 7 * r, 6 * r, kTau / 2, kTau);
        cairo_close_path(cr);
        fill(cr, 0xffffff);
    }
}

void icon_bowl(cairo_t* cr, double cx, double cy) {
    oval(cr, cx, cy, 11, 7.5);
    fill(cr, 0xffffff);
    // The green is set 0.8 low, so the white rim is thicker at the back, 4.5 against 2.9 at the
    // front, as in a bowl seen from above.
    oval(cr, cx, cy + 0.8, 6.5, 3.8);
    fill(cr, kGrass);
}

void paint_status_bar(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    const double top = kBarraTopo;
    if (frame == 0) {
        // Heights are thought of in the view and brought into the bar by taking off its top: 536 -
        // 496 = 40 here, and 532 - 496 = 36 for the other frame.
        const double y = 536 - top;
        cap_pill(cr, 88, y, kCashGreen);
        text(cr, "$", font_id(Font::notice), 20, 24, y, 0xffffff);
        cap_pill(cr, 272, y, kOpponentRed);
        text(cr, "ATA", font_id(Font::notice), 12, 208, y, 0xffffff);
        cap_pill(cr, 452, y, kClubBlue);
        text(cr, "DEF", font_id(Font::notice), 12, 388, y, 0xffffff);
        return;
    }
    const double y = 532 - top;
    cap_pill(cr, 280, y, kCashGreen);
    text(cr, "$", font_id(Font::notice), 20, 216, y, 0xffffff);
    cap_pill(cr, 514, y, kOpponentRed);
    icon_fans(cr, 450, y);
    cap_pill(cr, 798, y, kClubBlue);
    icon_bowl(cr, 734, y);
}

void paint_marker(PaintContext& p, int frame) {
    cairo_t* cr = p.cr;
    // The four frames are two independent facts: 0 is neither, 1 filled, 2 filled and shown, 3
    // shown but empty. Shown adds the glow and the gold ring; filled selects the solid disc over
    // the dashed circle.
    const bool shown = frame >= 2, filled = frame == 1 || frame == 2;
    // The glow's radius is half the picture's width, so it has faded to nothing by the time it
    // meets the edge.
    if (shown) glow(cr, 22, 22, 22, kGold, 0.55);
    if (filled) {
        oval(cr, 22, 24, 14, 14);
        fill(cr, 0x000000, 0.35);
        oval(cr, 22, 22, 14, 14);
        fade(cr, 8, 36, kClubBlue, kClubBlue, 1.35, 0.85);
        cairo_fill(cr);
        oval(cr, 22, 22, 14, 14);
        stroke(cr, shown ? kGold : 0xffffff, 3);
        return;
    }
    const double dash[] = {4, 4};
    cairo_set_dash(cr, dash, 2, 0);
    oval(cr, 22, 22, 13, 13);
    stroke(cr, shown ? kGold : 0xffffff, 2.5, shown ? 1 : 0.55);
    cairo_set_dash(cr, nullptr, 0, 0);
}

}  // namespace

const Picture& player_card() {
    // The 5 frames match the five letters in paint_player_card, and 180 x 216 leaves 6 units
    // around the body.
    static const Picture p = make("market_player_card", {180, 216}, {90, 108}, 5, paint_player_card, {168, 204});
    return p;
}

const Picture& coach_card() {
    static const Picture p = make("market_coach_card", {180, 216}, {90, 108}, 1, paint_coach_card, {168, 204});
    return p;
}

const Picture& face() {
    static const Picture p = make("market_face", {84, 84}, {42, 42}, kRostos, paint_face, {84, 84});
    return p;
}

const Picture& stadium_card() {
    // Built by hand because the origin is not the card's centre. With the header's figures the
    // body runs from (-165, -88) to (165, 108), and the picture's origin gains 6 each way for the
    // shadow margin.
    static const Picture p{
        "market_stadium_card",
        {kLarguraCartaoEstadio + 12, kAlturaCartaoEstadio + 12},
        {kOrigemCartaoEstadioX + 6, kOrigemCartaoEstadioY + 6},
        11,
        paint_stadium_card,
        Shape{{Box{{-kOrigemCartaoEstadioX, -kOrigemCartaoEstadioY},
                   {kLarguraCartaoEstadio - kOrigemCartaoEstadioX, kAlturaCartaoEstadio - kOrigemCartaoEstadioY}}}},
        {}};
    return p;
}

const Picture& place_slot() {
    static const Picture p = make("market_place_slot", {180, 216}, {90, 108}, 1, paint_place_slot, {168, 204});
    return p;
}

const Picture& empty_place() {
    static const Picture p = make("market_empty_place", {180, 216}, {90, 108}, 1, paint_empty_place, {168, 204});
    return p;
}

const Picture& message_box() {
    static const Picture p = make("market_message_box", {480, 300}, {240, 160}, 3, paint_message_box, {460, 260});
    return p;
}

const Picture& dialog_button(bool yes) {
    // Both buttons are built on the first call, whichever is asked for. Their size repeats the 180
    // x 70 that paint_yes and paint_no draw for.
    static const Picture y = make("market_dialog_yes", {180, 70}, {90, 35}, 2, paint_yes, {180, 70});
    static const Picture n = make("market_dialog_no", {180, 70}, {90, 35}, 2, paint_no, {180, 70});
    return yes ? y : n;
}

const Picture& page_button() {
    static const Picture p = make("market_page_button", {80, 60}, {40, 30}, 1, paint_page_button, {80, 60});
    return p;
}

const Picture& position_tab() {
    static const Picture p = make("market_position_tab", {100, 56}, {50, 28}, 3, paint_tab, {100, 56});
    return p;
}

const Picture& shop_backdrop() {
    // No body is given, and the origin is the top-left corner, so the painter's coordinates are
    // those of the view itself.
    static const Picture p{"market_shop_backdrop", {1000, 562}, {0, 0}, 1, paint_shop_backdrop, {}, {}};
    return p;
}

const Picture& squad_backdrop() {
    static const Picture p{"market_squad_backdrop", {1000, 562}, {0, 0}, 1, paint_squad_backdrop, {}, {}};
    return p;
}

const Picture& status_bar() {
    // The height is what remains of the view under the bar's top, 562 - 496 = 66.
    static const Picture p{"market_status_bar", {1000, 562 - kBarraTopo}, {0, 0}, 2, paint_status_bar, {}, {}};
    return p;
}

const Picture& place_marker() {
    static const Picture p = make("market_place_marker", {44, 44}, {22, 22}, 4, paint_marker, {44, 44});
    return p;
}

}  // namespace hfc::pictures

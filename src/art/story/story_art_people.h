// The story's people, painted the same way in every intro panel and photograph: the grandfather (bald crown,
// white hair at the sides, round black glasses, white moustache, green cardigan, the club's scarf), the grandson as a
// boy and as a grown man, and the strokes their bodies are made of.
#pragma once

#include <cairo.h>

#include <initializer_list>

#include "runtime/draw_list.h"
#include "runtime/vec2.h"

namespace hfc::story_art {

inline constexpr Colour kOutline = 0x101826;
inline constexpr Colour kGrandpaSkin = 0xeab896;
inline constexpr Colour kGrandpaHair = 0xeeece6;
inline constexpr Colour kCardigan = 0x55703d;
inline constexpr Colour kCardiganDark = 0x3f5a2c;
inline constexpr Colour kTrousers = 0x4a4038;
inline constexpr Colour kBoySkin = 0xf1c6a2;
inline constexpr Colour kBoyHair = 0x6b4226;
inline constexpr Colour kManSkin = 0xe3ad86;
inline constexpr Colour kManHair = 0x3b2617;
inline constexpr Colour kJacket = 0x2c3850;
inline constexpr Colour kScarfBlue = 0x1f64aa;

enum class Mood { smile, laugh, sad, tired };

// A head centred on (cx, cy), `r` its half width; `turn` from -1 (looking to the picture's left) to 1 (right).
struct Head {
    double cx;
    double cy;
    double r;
    double turn = 0;
    Mood mood = Mood::smile;
};

// `earlier`: the grandfather of the boy's childhood, his side hair still grey, not yet white.
void grandfather_head(cairo_t* cr, const Head& h, bool earlier = false);
void boy_head(cairo_t* cr, const Head& h);
void man_head(cairo_t* cr, const Head& h);

// The grandfather's body from the shoulders down to the waist: cardigan over a white shirt, with the club's scarf.
// (cx, top) is the middle of the neck line; `w` the shoulders' width, `h` the height to the waist.
void grandfather_torso(cairo_t* cr, double cx, double top, double w, double h, bool scarf = true);
// The boy in the club's shirt, with or without the scarf.
void boy_torso(cairo_t* cr, double cx, double top, double w, double h, bool scarf = true);
// The grown grandson's jacket over an open collar.
void man_torso(cairo_t* cr, double cx, double top, double w, double h);

// A limb through the points with round ends: an outline, then the colour.
void limb(cairo_t* cr, std::initializer_list<Vec2> points, double width, Colour c);
// A round hand (or fist) at (x, y).
void hand(cairo_t* cr, double x, double y, double r, Colour skin);
// A hand with the thumb up.
void thumb_up(cairo_t* cr, double x, double y, double r, Colour skin);

// Fills the current path with `c` and strokes it with the outline, keeping nothing.
void inked(cairo_t* cr, Colour c, double line, double light = 1);

// Fans in the stand behind the story's people, their colours pushed back by a haze so the people stand out.
void stand_crowd(cairo_t* cr, double x0, double y0, double x1, double y1, double step, Colour haze, double alpha,
                 unsigned seed);

// A pillow, soft at the corners, centred on (cx, cy).
void pillow(cairo_t* cr, double cx, double cy, double w, double h);

// The club's crest: a blue shield with a gold rim and a white ball; (cx, top) is the middle of its top edge.
void club_shield(cairo_t* cr, double cx, double top, double w);

// The club's scarf held up between two hands, blue and white in bands.
void raised_scarf(cairo_t* cr, Vec2 from, Vec2 to, double width);

}  // namespace hfc::story_art

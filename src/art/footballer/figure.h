// The one jointed footballer, posed in 3D and turned to eight headings: his animations, kits, painters and the
// collision shapes taken from the same joints; also the ball, its shadow and the keeper's glove.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "runtime/draw_list.h"
#include "runtime/shape.h"

namespace hfc {

// Every picture of a figure, with its frame count and how the scenes play it (speeds in picture frames per game
// frame). A frame number outside 0 .. count - 1 wraps around.
//
// | anim               | frames | played                                                                         |
// |--------------------|--------|--------------------------------------------------------------------------------|
// | standing           | 1      | every outfield figure at rest: frame 0, still                                  |
// | running            | 12     | loops; 0.3 up to ground speed 0.75, 0.4 up to 0.85, else 0.5; open-play own    |
// |                    |        | players and anyone walking home run it at 0.5                                  |
// | receiving          | 8      | own players in open play, a ball met 30 to 50 high: 0.5, ends on its last frame |
// | kicking            | 16     | own players 0.5 from 0 to the last frame; opponents and wing-cross players 0.5 |
// |                    |        | from 3, cut at frame 10 (count - 6); corner 0.6 from 3 to the last; the        |
// |                    |        | attacking run 0.4 from 0, cut at frame 13; its defenders' tackle 0.5 from the  |
// |                    |        | running frame (0 jumps to 3), cut at 9 (count - 7); the attackers of the       |
// |                    |        | defending scene 0.5 from 3 to the last                                         |
// | heading            | 12     | 0.5 (corner 0.4) from 3 to the last frame; wing cross cut at 11 (count - 1)    |
// | sliding            | 16     | the defender's slide: 0.4 from 0, over on reaching frame 15; it wins the ball  |
// |                    |        | only past frame 5                                                              |
// | wall               | 20     | a free-kick wall player: frames 0-7 stand, the jump runs from 8 at 0.5 and     |
// |                    |        | freezes on the last frame                                                      |
// | keeper_ready       | 7      | the front keeper's start: frame 1, still; the defending scene's keeper: 0.3    |
// |                    |        | tracking, 0.4 stepping out, frame 1 at his limits                              |
// | keeper_guard       | 20     | the open-play and corner keepers: frames 0-6 at 0.1 (7 turns to 0); the        |
// |                    |        | tip-over jump from 8 at 0.6, stopped at its end                                |
// | keeper_walk        | 8      | the front keeper's side step, 0.5, loops                                       |
// | keeper_dive_low    | 14     | from 4 at 0.5, frozen on the last frame                                        |
// | keeper_dive_medium | 16     | from 4 at 0.4, frozen on the last frame                                        |
// | keeper_dive_high   | 18     | from 6 at 0.5, frozen on the last frame; the keeper stands 10 units against the |
// |                    |        | dive side when it starts                                                       |
// | keeper_jump        | 14     | from 5 at 0.5, frozen on the last frame                                        |
// | keeper_hold        | 8      | after a catch, 0.1, loops; the ball is in his arms                             |
// | keeper_corner_dive | 40     | the header scene's keeper: 0.35 from the header, stops on frame 39             |
//
// Which way the plain (unmirrored) keeper pictures go when he faces down the screen, as the scenes mirror them:
// keeper_walk steps to the screen's left, keeper_dive_low and keeper_dive_medium dive to the right,
// keeper_dive_high and keeper_corner_dive dive to the left, keeper_jump reaches up to the left. Mirror a picture
// with a horizontal scale of -1, and its shape with the same scale in its Placement.
enum class Anim {
    standing,
    running,
    receiving,
    kicking,
    heading,
    sliding,
    wall,
    keeper_ready,
    keeper_guard,
    keeper_walk,
    keeper_dive_low,
    keeper_dive_medium,
    keeper_dive_high,
    keeper_jump,
    keeper_hold,
    keeper_corner_dive,
};
inline constexpr int kAnimCount = 16;

[[nodiscard]] int frame_count(Anim anim);

// Facing sectors, counter-clockwise from the right: 0 right, 1 up-right, 2 up (seen from behind), 3 up-left,
// 4 left, 5 down-left, 6 down (seen from the front), 7 down-right. Sector k is drawn turned to 45 k degrees.
inline constexpr int kSectors = 8;

// The sector of a heading in degrees (counter-clockwise, 90 up the screen), with the limits 23, 69, 115, 161,
// 207, 253, 299 and 337 degrees, each limit belonging to the sector below it.
[[nodiscard]] int facing_sector(double heading_degrees);

enum class Shirt { own, opponent, own_keeper, opponent_keeper };

// What a figure wears, and his skin and hair. Colours are 0xRRGGBB.
struct Kit {
    Colour shirt = 0;
    Colour trim = 0;  // collar, cuffs, sock bands and the number
    Colour shorts = 0;
    Colour socks = 0;
    Colour boots = 0;
    Colour gloves = 0;
    Colour skin = 0;
    Colour hair = 0;
    int hair_style = 0;   // 0 to 5
    int number = 0;       // on the back of the shirt
    bool keeper = false;  // long sleeves and gloves
};

// The kit of a side, with skin, hair and number chosen by `seed` alone: the same seed, the same man.
[[nodiscard]] Kit make_kit(Shirt shirt, std::uint32_t seed);

// Paints a figure with his feet at the origin (the ground under his hips); he stands about 20 wide and 54 tall.
// Nothing is painted outside figure_bounds(anim).
void paint_figure(cairo_t* cr, Anim anim, int frame, int sector, const Kit& kit);

// The shadow the figure casts straight down on the ground, at `alpha`; a keeper's dive shadow stays on the ground
// while he flies.
void paint_figure_shadow(cairo_t* cr, Anim anim, int frame, int sector, double alpha);

// What the ball meets, in the painting's units and from the same joints: capsules for the limbs, polygons for the
// trunk, a circle for the head. A keeper's shape also holds the ground one step in front of his boots (to 10 units
// below his feet) wherever his body is near the ground, since a low ball is stopped as it reaches his line.
[[nodiscard]] Shape figure_shape(Anim anim, int frame, int sector);

// The box that every frame of an animation fits in, in every sector, painting and shape alike.
[[nodiscard]] Box figure_bounds(Anim anim);

// The area a press selects a figure by: 44 units wide at least, over the whole standing figure.
[[nodiscard]] Shape picking_shape();

// The spinning ball has this many frames; frame k shows a spin of 36 k degrees.
inline constexpr int kBallSpinFrames = 10;

// A ball of `radius` centred on the origin, turned by `spin_degrees` as it rolls toward `roll_heading` (degrees,
// counter-clockwise, 90 up the screen).
void paint_ball(cairo_t* cr, double radius, double spin_degrees, double roll_heading = 90);

// The soft shadow of a ball of `radius` under the origin.
void paint_ball_shadow(cairo_t* cr, double radius);

// The keeper's glove, palm out and fingers up, filling the circle of `radius` around the origin.
void paint_glove(cairo_t* cr, double radius);
[[nodiscard]] Shape glove_shape(double radius);

}  // namespace hfc

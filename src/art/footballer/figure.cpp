// The jointed footballer: his skeleton for a pose, the turn to eight headings, the painting and the shapes built
// from one set of projected joints; also the ball, its shadow and the glove.
#include "art/footballer/figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "art/footballer/poses.h"
#include "art/paint/direct_paint.h"
#include "art/paint/kit.h"

namespace hfc {

namespace {

// Draws a jointed footballer from a pose and derives his collision shape from the same geometry. A
// pose becomes a Skeleton of joints in space, a View projects these to the screen for one of eight
// headings, and build gathers the projected parts into groups sorted back to front. paint_figure
// paints that result, figure_shape turns its solid parts into shapes and figure_bounds measures
// it, so a change in build reaches all three together. The ball and the glove are drawn apart from
// the skeleton; the ball turns its own pattern in space with the same vectors.
constexpr double kDeg = kPi / 180.0;
using kit::kClubBlue, kit::kInk, kit::kOpponentRed, kit::kPaper;

// ---------------------------------------------------------------------------------------------------------------
// Colours

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// Splits 0xRRGGBB into parts from 0 to 1: the 0xef of 0xef7d22 is 239, which gives a red of 0.937.
Rgb rgb(Colour c) { return {((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0}; }
// Brightening stops at 1 in each channel, so a strong `k` shifts a bright colour toward white
// instead of overflowing.
Rgb lit(Rgb c, double k) { return {std::min(1.0, c.r * k), std::min(1.0, c.g * k), std::min(1.0, c.b * k)}; }
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
void source(cairo_t* cr, Rgb c, double alpha = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// ---------------------------------------------------------------------------------------------------------------
// Space around the figure: x to his right, y ahead of him, z up, in picture units.

struct P3 {
    double x = 0, y = 0, z = 0;
};

P3 operator+(P3 a, P3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
P3 operator-(P3 a, P3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P3 operator*(P3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
P3 lerp(P3 a, P3 b, double t) { return a + (b - a) * t; }

// Tips +z toward +y: leaning forward.
P3 rot_x(P3 v, double deg) {
    // For {0, 0, 1} and 90 degrees this gives {0, 1, 0}: straight up has become straight ahead.
    const double c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
    return {v.x, v.y * c + v.z * s, -v.y * s + v.z * c};
}
// Tips +z toward +x: leaning to his right.
P3 rot_y(P3 v, double deg) {
    const double c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}
// Turns +x toward +y: counter-clockwise seen from above.
P3 rot_z(P3 v, double deg) {
    const double c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// The axes of a body part: its right, its front and its up. They stay at right angles and of
// length 1 as long as only rotations are applied to them.
struct Basis {
    P3 r{1, 0, 0}, f{0, 1, 0}, u{0, 0, 1};

    // Takes a vector given in the part's own axes into the space around the figure; it turns only
    // and adds no position.
    [[nodiscard]] P3 at(P3 v) const { return r * v.x + f * v.y + u * v.z; }
};

template <typename Fn>
Basis each_axis(const Basis& b, Fn fn) {
    // Turning the axes themselves keeps a chain of rotations in its order, which adding up angles
    // would not.
    return {fn(b.r), fn(b.f), fn(b.u)};
}

// A limb's direction from its joint: hanging down, swung forward by `swing`, then raised away from the body's
// middle by `out` (s is -1 for his left side, +1 for his right).
P3 limb_dir(double swing, double out, double s) {
    // The result has length 1. No swing and no `out` give {0, 0, -1}, hanging down; a swing of 90
    // gives {0, 1, 0}, straight ahead, where `out` no longer has an effect; `out` of 90 without
    // swing points sideways to his own side.
    const double cs = std::cos(swing * kDeg), ss = std::sin(swing * kDeg);
    const double co = std::cos(out * kDeg), so = std::sin(out * kDeg);
    return {s * cs * so, ss, -cs * co};
}

// ---------------------------------------------------------------------------------------------------------------
// The skeleton: joints in space for a pose.

// Limb lengths and thicknesses, in units (widths are full widths of the painted strokes).
constexpr double kThigh = 11.5, kShin = 11.0, kFoot = 4.2;
constexpr double kUpperArm = 8.4, kForearm = 7.6;
constexpr double kHeadRadius = 5.7;
constexpr double kOutline = 0.65;  // ink around every part, each side

// Joints in space for one pose. In the arrays, index 0 is his left and 1 his right. The ball's
// place is worked out for every pose, whether or not he holds one.
struct Skeleton {
    P3 pelvis, chest, neck, head, ball;
    Basis bp, bc, bh;  // pelvis, chest and head axes
    P3 hip[2], knee[2], ankle[2], toe[2];
    P3 shoulder[2], elbow[2], wrist[2], hand[2];
};

// Works in three passes: the joints are chained outward from the pelvis with the body upright,
// then everything turns about the pelvis as one, then everything shifts vertically until the
// lowest painted point stands at the pose's lift. The passes cannot change places, as the last one
// depends on where the others left the joints.
Skeleton skeleton_of(const Pose& p) {
    Skeleton k;
    // The height is provisional; the last pass sets the final one.
    k.pelvis = {0, 0, 25};
    // The hips follow the trunk only in part and twist against it: a twist of 20 and a lean of 10
    // turn the pelvis by -5 and 2.
    k.bp =
        each_axis(Basis{}, [&](P3 v) { return rot_y(rot_x(rot_z(v, -p.twist * 0.25), p.lean * 0.2), p.tilt * 0.3); });
    k.bc = each_axis(Basis{}, [&](P3 v) { return rot_y(rot_x(rot_z(v, p.twist), p.lean), p.tilt); });
    // The head nods about the chest's own sideways axis.
    const double cn = std::cos(p.nod * kDeg), sn = std::sin(p.nod * kDeg);
    // A positive nod brings the front axis down and the up axis forward, so he looks at the
    // ground.
    k.bh = {k.bc.r, k.bc.f * cn - k.bc.u * sn, k.bc.u * cn + k.bc.f * sn};
    // The spine leaves the pelvis along the chest's up axis, so leaning carries the chest, the
    // neck and whatever hangs from them.
    k.chest = k.pelvis + k.bc.u * 14.5;
    k.neck = k.pelvis + k.bc.u * 18.2;
    k.head = k.neck + k.bh.u * 5.4 + k.bh.f * 0.6;
    for (int i = 0; i < 2; ++i) {
        const double s = i == 0 ? -1 : 1;
        const Limb& leg = p.leg(i);
        k.hip[i] = k.pelvis + k.bp.at({s * 3.0, 0, -0.8});
        const P3 d1 = k.bp.at(limb_dir(leg.swing, leg.out, s));
        // The thigh's direction with 90 degrees more swing is exactly perpendicular to it on the
        // forward side, which gives the plane in which the knee bends.
        const P3 n1 = k.bp.at(limb_dir(leg.swing + 90, leg.out, s));
        const double b = leg.bend * kDeg;
        // The minus sign folds the shin backward, as a knee does; the arm below uses a plus, so
        // its elbow folds forward.
        const P3 d2 = d1 * std::cos(b) - n1 * std::sin(b);
        const P3 n2 = d1 * std::sin(b) + n1 * std::cos(b);
        // With a point of 0 the foot stands 85 degrees from the shin, almost square; with 85 it
        // lies in line with it, toes stretched.
        const double f = (85 - leg.point) * kDeg;
        k.knee[i] = k.hip[i] + d1 * kThigh;
        k.ankle[i] = k.knee[i] + d2 * kShin;
        k.toe[i] = k.ankle[i] + (d2 * std::cos(f) + n2 * std::sin(f)) * kFoot;

        const Limb& arm = p.arm(i);
        k.shoulder[i] = k.chest + k.bc.at({s * 6.0, 0, 1.2});
        const P3 a1 = k.bc.at(limb_dir(arm.swing, arm.out, s));
        const P3 m1 = k.bc.at(limb_dir(arm.swing + 90, arm.out, s));
        const double e = arm.bend * kDeg;
        const P3 a2 = a1 * std::cos(e) + m1 * std::sin(e);
        k.elbow[i] = k.shoulder[i] + a1 * kUpperArm;
        k.wrist[i] = k.elbow[i] + a2 * kForearm;
        k.hand[i] = k.wrist[i] + a2 * 1.0;
    }
    k.ball = k.chest + k.bc.f * 6.2 - k.bc.u * 1.5;

    // The whole body turns about the hips, is carried, and then stands on the ground or floats `lift` above it.
    auto whole = [&](P3 v) { return rot_y(rot_x(v, p.pitch), p.roll); };
    // A copy, because the loop below moves k.pelvis first and the other joints must still turn
    // about its old place.
    const P3 pivot = k.pelvis;
    auto point = [&](P3& v) { v = whole(v - pivot) + pivot + P3{p.side, 0, 0}; };
    for (P3* v : {&k.pelvis, &k.chest, &k.neck, &k.head, &k.ball}) point(*v);
    for (int i = 0; i < 2; ++i)
        for (P3* v :
             {&k.hip[i], &k.knee[i], &k.ankle[i], &k.toe[i], &k.shoulder[i], &k.elbow[i], &k.wrist[i], &k.hand[i]})
            point(*v);
    // The axes turn with the body but are not shifted, being directions. The search for the lowest
    // point and the parts in build need them turned.
    k.bp = each_axis(k.bp, whole);
    k.bc = each_axis(k.bc, whole);
    k.bh = each_axis(k.bh, whole);

    // The lowest surface, not the lowest joint: each joint counts with the radius of flesh or boot
    // around it, such as 1.85 for a boot painted 3.7 wide.
    double lowest = k.head.z - kHeadRadius;
    auto low = [&](P3 v, double r) { lowest = std::min(lowest, v.z - r); };
    low(k.pelvis - k.bp.u * 2.6, 3.4);
    for (int i = 0; i < 2; ++i) {
        low(k.toe[i], 1.85);
        low(k.ankle[i], 1.85);
        low(k.knee[i], 2.4);
        low(k.shoulder[i], 3.0);
        low(k.elbow[i], 1.8);
        low(k.hand[i], 2.2);
    }
    low(k.chest + k.bc.f * 3.9, 0);
    low(k.chest - k.bc.f * 3.9, 0);
    // With the lowest surface at 2.1 and no lift, everything moves down by 2.1 and he touches the
    // ground at 0. This also grounds a diving or lying figure, whatever part is lowest.
    const P3 rise{0, 0, p.lift - lowest};
    for (P3* v : {&k.pelvis, &k.chest, &k.neck, &k.head, &k.ball}) *v = *v + rise;
    for (int i = 0; i < 2; ++i)
        for (P3* v :
             {&k.hip[i], &k.knee[i], &k.ankle[i], &k.toe[i], &k.shoulder[i], &k.elbow[i], &k.wrist[i], &k.hand[i]})
            *v = *v + rise;
    return k;
}

// ---------------------------------------------------------------------------------------------------------------
// The turn to a heading. The pitch is seen from above at a slant: ground that lies farther from the viewer is
// drawn higher up the screen, 0.4 units for every unit of depth.

struct View {
    double c = 1, s = 0;

    // Sector 0 looks to the right of the screen, 2 away from the viewer, 4 to the left and 6
    // toward the viewer, 45 degrees apart.
    explicit View(int sector) : c(std::cos(sector * 45 * kDeg)), s(std::sin(sector * 45 * kDeg)) {}

    // How far a point lies from the viewer, along the ground.
    [[nodiscard]] double depth(P3 p) const { return p.y * s - p.x * c; }
    // Screen y grows downward, so height counts negative; a point 10 units farther away is drawn 4
    // units higher.
    [[nodiscard]] Vec2 at(P3 p) const { return {p.y * c + p.x * s, -p.z - depth(p) * 0.4}; }
    // How much a direction faces the viewer, -1 to 1.
    [[nodiscard]] double facing(P3 dir) const { return -depth(dir); }
};

// ---------------------------------------------------------------------------------------------------------------
// The figure as flat parts, grouped into pieces that are painted back to front.

enum class Kind { capsule, hull, circle, ball, band };

// A flat shape in screen units, already projected. A circle or ball keeps its centre in both ends,
// and the hull points are filled for a hull alone.
struct Part {
    Kind kind = Kind::capsule;
    Vec2 a, b;  // capsule ends; a circle's centre
    std::vector<Vec2> hull;
    double width = 0;  // a capsule's width, a circle's diameter
    Rgb colour;
    bool solid = true;  // in the shape and outlined; a detail otherwise
};

// Parts that are painted together and sorted as one, such as a leg. A larger depth is farther away
// and is painted earlier.
struct Group {
    double depth = 0;
    // Decided only once all groups exist, by comparison with the trunk.
    bool far = false;
    bool head = false;
    bool trunk = false;  // carries the number
    std::vector<Part> parts;
};

// What the face needs, in screen units. An eye, brow or ear turned away is simply not in its list.
struct Face {
    Vec2 centre;
    double radius = kHeadRadius;
    bool shown = false;
    Vec2 offset;  // where the face sits inside the head
    double size = 0;
    std::vector<Vec2> eyes;
    // Two points for each brow, so the length is even.
    std::vector<Vec2> brows;
    std::vector<Vec2> ears;
    Rgb skin, hair;
    int style = 0;
};

struct Figure {
    std::vector<Group> groups;
    Face face;
    Vec2 number_at;
    double number_width = 0;  // 0 when the back is not seen
    Rgb number_colour;
    int number = 0;
    std::vector<Vec2> footprint;  // ground the keeper covers, as the ends of one capsule
};

double cross2(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Andrew's monotone chain: the points are sorted from left to right, then one pass builds one side
// of the outline and a pass back builds the other. Points on a straight edge and duplicates drop
// out because of the <= 0.
std::vector<Vec2> convex_hull(std::vector<Vec2> pts) {
    std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (pts.size() < 3) return pts;
    // Room for both passes together; `k` counts the points really kept.
    std::vector<Vec2> h(2 * pts.size());
    size_t k = 0;
    for (const Vec2& p : pts) {
        while (k >= 2 && cross2(h[k - 2], h[k - 1], p) <= 0) --k;
        h[k++] = p;
    }
    // `t` guards the side already built: the way back may not remove points below it.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross2(h[k - 2], h[k - 1], pts[i - 1]) <= 0) --k;
        h[k++] = pts[i - 1];
    }
    // The way back ends on the first point again, so the last one is dropped.
    h.resize(k - 1);
    return h;
}

// The outline of a ring of the trunk: an ellipse `rx` wide and `ry` deep around `centre`, in the axes of `b`.
void ring(std::vector<Vec2>& out, const View& v, P3 centre, const Basis& b, double rx, double ry) {
    // Its sixteen directions, worked out once: every figure's every frame has five rings.
    static const std::array<Vec2, 16> directions = [] {
        std::array<Vec2, 16> all{};
        for (int i = 0; i < 16; ++i) {
            const double t = i * 2 * kPi / 16;
            all[i] = {std::cos(t), std::sin(t)};
        }
        return all;
    }();
    for (const Vec2& d : directions) out.push_back(v.at(centre + b.r * (rx * d.x) + b.f * (ry * d.y)));
}

Part capsule(const View& v, P3 a, P3 b, double width, Rgb colour, bool solid = true) {
    // The width is not projected: a limb keeps its full thickness even when it points at the
    // viewer and its ends nearly meet.
    return {Kind::capsule, v.at(a), v.at(b), {}, width, colour, solid};
}

// A stripe across a limb at `at`, as wide as the limb: cuffs and sock bands.
Part band(const View& v, P3 at, P3 along, double width, double thickness, Rgb colour) {
    // The stripe has to cross the limb as seen on the screen, so the limb's direction is projected
    // first and the perpendicular is taken there.
    const Vec2 c = v.at(at), d = v.at(at + along) - c;
    const double l = std::hypot(d.x, d.y);
    // A limb seen exactly end-on projects to no length; the stripe then lies level instead of
    // dividing by zero.
    const Vec2 across = l > 1e-9 ? Vec2{-d.y / l, d.x / l} : Vec2{1, 0};
    return {Kind::band, c - across * (width / 2), c + across * (width / 2), {}, thickness, colour, false};
}

Part circle(const View& v, P3 c, double radius, Rgb colour, bool solid = true) {
    const Vec2 at = v.at(c);
    return {Kind::circle, at, at, {}, radius * 2, colour, solid};
}

// The hair that reaches past the head, each piece with the point that decides whether it is behind the head: the
// curls (style 2), the bun (3) and the quiff (5); the other styles stay inside it.
template <class Add>
void hair_past_head(const Skeleton& k, const View& v, int style, Rgb hair, Add add) {
    // Both the painting and figure_bounds take the hair from here, so a style that reaches further
    // also widens the bounds.
    if (style == 2) {
        for (double sx : {-1.0, 0.0, 1.0}) {
            const P3 at = k.head + k.bh.u * (kHeadRadius * 0.62) + k.bh.r * (sx * kHeadRadius * 0.6) - k.bh.f * 1.2;
            add(at, circle(v, at, 2.6, hair));
        }
    } else if (style == 3) {
        const P3 a = k.head - k.bh.f * (kHeadRadius * 0.8) + k.bh.u * 0.8;
        const P3 b = k.head - k.bh.f * (kHeadRadius * 1.3) - k.bh.u * 2.4;
        // The bun is a capsule with two ends; its middle decides as a whole whether it lies behind
        // the head.
        add(lerp(a, b, 0.5), capsule(v, a, b, 3.2, hair));
    } else if (style == 5) {
        const P3 at = k.head + k.bh.u * (kHeadRadius * 0.78) + k.bh.f * (kHeadRadius * 0.3);
        add(at, circle(v, at, 2.4, hair));
    }
}

// Turns an animation frame, a heading and a kit into a finished figure. The groups are collected
// in body order first, since their depths are only comparable once all are there; the far shade
// and the sort come last.
Figure build(Anim anim, int frame, int sector, const Kit& kit) {
    const Pose pose = pose_at(anim, frame);
    const Skeleton k = skeleton_of(pose);
    // The double remainder also brings negative sectors into range: with eight of them, -1 becomes
    // 7.
    const View v(((sector % kSectors) + kSectors) % kSectors);
    Figure fig;

    const Rgb shirt = rgb(kit.shirt), trim = rgb(kit.trim), shorts = rgb(kit.shorts), socks = rgb(kit.socks);
    const Rgb boots = rgb(kit.boots), skin = rgb(kit.skin), gloves = rgb(kit.gloves);
    // A keeper's animation gives long sleeves and gloves even when the kit is an outfield
    // player's.
    const bool keeper = kit.keeper || keeper_anim(anim);

    // Trunk: shorts, then the shirt over them, with its collar.
    Group trunk;
    trunk.trunk = true;
    {
        std::vector<Vec2> pts;
        ring(pts, v, k.pelvis + k.bp.u * 1.6, k.bp, 5.3, 3.5);
        ring(pts, v, k.pelvis - k.bp.u * 2.6, k.bp, 5.7, 3.7);
        trunk.parts.push_back({Kind::hull, {}, {}, convex_hull(pts), 0, shorts, true});
        pts.clear();
        // Three rings under one convex outline make the shirt. Waist and chest rings use different
        // axes, so a twist or a lean bends the shirt without a gap.
        ring(pts, v, k.pelvis + k.bp.u * 1.2, k.bp, 5.0, 3.3);
        ring(pts, v, k.chest, k.bc, 6.6, 3.9);
        ring(pts, v, k.chest + k.bc.u * 2.6, k.bc, 5.6, 3.2);
        trunk.parts.push_back({Kind::hull, {}, {}, convex_hull(pts), 0, shirt, true});
        trunk.parts.push_back(band(v, k.neck - k.bc.u * 1.1, k.bc.u, 4.4, 1.1, trim));
    }
    // The extra 0.6 sets the trunk slightly back, so that a limb at the same depth is painted over
    // it.
    trunk.depth = (v.depth(k.pelvis) + v.depth(k.chest)) / 2 + 0.6;
    fig.groups.push_back(trunk);

    for (int i = 0; i < 2; ++i) {
        Group leg;
        const P3 sock_top = lerp(k.knee[i], k.ankle[i], 0.26);
        // The thigh is bare skin over its full length; the wider leg of the shorts is pushed later
        // and covers its upper 46 percent.
        leg.parts.push_back(capsule(v, k.hip[i], k.knee[i], 4.9, skin));
        leg.parts.push_back(capsule(v, k.knee[i], sock_top, 4.3, skin));
        leg.parts.push_back(capsule(v, sock_top, k.ankle[i], 4.3, socks));
        leg.parts.push_back(capsule(v, k.ankle[i], k.toe[i], 3.7, boots));
        leg.parts.push_back(capsule(v, k.hip[i], lerp(k.hip[i], k.knee[i], 0.46), 6.8, shorts));
        leg.parts.push_back(band(v, lerp(k.knee[i], k.ankle[i], 0.3), k.ankle[i] - k.knee[i], 4.1, 1.0, trim));
        leg.depth = (v.depth(k.hip[i]) + v.depth(k.knee[i]) + v.depth(k.ankle[i])) / 3;
        fig.groups.push_back(leg);

        Group arm;
        const P3 cuff = lerp(k.shoulder[i], k.elbow[i], keeper ? 1.0 : 0.46);
        if (keeper) {
            arm.parts.push_back(capsule(v, k.shoulder[i], k.elbow[i], 4.4, shirt));
            arm.parts.push_back(capsule(v, k.elbow[i], k.wrist[i], 3.9, shirt));
            arm.parts.push_back(circle(v, k.hand[i], 2.7, gloves));
            arm.parts.push_back(band(v, lerp(k.elbow[i], k.wrist[i], 0.86), k.wrist[i] - k.elbow[i], 3.7, 0.9, trim));
        } else {
            arm.parts.push_back(capsule(v, k.shoulder[i], k.elbow[i], 3.6, skin));
            arm.parts.push_back(capsule(v, k.elbow[i], k.wrist[i], 3.3, skin));
            arm.parts.push_back(circle(v, k.hand[i], 1.9, skin));
            // The sleeve follows the bare arm in the list because the list is also the order of
            // painting.
            arm.parts.push_back(capsule(v, k.shoulder[i], cuff, 5.2, shirt));
            arm.parts.push_back(
                band(v, lerp(k.shoulder[i], k.elbow[i], 0.43), k.elbow[i] - k.shoulder[i], 5.0, 0.85, trim));
        }
        arm.depth = (v.depth(k.shoulder[i]) + v.depth(k.elbow[i]) + v.depth(k.wrist[i])) / 3;
        fig.groups.push_back(arm);
    }

    if (holds_ball(anim)) {
        Group ball;
        ball.parts.push_back({Kind::ball, v.at(k.ball), v.at(k.ball), {}, 9.2, {}, true});
        // Slightly farther than its centre, so hands and arms at the same depth come in front of
        // the ball they hold.
        ball.depth = v.depth(k.ball) + 0.2;
        fig.groups.push_back(ball);
    }

    // Head: neck, then hair and face over it.
    Group head;
    head.head = true;
    // Style 4 colours the head 55 percent skin and 45 percent hair.
    const Rgb hair = kit.hair_style == 4 ? mix(skin, rgb(kit.hair), 0.45) : rgb(kit.hair);
    head.parts.push_back(capsule(v, k.neck - k.bc.u * 1.2, k.head - k.bh.u * 1.0, 3.6, skin));
    auto behind = [&](P3 p) { return v.depth(p) > v.depth(k.head); };
    std::vector<Part> back, front;
    // Sorts a piece by its deciding point: behind the head's centre it is painted before the head
    // and mostly covered, otherwise on top.
    auto extra = [&](P3 at, const Part& part) { (behind(at) ? back : front).push_back(part); };
    // A small bump of skin 0.3 beyond the head's radius, which breaks the outline when he is seen
    // from the side.
    extra(k.head + k.bh.f * (kHeadRadius + 0.3) - k.bh.u * 0.7,
          circle(v, k.head + k.bh.f * (kHeadRadius + 0.3) - k.bh.u * 0.7, 1.05, skin));
    hair_past_head(k, v, kit.hair_style, hair, extra);
    for (const Part& p : back) head.parts.push_back(p);
    head.parts.push_back(circle(v, k.head, kHeadRadius, hair));
    for (const Part& p : front) head.parts.push_back(p);
    // Brought forward by 1.5, so the head covers the shoulders it stands above even when he leans
    // a little away.
    head.depth = v.depth(k.head) - 1.5;
    fig.groups.push_back(head);

    // The face, drawn inside the head.
    Face& face = fig.face;
    face.centre = v.at(k.head);
    face.skin = skin;
    face.hair = hair;
    face.style = kit.hair_style;
    const double toward = v.facing(k.bh.f);
    // In an upright pose, sectors 0 and 4 give 0 and still show the profile; sectors 1, 2 and 3
    // give -0.7 or less and show the back of the head.
    face.shown = toward > -0.35;
    const Vec2 dir = v.at(k.head + k.bh.f) - face.centre;
    // As he turns away the face slides further to the head's edge: at -0.3 the push is 1.39.
    const double push = 1 + std::max(0.0, -toward) * 1.3;
    const double hairline = kit.hair_style == 1 || kit.hair_style == 4 ? 0.55 : 0.9;
    // The second term moves the face down from the crown, which leaves hair above it; styles 1 and
    // 4 move it less and so show less hair.
    face.offset = dir * (kHeadRadius * 0.5 * push) + (v.at(k.head - k.bh.u) - face.centre) * hairline;
    face.size = kHeadRadius * 0.86;
    for (double s : {-1.0, 1.0}) {
        const P3 eye = k.head + k.bh.f * (kHeadRadius * 0.86) + k.bh.r * (s * 2.0) + k.bh.u * 0.1;
        // An eye must be at least 1.71 nearer than the head's centre. In an upright profile the
        // near eye is 2 units nearer and shows, while the far one is 2 units farther and does not.
        if (v.depth(eye) < v.depth(k.head) - kHeadRadius * 0.3) {
            face.eyes.push_back(v.at(eye));
            if (toward > 0.45) {
                face.brows.push_back(v.at(eye + k.bh.u * 1.45 - k.bh.r * (s * 0.7)));
                face.brows.push_back(v.at(eye + k.bh.u * 1.55 + k.bh.r * (s * 0.8)));
            }
        }
        const P3 ear = k.head + k.bh.r * (s * kHeadRadius * 0.93) - k.bh.u * 0.4 - k.bh.f * 0.3;
        if (v.depth(ear) < v.depth(k.head) - kHeadRadius * 0.25) face.ears.push_back(v.at(ear));
    }

    // The number on his back, where the back is seen and he is more or less upright.
    const double back_seen = -v.facing(k.bc.f);
    if (back_seen > 0.35 && std::abs(pose.roll) < 35 && std::abs(pose.pitch) < 35) {
        fig.number_at = v.at(k.chest - k.bc.u * 2.8 - k.bc.f * 3.9);
        // The square root narrows the number more gently than the turn itself: at 45 degrees the
        // back faces the viewer by 0.71 and the number keeps 0.84 of its width.
        fig.number_width = std::sqrt(back_seen);
        fig.number_colour = trim;
        fig.number = kit.number;
    }

    if (keeper_anim(anim)) {
        double x0 = 1e9, x1 = -1e9, y = -1e9;
        auto ground = [&](P3 p) {
            // Only joints at most 12 units above the ground count, so raised arms do not widen the
            // strip he covers.
            if (p.z > 12) return;
            const Vec2 g = v.at({p.x, p.y, 0});
            x0 = std::min(x0, g.x);
            x1 = std::max(x1, g.x);
            y = std::max(y, g.y);
        };
        for (P3 p : {k.pelvis, k.chest, k.head}) ground(p);
        for (int i = 0; i < 2; ++i)
            for (P3 p : {k.knee[i], k.ankle[i], k.toe[i], k.elbow[i], k.hand[i]}) ground(p);
        // Both ends share the y of the joint nearest the viewer, plus 5, which makes a level
        // strip. With no joint low enough x1 stays below x0 and there is no footprint.
        if (x1 >= x0) fig.footprint = {{x0, y + 5}, {x1, y + 5}};
    }

    // Back to front; the far side a shade darker.
    const double middle = trunk.depth;
    // Must come before the sort or after it, but not before the last group is pushed. The margin
    // of 1.2 keeps limbs level with the trunk in full colour.
    for (Group& g : fig.groups) g.far = g.depth > middle + 1.2;
    // Stable, so that groups of equal depth keep the order in which they were pushed and do not
    // swap from one frame to the next.
    std::stable_sort(fig.groups.begin(), fig.groups.end(),
                     [](const Group& a, const Group& b) { return a.depth > b.depth; });
    return fig;
}

Kit plain_kit() { return make_kit(Shirt::own, 0); }

// ---------------------------------------------------------------------------------------------------------------
// Painting

void paint_ball_at(cairo_t* cr, Vec2 at, double radius) {
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    paint_ball(cr, radius, 20, 60);
    cairo_restore(cr);
}

DirectColour colour_of(Rgb c, double alpha = 1) { return {c.r, c.g, c.b, alpha}; }

// One part in one flat colour, `grow` units fatter on each side.
void paint_part(DirectPaint& paint, const Part& p, double grow, DirectColour c) {
    switch (p.kind) {
        case Kind::capsule:
            paint.capsule(p.a, p.b, p.width / 2 + grow, c);
            break;
        case Kind::hull:
            // Hulls get a rim of 0.6 even without growth, which rounds their corners; painted_box
            // adds the same 0.6.
            paint.hull(p.hull, 0.6 + grow, c);
            break;
        case Kind::circle:
        case Kind::ball:
            // A capsule whose ends coincide is a disc.
            paint.capsule(p.a, p.a, p.width / 2 + grow, c);
            break;
        case Kind::band:
            paint.bar(p.a, p.b, p.width / 2 + grow, c);
            break;
    }
}

// His ears: circles of `radius` in his skin, `light` times as bright, outlined in ink of `ink_alpha`, `ink_width` wide.
void paint_ears(cairo_t* cr, const Face& f, double radius, double light, double ink_alpha, double ink_width) {
    for (Vec2 e : f.ears) {
        // Without a new sub-path cairo would draw a line from the previous point to the start of
        // this circle.
        cairo_new_sub_path(cr);
        cairo_arc(cr, e.x, e.y, radius, 0, 2 * kPi);
        source(cr, lit(f.skin, light));
        cairo_fill_preserve(cr);
        source(cr, rgb(kInk), ink_alpha);
        cairo_set_line_width(cr, ink_width);
        cairo_stroke(cr);
    }
}

void paint_face(cairo_t* cr, const Face& f) {
    if (!f.shown) {
        // Seen from behind, the ears stand out a little more.
        paint_ears(cr, f, 1.25, 0.92, 0.55, 0.45);
        return;
    }
    cairo_save(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, f.centre.x, f.centre.y, f.radius, 0, 2 * kPi);
    // The face disc is pushed off the head's centre; the clip cuts whatever would spill past the
    // head.
    cairo_clip(cr);
    const Vec2 c = f.centre + f.offset;
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, f.size, 0, 2 * kPi);
    source(cr, f.skin);
    cairo_fill(cr);
    // A touch of shade under the hairline and the far cheek.
    cairo_pattern_t* g = cairo_pattern_create_radial(c.x - 1, c.y - 1.5, 0.5, c.x, c.y, f.size + 0.5);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.16);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.14);
    cairo_set_source(cr, g);
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, f.size, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The clip ends here, because the ears stick out past the head's circle.
    cairo_restore(cr);
    paint_ears(cr, f, 1.2, 0.93, 0.5, 0.4);
    for (size_t i = 0; i + 1 < f.brows.size(); i += 2) {
        cairo_move_to(cr, f.brows[i].x, f.brows[i].y);
        cairo_line_to(cr, f.brows[i + 1].x, f.brows[i + 1].y);
    }
    source(cr, lit(f.hair, 0.7), 0.85);
    cairo_set_line_width(cr, 0.55);
    cairo_stroke(cr);
    for (Vec2 e : f.eyes) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, e.x, e.y, 0.68, 0, 2 * kPi);
    }
    source(cr, rgb(kInk));
    cairo_fill(cr);
}

// Block numerals as on a printed kit, each in a box 3 wide and 5 tall: strokes of joined points, -1 ending one.
const std::vector<double>& numeral(int digit) {
    static const std::array<std::vector<double>, 10> strokes = {{
        {0, 0, 3, 0, 3, 5, 0, 5, 0, 0},
        {0.6, 1.1, 1.9, 0, 1.9, 5},
        {0, 0, 3, 0, 3, 2.5, 0, 2.5, 0, 5, 3, 5},
        {0, 0, 3, 0, 3, 5, 0, 5, -1, 0.7, 2.5, 3, 2.5},
        {0, 0, 0, 3.1, 3, 3.1, -1, 2.3, 0.8, 2.3, 5},
        {3, 0, 0, 0, 0, 2.4, 3, 2.4, 3, 5, 0, 5},
        {3, 0, 0, 0, 0, 5, 3, 5, 3, 2.5, 0, 2.5},
        {0, 0, 3, 0, 1.1, 5},
        {0, 0, 3, 0, 3, 5, 0, 5, 0, 0, -1, 0, 2.5, 3, 2.5},
        {3, 2.5, 0, 2.5, 0, 0, 3, 0, 3, 5, 0, 5},
    }};
    // Anything outside 0 to 9 takes the nearest numeral, so the index stays inside the table.
    return strokes[std::clamp(digit, 0, 9)];
}

void paint_number(cairo_t* cr, const Figure& fig) {
    if (fig.number_width <= 0 || fig.number <= 0) return;
    // At most two digits fit the back: 107 would be painted as 7.
    const std::string digits = std::to_string(fig.number % 100);
    constexpr double kHeight = 5.4, kGap = 1.2;
    const double unit = kHeight / 5;
    // For 12 this is (2 * 3 + 1 * 1.2) * 1.08 = 7.776 units, used to centre the number.
    const double width = (digits.size() * 3 + (digits.size() - 1) * kGap) * unit;
    cairo_save(cr);
    cairo_translate(cr, fig.number_at.x, fig.number_at.y);
    cairo_scale(cr, fig.number_width, 1);
    cairo_translate(cr, -width / 2, -kHeight / 2);
    for (size_t d = 0; d < digits.size(); ++d) {
        const std::vector<double>& pts = numeral(digits[d] - '0');
        const double x0 = d * (3 + kGap) * unit;
        bool start = true;
        for (size_t i = 0; i < pts.size(); i += 2) {
            if (pts[i] < 0) {
                start = true;
                // A -1 is a single value among pairs. Stepping back one makes the loop's += 2 land
                // just after it: in the 3, it stands at index 8, and the next point is read from
                // index 9.
                --i;
                continue;
            }
            const double x = x0 + pts[i] * unit, y = pts[i + 1] * unit;
            if (start)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
            start = false;
        }
    }
    // The path survives the restore, while the squeeze does not: the digits become narrower, but
    // the pen keeps an even width.
    cairo_restore(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_width(cr, 1.0 * std::max(0.6, fig.number_width));
    source(cr, fig.number_colour, 0.95);
    cairo_stroke(cr);
    // The groups still to be painted rely on the round joins and caps that paint_built set once at
    // the start.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

void paint_group(cairo_t* cr, const Group& g) {
    DirectPaint paint(cr);
    // Ink around the whole piece first, so the parts of one limb join without seams.
    for (const Part& p : g.parts)
        if (p.solid) paint_part(paint, p, kOutline, colour_of(rgb(kInk), 0.88));
    // The far side is darkened here and not in the kit, so the same colours serve both arms and
    // legs.
    const double shade = g.far ? 0.84 : 1.0;
    for (const Part& p : g.parts) {
        if (p.kind == Kind::ball) {
            paint_ball_at(cr, p.a, p.width / 2);
            continue;
        }
        paint_part(paint, p, 0, colour_of(lit(p.colour, shade)));
        // A soft light on the upper side of every round part.
        if (p.solid && p.kind == Kind::capsule && p.width > 3) {
            const Vec2 off{-p.width * 0.14, -p.width * 0.16};
            paint.capsule(p.a + off, p.b + off, p.width * 0.21, colour_of(lit(p.colour, shade * 1.12), 0.55));
        }
    }
}

void paint_built(cairo_t* cr, const Figure& fig) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const Group& g : fig.groups) {
        paint_group(cr, g);
        // Face and number are painted right after their own group, so that a nearer arm painted
        // later covers them.
        if (g.head) paint_face(cr, fig.face);
        if (g.trunk) paint_number(cr, fig);
    }
    cairo_restore(cr);
}

void grow_box(Box& b, Vec2 p, double r) {
    b.min.x = std::min(b.min.x, p.x - r);
    b.min.y = std::min(b.min.y, p.y - r);
    b.max.x = std::max(b.max.x, p.x + r);
    b.max.y = std::max(b.max.y, p.y + r);
}

void grow_box(Box& b, const Part& p) {
    switch (p.kind) {
        case Kind::capsule:
            grow_box(b, p.a, p.width / 2 + kOutline);
            grow_box(b, p.b, p.width / 2 + kOutline);
            break;
        case Kind::hull:
            for (Vec2 q : p.hull) grow_box(b, q, 0.6 + kOutline);
            break;
        case Kind::circle:
        case Kind::ball:
        case Kind::band:
            grow_box(b, p.a, p.width / 2 + kOutline);
            if (p.kind == Kind::band) grow_box(b, p.b, p.width / 2 + kOutline);
            break;
    }
}

Box painted_box(const Figure& fig) {
    // An inside-out box: the first part grown into it sets all four sides.
    Box b{{1e9, 1e9}, {-1e9, -1e9}};
    for (const Group& g : fig.groups)
        for (const Part& p : g.parts) grow_box(b, p);
    if (fig.footprint.size() == 2) {
        grow_box(b, fig.footprint[0], 5);
        grow_box(b, fig.footprint[1], 5);
    }
    return b;
}

// A point of the ball's pattern: the twelve corners of an icosahedron.
std::array<P3, 12> icosahedron() {
    // `g` is the golden ratio, about 1.618, and `n` about 1.902 is the distance of the corners {0,
    // 1, g} from the centre, so dividing by it puts them on a sphere of radius 1.
    const double g = (1 + std::sqrt(5.0)) / 2, n = std::sqrt(1 + g * g);
    std::array<P3, 12> v{};
    int i = 0;
    for (double a : {-1.0, 1.0})
        for (double b : {-1.0, 1.0}) {
            v[i++] = P3{0, a, b * g} * (1 / n);
            v[i++] = P3{a, b * g, 0} * (1 / n);
            v[i++] = P3{b * g, 0, a} * (1 / n);
        }
    return v;
}

P3 unit(P3 a) {
    const double l = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    // A vector of length zero comes back unchanged instead of being divided by zero.
    return l > 0 ? a * (1 / l) : a;
}

double dot3(P3 a, P3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// What each side wears, in the order of Shirt.
struct ShirtColours {
    Colour shirt = 0, trim = 0, shorts = 0, socks = 0, gloves = 0;
    bool keeper = false;
};

constexpr ShirtColours kShirts[] = {
    {.shirt = kClubBlue, .trim = kPaper, .shorts = kPaper, .socks = kClubBlue},
    {.shirt = kOpponentRed, .trim = kPaper, .shorts = 0x23232b, .socks = kOpponentRed},
    {.shirt = 0xef7d22, .trim = 0x14294a, .shorts = 0x14294a, .socks = 0xef7d22, .gloves = kPaper, .keeper = true},
    {.shirt = 0xf2c230, .trim = 0x23232b, .shorts = 0x23232b, .socks = 0xf2c230, .gloves = 0x2f3340, .keeper = true},
};
// Checks the number of rows only. make_kit indexes the table by the enum, so the order has to be
// kept by hand.
static_assert(std::size(kShirts) == static_cast<int>(Shirt::opponent_keeper) + 1);

}  // namespace

int facing_sector(double heading_degrees) {
    const double h = wrap_degrees(heading_degrees);
    // The upper limit of each sector, inclusive: a heading of 90 is above 69 and at most 115, so
    // it is sector 2, seen from behind. Above 337 the loop finds nothing and the heading wraps
    // round to sector 0.
    constexpr double kLimits[] = {23, 69, 115, 161, 207, 253, 299, 337};
    for (int i = 0; i < 8; ++i)
        if (h <= kLimits[i]) return i;
    return 0;
}

Kit make_kit(Shirt shirt, std::uint32_t seed) {
    // A small mixing hash, so that neighbouring seeds give unrelated men.
    std::uint32_t h = seed * 0x9e3779b9u + 0x7f4a7c15u;
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    static constexpr Colour kSkins[] = {0xf9dcc0, 0xf0c39c, 0xe0aa7e, 0xc68a5b, 0xa56c43, 0x7d4d2e, 0x5a3621};
    static constexpr Colour kHairs[] = {0x1c1512, 0x3b2617, 0x6b4423, 0x9a6a38, 0xd4aa55, 0xb0501f};
    Kit k;
    // Each trait reads the hash from a different bit on, so skin, hair, style and number vary
    // largely apart from each other. The same seed gives the same man every time.
    const int skin = static_cast<int>(h % 7);
    k.skin = kSkins[skin];
    // Darker skins mostly with black or dark brown hair.
    const int hair =
        skin >= 4 ? static_cast<int>((h >> 4) % 5 == 0 ? 2 : (h >> 4) % 2) : static_cast<int>((h >> 4) % 6);
    k.hair = kHairs[hair];
    k.hair_style = static_cast<int>((h >> 9) % 6);
    // Gives 2 to 21, which leaves 1 for the keepers.
    k.number = 2 + static_cast<int>((h >> 14) % 20);
    k.boots = 0x1b1e26;
    const ShirtColours& colours = kShirts[static_cast<int>(shirt)];
    k.shirt = colours.shirt;
    k.trim = colours.trim;
    k.shorts = colours.shorts;
    k.socks = colours.socks;
    k.keeper = colours.keeper;
    // An outfield player's hands are bare; a keeper wears number 1.
    k.gloves = k.keeper ? colours.gloves : k.skin;
    if (k.keeper) k.number = 1;
    return k;
}

void paint_figure(cairo_t* cr, Anim anim, int frame, int sector, const Kit& kit) {
    paint_built(cr, build(anim, frame, sector, kit));
}

void paint_figure_shadow(cairo_t* cr, Anim anim, int frame, int sector, double alpha) {
    const Skeleton k = skeleton_of(pose_at(anim, frame));
    const View v(((sector % kSectors) + kSectors) % kSectors);
    // Dropping the height before projecting lays each joint flat on the ground, so a raised arm
    // still throws its shadow in the right place.
    auto g = [&](P3 p) { return v.at({p.x, p.y, 0}); };
    cairo_save(cr);
    // The limbs are drawn opaque into a group and the group is painted once with `alpha`; drawn
    // one by one half transparent, they would darken wherever they overlap.
    cairo_push_group(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgb(cr, 0, 0, 0);
    auto line = [&](P3 a, P3 b, double w) {
        const Vec2 p = g(a), q = g(b);
        cairo_move_to(cr, p.x, p.y);
        // The tiny offset keeps a segment from having no length when both joints fall on the same
        // ground point.
        cairo_line_to(cr, q.x + 0.001, q.y);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    };
    line(k.pelvis, k.chest, 10);
    line(k.neck, k.head, 9);
    for (int i = 0; i < 2; ++i) {
        line(k.hip[i], k.knee[i], 5.5);
        line(k.knee[i], k.ankle[i], 4.8);
        line(k.ankle[i], k.toe[i], 4.2);
        line(k.shoulder[i], k.elbow[i], 4);
        line(k.elbow[i], k.hand[i], 3.8);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

Shape figure_shape(Anim anim, int frame, int sector) {
    // Any outfield kit will do, as colours do not alter the shape; long sleeves and gloves come
    // from the animation.
    const Figure fig = build(anim, frame, sector, plain_kit());
    Shape s;
    for (const Group& g : fig.groups)
        for (const Part& p : g.parts) {
            // Cuffs, collars and sock bands lie within the parts they decorate, so they add
            // nothing to the shape.
            if (!p.solid) continue;
            switch (p.kind) {
                case Kind::capsule:
                    // The ink outline counts as body, so contact begins where the drawing visibly
                    // ends.
                    s.parts.emplace_back(Capsule{p.a, p.b, p.width / 2 + kOutline});
                    break;
                case Kind::hull:
                    s.parts.emplace_back(Polygon{p.hull});
                    break;
                case Kind::circle:
                case Kind::ball:
                    s.parts.emplace_back(Circle{p.a, p.width / 2 + kOutline});
                    break;
                case Kind::band:
                    break;
            }
        }
    if (fig.footprint.size() == 2) s.parts.emplace_back(Capsule{fig.footprint[0], fig.footprint[1], 5});
    return s;
}

Box figure_bounds(Anim anim) {
    // Every animation is measured in every frame and sector at the first call, whichever one is
    // asked for; later calls only read the table. The initialisation of a local static is guarded,
    // so two threads may ask at once.
    static const std::array<Box, kAnimCount> boxes = [] {
        std::array<Box, kAnimCount> all{};
        for (int a = 0; a < kAnimCount; ++a) {
            const Anim each = static_cast<Anim>(a);
            Box b{{1e9, 1e9}, {-1e9, -1e9}};
            for (int f = 0; f < frame_count(each); ++f)
                for (int s = 0; s < kSectors; ++s) {
                    Kit kit = plain_kit();
                    // Style 0 stays within the head, so one build serves all styles; the pieces of
                    // 2, 3 and 5 are then added on their own instead of building the figure again
                    // for each.
                    kit.hair_style = 0;
                    const Box p = painted_box(build(each, f, s, kit));
                    grow_box(b, p.min, 0);
                    grow_box(b, p.max, 0);
                    // Only the hair that reaches past the head differs between the styles.
                    const Skeleton k = skeleton_of(pose_at(each, f));
                    const View v(s);
                    for (int style : {2, 3, 5})
                        hair_past_head(k, v, style, Rgb{}, [&](P3, const Part& part) { grow_box(b, part); });
                }
            // One unit of margin, then outward to whole numbers: a left edge of -20.3 becomes -22
            // and a right edge of 20.3 becomes 22.
            all[a] = {{std::floor(b.min.x - 1), std::floor(b.min.y - 1)},
                      {std::ceil(b.max.x + 1), std::ceil(b.max.y + 1)}};
        }
        return all;
    }();
    return boxes[static_cast<int>(anim)];
}

// The same box for every pose, from 60 above the origin to 6 below and 44 wide, so picking does
// not depend on the frame shown.
Shape picking_shape() { return Shape{{Box{{-22, -60}, {22, 6}}}}; }

// Works on a unit sphere scaled by the radius: the clipped and shaded disc first, then seams, dark
// patches and highlight, and the outline last. Light and highlight stay put while the pattern
// turns, so spinning does not carry the shine round.
void paint_ball(cairo_t* cr, double radius, double spin_degrees, double roll_heading) {
    const double r = radius;
    cairo_save(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_clip(cr);
    // Lit from the upper left.
    cairo_pattern_t* g = cairo_pattern_create_radial(-0.35 * r, -0.4 * r, 0.05 * r, 0, 0, 1.05 * r);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g, 0.6, 0.93, 0.95, 0.97);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.70, 0.75, 0.82);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);

    // The pattern turns about the axis across the roll: screen x right, y down, z toward the viewer.
    const double hd = roll_heading * kDeg;
    // For a heading of 0 the axis is vertical on the screen and a positive spin moves the front of
    // the ball to the right; for 90 the axis is level and the front moves up.
    const P3 axis{std::sin(hd), std::cos(hd), 0};
    const double sp = spin_degrees * kDeg;
    auto turn = [&](P3 p) {
        // A fixed tilt first, so the pattern does not sit square to the view.
        p = rot_x(rot_z(p, 17), 31);
        const double c = std::cos(sp), s = std::sin(sp);
        const P3 cr3{axis.y * p.z - axis.z * p.y, axis.z * p.x - axis.x * p.z, axis.x * p.y - axis.y * p.x};
        // Rodrigues' rotation formula: `cr3` is the cross product of axis and point, and the part
        // along the axis stays as it is.
        return p * c + cr3 * s + axis * (dot3(axis, p) * (1 - c));
    };
    const std::array<P3, 12> base = icosahedron();
    std::array<P3, 12> pts{};
    for (int i = 0; i < 12; ++i) pts[i] = turn(base[i]);
    auto screen = [&](P3 p) {
        if (p.z < 0) {
            // A point on the far half is pushed out to the rim, so a patch that passes over the
            // edge is cut along it instead of folding back across the front.
            const double l = std::hypot(p.x, p.y);
            if (l > 0) p = P3{p.x / l, p.y / l, 0};
        }
        return Vec2{p.x * r, p.y * r};
    };
    // Each patch's corners point along the icosahedron's edges, a third of the way to the next corner.
    constexpr double kEdge = 1.107;  // angle between neighbouring corners, radians
    std::array<std::array<P3, 5>, 12> corners{};
    for (int i = 0; i < 12; ++i) {
        int n = 0;
        std::array<P3, 5> near{};
        // Neighbouring corners of the icosahedron have a dot product of about 0.447 and the others
        // a negative one, so 0.3 picks exactly the five neighbours.
        for (int j = 0; j < 12; ++j)
            if (j != i && dot3(pts[i], pts[j]) > 0.3 && n < 5) near[n++] = pts[j];
        // Order the neighbours around the corner.
        const P3 t1 = unit(near[0] - pts[i] * dot3(near[0], pts[i]));
        const P3 t2{pts[i].y * t1.z - pts[i].z * t1.y, pts[i].z * t1.x - pts[i].x * t1.z,
                    pts[i].x * t1.y - pts[i].y * t1.x};
        std::sort(near.begin(), near.end(), [&](P3 a, P3 b) {
            return std::atan2(dot3(a, t2), dot3(a, t1)) < std::atan2(dot3(b, t2), dot3(b, t1));
        });
        for (int c = 0; c < 5; ++c) {
            const double t = 0.36 / kEdge;
            corners[i][c] = unit(lerp(pts[i], near[c], t));
        }
    }
    // Seams between the white panels, on a big ball only.
    if (r >= 9) {
        for (int i = 0; i < 12; ++i)
            for (int c = 0; c < 5; ++c) {
                const P3 a = corners[i][c];
                if (a.z < 0) continue;
                for (int j = 0; j < 12; ++j) {
                    if (j == i) continue;
                    for (const P3& b : corners[j])
                        if (dot3(a, b) > 0.9 && b.z > 0) {
                            const Vec2 p = screen(a), q = screen(b);
                            cairo_move_to(cr, p.x, p.y);
                            cairo_line_to(cr, q.x, q.y);
                        }
                }
            }
        source(cr, rgb(kInk), 0.28);
        cairo_set_line_width(cr, r * 0.025);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 12; ++i) {
        // Patches centred a little behind the edge are kept, because some of their corners can
        // still be in front.
        if (pts[i].z < -0.2) continue;
        const Vec2 first = screen(corners[i][0]);
        cairo_move_to(cr, first.x, first.y);
        for (int c = 1; c < 5; ++c) {
            const Vec2 q = screen(corners[i][c]);
            cairo_line_to(cr, q.x, q.y);
        }
        cairo_close_path(cr);
        const double glint = std::clamp(0.5 + 0.5 * dot3(pts[i], unit(P3{-0.4, -0.45, 0.8})), 0.0, 1.0);
        source(cr, mix(rgb(0x1c2230), rgb(0x4a5468), glint * glint * 0.8));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, r * 0.05);
        // The stroke in the same colour and with round joins softens the patch's corners.
        cairo_fill_preserve(cr);
        cairo_stroke(cr);
    }
    // A bright spot of floodlight.
    cairo_pattern_t* spot = cairo_pattern_create_radial(-0.38 * r, -0.42 * r, 0, -0.38 * r, -0.42 * r, 0.45 * r);
    cairo_pattern_add_color_stop_rgba(spot, 0, 1, 1, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(spot, 1, 1, 1, 1, 0);
    cairo_set_source(cr, spot);
    cairo_paint(cr);
    cairo_pattern_destroy(spot);
    // Ends the clip, which would cut off the outer half of the outline.
    cairo_restore(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, r - r * 0.04, 0, 2 * kPi);
    source(cr, rgb(kInk), 0.9);
    // The floor of 0.35 keeps the outline of a very small ball visible.
    cairo_set_line_width(cr, std::max(r * 0.09, 0.35));
    cairo_stroke(cr);
}

void paint_ball_shadow(cairo_t* cr, double radius) {
    cairo_save(cr);
    // Flattens the circle and its gradient together, so the shadow is an ellipse that fades evenly
    // toward its rim.
    cairo_scale(cr, 1, 0.45);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, radius * 1.15);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.42);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 0, 0, 0, 0.3);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    cairo_set_source(cr, g);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, radius * 1.15, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

namespace {

struct GlovePart {
    Vec2 a, b;
    double width;
};

// The glove in units of its radius: four fingers, a thumb, the palm and the cuff.
std::array<GlovePart, 5> glove_fingers() {
    return {{{{-0.39, -0.12}, {-0.41, -0.62}, 0.23},
             {{-0.13, -0.14}, {-0.14, -0.76}, 0.25},
             {{0.13, -0.14}, {0.14, -0.74}, 0.25},
             {{0.38, -0.10}, {0.41, -0.58}, 0.22},
             {{-0.46, 0.18}, {-0.80, -0.16}, 0.25}}};
}

}  // namespace

void paint_glove(cairo_t* cr, double radius) {
    const double r = radius;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Draws the whole silhouette in the current colour, `grow` wider on each side. It runs twice,
    // in ink and then in paper, so only an outer rim of ink is left and no lines show between
    // fingers and palm.
    auto body = [&](double grow) {
        for (const GlovePart& f : glove_fingers()) {
            cairo_move_to(cr, f.a.x * r, f.a.y * r);
            cairo_line_to(cr, f.b.x * r, f.b.y * r);
            cairo_set_line_width(cr, f.width * r + 2 * grow);
            cairo_stroke(cr);
        }
        cairo_save(cr);
        cairo_translate(cr, 0, 0.12 * r);
        cairo_scale(cr, 0.56 * r + grow, 0.5 * r + grow);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        // Restored before the fill: the unit circle has already become an ellipse in the path, and
        // the scale must not reach the shapes after it.
        cairo_restore(cr);
        cairo_fill(cr);
        cairo_rectangle(cr, -0.4 * r - grow, 0.36 * r - grow, 0.8 * r + 2 * grow, 0.46 * r + 2 * grow);
        cairo_fill(cr);
    };
    const double ink = std::max(0.06 * r, 0.5);
    source(cr, rgb(kInk), 0.9);
    body(ink);
    source(cr, rgb(kPaper));
    body(0);
    // The latex palm and finger grips.
    source(cr, rgb(0xc9d3de));
    cairo_save(cr);
    cairo_translate(cr, 0.02 * r, 0.1 * r);
    cairo_scale(cr, 0.4 * r, 0.34 * r);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_fill(cr);
    for (const GlovePart& f : glove_fingers()) {
        // The grip runs from 55 percent of the finger's length to its tip.
        const Vec2 tip = f.b * r, mid = (f.a + (f.b - f.a) * 0.55) * r;
        cairo_move_to(cr, mid.x, mid.y);
        cairo_line_to(cr, tip.x, tip.y);
        cairo_set_line_width(cr, f.width * r * 0.55);
        cairo_stroke(cr);
    }
    // The cuff in the club's blue with a paper strap.
    cairo_rectangle(cr, -0.4 * r, 0.44 * r, 0.8 * r, 0.38 * r);
    source(cr, rgb(kClubBlue));
    cairo_fill(cr);
    cairo_rectangle(cr, -0.4 * r, 0.55 * r, 0.8 * r, 0.11 * r);
    source(cr, rgb(kPaper));
    cairo_fill(cr);
    cairo_move_to(cr, -0.4 * r, 0.44 * r);
    cairo_line_to(cr, 0.4 * r, 0.44 * r);
    source(cr, rgb(kInk), 0.7);
    cairo_set_line_width(cr, ink * 0.7);
    cairo_stroke(cr);
    cairo_restore(cr);
}

Shape glove_shape(double radius) {
    Shape s;
    for (const GlovePart& f : glove_fingers())
        s.parts.emplace_back(Capsule{f.a * radius, f.b * radius, f.width * radius / 2});
    // A circle stands in for the palm's ellipse, its 0.53 being the mean of the half-axes 0.56 and
    // 0.5. The ink rim is not counted here, unlike in figure_shape.
    s.parts.emplace_back(Circle{{0, 0.12 * radius}, 0.53 * radius});
    s.parts.emplace_back(Box{{-0.4 * radius, 0.36 * radius}, {0.4 * radius, 0.82 * radius}});
    return s;
}

}  // namespace hfc

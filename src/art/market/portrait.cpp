// Portraits: every feature of a face follows from a hash of its picture number, painted in a 100 x 100 box.
#include "art/market/portrait.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "art/paint/dice.h"
#include "art/paint/kit.h"

namespace hfc {
namespace {

using namespace kit;

// Changing this seed repaints every face; the faces the saved careers point at would change with it.
constexpr std::uint64_t kFaceSeed = 0x5eed0f00;

// role_of picks the role from the picture number alone. It decides which tables and weights
// make_face uses, and its integer value becomes part of a Look.
enum class Role { keeper, outfield, coach };

// The order here is free as far as the dice go, because rolls reach a style through kPlayerStyles
// or kCoachStyles rather than by a cast.
enum class Hair {
    bald,
    buzz,
    crop,
    side_part,
    quiff,
    afro,
    curly,
    long_hair,
    bun,
    mohawk,
    spiky,
    dreads,
    fringe,
    high_top,
    horseshoe,
    receding,
    slick
};
// make_face casts a weighted roll straight to this type, so the order must match the weight lists
// there. In the player list {9, 4, 1, 2, 3, 1} the 9 belongs to none and the 3 to full. Eyes,
// Nose, Mouth, Neckline and Dress are cast from rolls in the same way.
enum class Beard { none, stubble, moustache, goatee, full, chin_strap };
enum class Eyes { round, narrow, lidded, dots };
enum class Nose { arc, button, long_nose, wide, hooked };
enum class Mouth { smile, closed, flat, smirk, grin };
enum class Neckline { round, vee, polo };
enum class Dress { tie, open_collar, turtleneck };

// Runs from light to dark, and code elsewhere relies on that order: freckles need index 0 or 1,
// blush 0 to 2, and 4 upwards counts as dark. A tone inserted in the middle shifts all of those
// limits.
constexpr std::array<Rgb, 7> kSkins = {hex(0xf9dcc0), hex(0xf0c39c), hex(0xe0aa7e), hex(0xc68a5b),
                                       hex(0xa56c43), hex(0x7d4d2e), hex(0x5a3621)};
// Players' hair. Entry 0 doubles as the natural beard and brow colour of dark-skinned players with
// dyed hair. look_of groups the entries in neighbouring pairs, so similar tones must stay side by
// side.
constexpr std::array<Rgb, 8> kHairs = {hex(0x1c1512), hex(0x3b2617), hex(0x6b4423), hex(0x9a6a38),
                                       hex(0xd4aa55), hex(0xeedc9c), hex(0xb0501f), hex(0x7e2c18)};
// Coaches' hair. For a coach, hair_index points into this table and not into kHairs, so the index
// means nothing without the role.
constexpr std::array<Rgb, 6> kGreys = {hex(0xf2f1ed), hex(0xd3d2ce), hex(0xaaa9a5),
                                       hex(0x8a8580), hex(0xc4b69c), hex(0x66605a)};
// The first two must stay the browns, because make_face limits dark-skinned faces to those two
// entries.
constexpr std::array<Rgb, 5> kIrises = {hex(0x3b2314), hex(0x5e3a1c), hex(0x3f6fa8), hex(0x4d7a4a), hex(0x8a6a30)};
constexpr std::array<Rgb, 6> kKeeperKits = {hex(0xf2c230), hex(0xef7d22), hex(0x9bcc3b),
                                            hex(0x2f9e78), hex(0x7b4fb3), hex(0x3c414b)};
constexpr std::array<Rgb, 5> kJackets = {hex(0x24324f), hex(0x3a3d44), hex(0x5a4332), hex(0x2e4a3c), hex(0x6b6f78)};
constexpr std::array<Rgb, 4> kShirts = {hex(0xffffff), hex(0xdbe8f6), hex(0xf3e7d3), hex(0xe9d6df)};
constexpr std::array<Rgb, 5> kTies = {hex(0x981d1d), hex(0xe2a81b), hex(0x1f64aa), hex(0x2f7a4a), hex(0x1a1a22)};
// The kit's colours as channels, for lighting and mixing.
constexpr Rgb kClubBlue = hex(kit::kClubBlue);
// The source constant is qualified and the result gets its own name, so both forms can be used
// without confusion.
constexpr Rgb kWhiteRgb = hex(hfc::kWhite);
// The qualifier is required: inside its own initialiser a bare kInk would name the constant being
// declared. From here on a bare kInk in this namespace means these channels and hides the one from
// kit.
constexpr Rgb kInk = hex(kit::kInk);

// Everything the painters need to know about one face. make_face fills it once and the paint
// functions take it by const reference, so no painter rolls dice and a face looks the same however
// often it is drawn. Lengths are in head coordinates with y pointing down, so a negative y lies
// above the head centre.
struct Face {
    Role role = Role::outfield;
    int skin_index = 0, hair_index = 0;
    Rgb skin{}, hair{}, beard_colour{}, brow{}, iris{}, kit{};
    Hair hair_style = Hair::crop;
    Beard beard = Beard::none;
    Eyes eyes = Eyes::round;
    Nose nose = Nose::arc;
    Mouth mouth = Mouth::smile;
    double cheek = 20, jaw = 12, chin = 24;  // half width of the head, of the jaw; chin below the head centre
    // Half sizes, passed to oval as radii.
    double ear_w = 4, ear_h = 6;
    // eye_gap is the distance from the middle of the face to the centre of one eye, not the space
    // between the eyes. eye_w and eye_h are half sizes.
    double eye_gap = 8, eye_w = 4, eye_h = 2.7;
    // A positive tilt lowers the inner end of each brow, a positive arch raises its middle, and a
    // positive lift raises the whole brow.
    double brow_width = 2.2, brow_tilt = 0, brow_arch = 0, brow_lift = 0;
    double nose_size = 1, mouth_width = 6, smile = 3;
    // hairline is a y coordinate, so -21 is a higher forehead than -17. The sign of parting
    // selects a side, and some styles use nothing else of it.
    double hairline = -19, volume = 3, parting = 0;
    // shaved_line is rolled for every face but shows only on a buzz cut.
    bool freckles = false, blush = false, headband = false, shaved_line = false;
    Rgb band{};
    // Coaches
    int lines = 0;
    int glasses = 0;  // 0 none, 1 round, 2 square
    // The tie colour also dyes the jumper when the dress is a turtleneck.
    Rgb glasses_frame{}, jacket{}, shirt{}, tie{};
    Dress dress = Dress::tie;
    // Keepers
    Neckline neckline = Neckline::round;
    Rgb collar{};
};

// Both ranges include their end points. A number outside them counts as an outfield player, so no
// input is rejected here.
constexpr Role role_of(int spr) {
    if (spr >= kPrimeiroRostoGoleiro && spr <= kUltimoRostoGoleiro) return Role::keeper;
    if (spr >= kPrimeiroRostoTecnico && spr <= kUltimoRostoTecnico) return Role::coach;
    return Role::outfield;
}

// Entry i belongs to weight i in both lists of player_hair, so the three lists must grow and be
// reordered together. Horseshoe, receding and slick are left to coaches.
constexpr std::array<Hair, 14> kPlayerStyles = {
    Hair::bald,      Hair::buzz, Hair::crop,   Hair::side_part, Hair::quiff,  Hair::afro,   Hair::curly,
    Hair::long_hair, Hair::bun,  Hair::mohawk, Hair::spiky,     Hair::dreads, Hair::fringe, Hair::high_top};
// Matches, entry by entry, the eight weights rolled for a coach in make_face.
constexpr std::array<Hair, 8> kCoachStyles = {Hair::bald,      Hair::horseshoe, Hair::receding, Hair::crop,
                                              Hair::side_part, Hair::slick,     Hair::curly,    Hair::buzz};

// Rolls a style with weights that depend on skin tone. A zero rules a style out: entry 7,
// long_hair, has weight 0 in the dark list and 2 in the other, while entry 5, afro, has 4 and 0.
constexpr Hair player_hair(Dice& d, int skin) {
    // The same limit as `dark` in make_face; change both together.
    const bool dark = skin >= 4;
    const int i = dark ? d.weighted({2, 4, 3, 1, 1, 4, 3, 0, 1, 2, 1, 4, 0, 3})
                       : d.weighted({1, 2, 4, 4, 3, 0, 3, 2, 2, 1, 3, 0, 3, 0});
    return kPlayerStyles[i];
}

// `attempt` rolls the dice again for a number whose first face came out too close to another's.
constexpr Face make_face(int spr, int attempt, std::uint64_t seed = kFaceSeed) {
    // Number and attempt are spread over 64 bits by large odd factors and mixed into the seed.
    // Unsigned products wrap on overflow, which constant evaluation allows where signed overflow
    // would not compile. With attempt 0 the last term vanishes and the number alone decides.
    Dice d(seed ^ (static_cast<std::uint64_t>(spr) * 0x2545f4914f6cdd1dULL) ^
           (static_cast<std::uint64_t>(attempt) * 0x9e3779b97f4a7c15ULL));
    // From here the order of the rolls is part of the result. Each roll takes the next value from
    // the same stream, so adding, removing or moving one changes the features rolled after it, for
    // existing numbers too. New features are least disruptive when rolled at the end of a branch.
    Face f;
    f.role = role_of(spr);
    const bool coach = f.role == Role::coach;

    // The weights add up to 18, and tones 4 to 6 hold 6 of them, so about one face in three counts
    // as dark.
    f.skin_index = d.weighted({3, 3, 3, 3, 2, 2, 2});
    f.skin = kSkins[f.skin_index];
    const bool dark = f.skin_index >= 4;
    if (coach) {
        f.hair_index = d.weighted({3, 3, 3, 2, 1, 1});
        f.hair = kGreys[f.hair_index];
    } else {
        // For dark skin entries 3, 6 and 7 have weight 0, so of the lighter colours only 4 and 5
        // can turn up, with 3 parts in 16. Those are the faces treated as dyed below.
        f.hair_index = dark ? d.weighted({8, 4, 1, 0, 2, 1, 0, 0}) : d.weighted({3, 4, 4, 3, 3, 1, 2, 2});
        f.hair = kHairs[f.hair_index];
    }

    if (coach) {
        // The seventh weight belongs to curly and is doubled for dark skin; the rest are the same
        // for every coach.
        f.hair_style = kCoachStyles[d.weighted({1, 3, 3, 2, 2, 2, dark ? 2 : 1, 1})];
        // Chin strap, the last entry, has weight 0 for coaches.
        f.beard = static_cast<Beard>(d.weighted({5, 1, 4, 2, 3, 0}));
    } else {
        f.hair_style = player_hair(d, f.skin_index);
        f.beard = static_cast<Beard>(d.weighted({9, 4, 1, 2, 3, 1}));
    }

    f.cheek = d.between(18.5, 21);
    f.jaw = d.between(8.5, 15);
    f.chin = d.between(22.5, 26.5);
    f.ear_w = d.between(3.3, 4.8);
    f.ear_h = d.between(5.2, 7.0);
    f.eyes = static_cast<Eyes>(d.weighted({4, 3, coach ? 3 : 2, 1}));
    f.eye_gap = d.between(7.2, 9.0);
    f.eye_w = d.between(3.5, 4.4);
    // Both branches make one roll, so the choice of eye shape does not change how many rolls come
    // before the later features.
    f.eye_h = f.eyes == Eyes::narrow ? d.between(1.8, 2.2) : d.between(2.5, 3.1);
    // Dark-skinned faces draw from the first two irises, others from the whole table.
    f.iris = kIrises[dark ? d.below(2) : d.below(static_cast<int>(kIrises.size()))];
    f.brow_width = d.between(1.6, 3.4);
    f.brow_tilt = d.between(-2.2, 1.8);
    f.brow_arch = d.between(-0.5, 2.2);
    f.brow_lift = d.between(-1.2, 1.4);
    f.nose = static_cast<Nose>(d.weighted({4, 2, 2, 2, coach ? 2 : 1}));
    f.nose_size = d.between(0.85, 1.25);
    f.mouth = static_cast<Mouth>(d.weighted({5, 3, 1, 2, 2}));
    f.mouth_width = d.between(4.8, 7.2);
    f.smile = d.between(2.2, 4.6);
    f.hairline = d.between(-21, -17);
    f.volume = d.between(1.5, 4.5);
    f.parting = d.between(-8, 8);
    // The roll happens only when the skin test passes, because && stops early. Widening the skin
    // limit therefore also shifts the later rolls of the newly included faces. The same goes for
    // blush and the headband.
    f.freckles = f.skin_index <= 1 && d.chance(0.3);
    f.blush = f.skin_index <= 2 && d.chance(0.4);
    // Bleached hair on a dark-skinned player leaves his beard and brows their own dark colour.
    const bool dyed = !coach && dark && f.hair_index >= 3;
    // Bald faces take this path as well: their rolled hair colour is never seen on top but still
    // colours the beard.
    f.beard_colour = dyed ? kHairs[0] : f.hair;
    // Brows start from the hair colour. Coaches get it slightly darker. Dyed or bald faces fall
    // back on near-black or, for lighter skin, on a deep shade of the skin itself. Fair and red
    // hair, index 4 and up, is darkened to 0.7 so that the brows stand out against the face.
    if (coach)
        f.brow = lit(f.hair, 0.82);
    else if (dyed || f.hair_style == Hair::bald)
        f.brow = dark ? kHairs[0] : lit(f.skin, 0.45);
    else
        f.brow = f.hair_index >= 4 ? lit(f.hair, 0.7) : f.hair;
    // A headband needs hair bulky enough to hold back. Coaches can be curly too, which is why they
    // are excluded separately.
    const bool long_enough = f.hair_style == Hair::long_hair || f.hair_style == Hair::afro ||
                             f.hair_style == Hair::dreads || f.hair_style == Hair::curly;
    f.headband = !coach && long_enough && d.chance(0.35);
    // Rolled even for faces without a headband, which keeps the number of rolls independent of
    // that outcome.
    f.band = d.chance(0.5) ? kWhiteRgb : hex(0x23232b);
    f.shaved_line = d.chance(0.35);

    if (coach) {
        // Gives 1 to 3 forehead lines, so every coach has at least one.
        f.lines = 1 + d.below(3);
        // The rolled index is the stored value itself: 0 for none with 6 parts in 11, 1 for round,
        // 2 for square.
        f.glasses = d.weighted({6, 2, 3});
        f.glasses_frame = d.chance(0.6) ? kInk : hex(d.chance(0.5) ? 0xb08a3e : 0x6b3f22);
        f.jacket = kJackets[d.below(static_cast<int>(kJackets.size()))];
        f.shirt = kShirts[d.below(static_cast<int>(kShirts.size()))];
        f.tie = kTies[d.below(static_cast<int>(kTies.size()))];
        f.dress = static_cast<Dress>(d.weighted({5, 3, 2}));
    } else if (f.role == Role::keeper) {
        f.kit = kKeeperKits[d.below(static_cast<int>(kKeeperKits.size()))];
        // A bright shirt gets a dark collar and a dark shirt a white one. With channels from 0 to
        // 1, 0xf2c230 adds up to about 1.90 and takes the dark collar, while 0xef7d22 reaches
        // about 1.56 and takes white.
        f.collar = f.kit.r + f.kit.g + f.kit.b > 1.6 ? hex(0x23232b) : kWhiteRgb;
        // The 3 must equal the number of Neckline values, since the roll is cast directly.
        f.neckline = static_cast<Neckline>(d.below(3));
    } else {
        f.kit = kClubBlue;
        f.collar = kWhiteRgb;
        f.neckline = Neckline::round;
    }
    return f;
}

// What tells two faces apart at a glance: kit, skin tone, hair tone, hairstyle, beard and glasses.
struct Look {
    // Plain integers, each a coarse class rather than the exact feature, so that the defaulted
    // comparison treats near-identical faces as equal.
    int role, skin, hair, style, beard, glasses;
    constexpr bool operator==(const Look&) const = default;
};

// Reduces a face to its Look. Features too small to tell faces apart, such as nose, mouth or eye
// shape, are left out, so two faces differing only in those still count as the same.
constexpr Look look_of(const Face& f) {
    // Neighbouring hair colours share a tone: indexes 2 and 3 both become 1, so a swap between
    // those two browns is no visible difference.
    constexpr std::array<int, 8> hair_tones = {0, 0, 1, 1, 2, 2, 3, 3};
    // Seven skin tones fall into three classes: 0 and 1, 2 and 3, then 4 to 6.
    const int skin = f.skin_index <= 1 ? 0 : f.skin_index <= 3 ? 1 : 2;
    const int hair = f.role == Role::coach ? (f.hair_index <= 1   ? 0
                                              : f.hair_index <= 3 ? 1
                                                                  : 2)
                                           : hair_tones[static_cast<std::size_t>(f.hair_index)];
    // Stubble is painted so faintly that it counts as no beard.
    const int beard = f.beard == Beard::stubble ? 0 : static_cast<int>(f.beard);
    // Round and square glasses count as the same look; what matters is whether there are any.
    return {static_cast<int>(f.role), skin, hair, static_cast<int>(f.hair_style), beard, f.glasses > 0 ? 1 : 0};
}

constexpr int kFirstFace = kPrimeiroRostoGoleiro;
// Spans from the first keeper to the last coach, so the number ranges must lie in that order, with
// everything between them painted as outfield players.
constexpr int kFaceCount = kUltimoRostoTecnico - kPrimeiroRostoGoleiro + 1;

// For each face number, how often its dice are rolled again: until its look differs from every lower
// number's, and its hairstyle from the five numbers before it of the same kind, which share its shop page.
constexpr std::array<int, kFaceCount> kAttempts = [] {
    // Worked out while compiling, so painting only has to look up a number. More faces or stricter
    // rules mean more constant evaluation, and compilers set limits on that.
    std::array<int, kFaceCount> attempts{};
    std::array<Look, kFaceCount> looks{};
    // Lower numbers are settled first and never revisited. A change to one face's roll can
    // therefore alter the attempts of the faces after it, but not of those before it.
    for (int i = 0; i < kFaceCount; ++i) {
        for (int attempt = 0;; ++attempt) {
            const Face f = make_face(kFirstFace + i, attempt);
            const Look look = look_of(f);
            bool clear = true;
            for (int k = 0; k < i && clear; ++k) {
                // Only entries below i are read, and those have all been stored by now.
                const Look& other = looks[static_cast<std::size_t>(k)];
                if (other == look) clear = false;
                // For i = 7 the style is compared with k = 2 to 6, while 0 and 1 are checked for
                // the full look alone. The role test keeps the first coaches from being held back
                // by the outfield players just before them.
                if (i - k <= 5 && other.role == look.role && other.style == look.style) clear = false;
            }
            // Attempt 200 is accepted even if it still clashes, which guarantees that the loop
            // ends. Uniqueness is thus a strong preference and not a promise other code may build
            // on.
            if (clear || attempt == 200) {
                attempts[static_cast<std::size_t>(i)] = attempt;
                looks[static_cast<std::size_t>(i)] = look;
                break;
            }
        }
    }
    return attempts;
}();

// The way to get a finished face: make_face needs the attempt stored for the number, and calling
// it with 0 could give a face that was rejected. Numbers outside the table use attempt 0.
constexpr Face face_of(int spr) {
    const int i = spr - kFirstFace;
    return make_face(spr, i >= 0 && i < kFaceCount ? kAttempts[static_cast<std::size_t>(i)] : 0);
}

// ---- Painting, in head coordinates: the centre of the head is (0, 0), one unit a hundredth of the box.

void head_path(cairo_t* cr, const Face& f) {
    // Leaves a closed outline as the current path without painting it, so callers can either fill
    // it or clip to it. Only the width, jaw and chin vary; the crown is the same height for all,
    // with its top near y = (-8 - 37 * 3 - 37 * 3 - 8) / 8 = -29.75.
    const double c = f.cheek, j = f.jaw, y = f.chin;
    cairo_move_to(cr, -c, -8);
    cairo_curve_to(cr, -c - 1, -37, c + 1, -37, c, -8);
    // The last control point has the same y as the chin, so both jaw curves meet there level and
    // leave no corner.
    cairo_curve_to(cr, c, 12, j, y, 0, y);
    cairo_curve_to(cr, -j, y, -c, 12, -c, -8);
    cairo_close_path(cr);
}

// The hair that covers the crown, ending at a hairline over the forehead. `side` is where it meets the
// temples, `droop` how far the fringe hangs at the parting.
void cap_path(cairo_t* cr, const Face& f, double volume, double hairline, double parting, double side, double droop) {
    // top is a control point, not the height reached: the curve peaks at a quarter of side plus
    // three quarters of top. Volume 3 and side -4 give top -49 and a peak of -37.75, about 8 above
    // the skull. Volume 0 with side -6 peaks at -31.5, barely above it.
    const double c = f.cheek, top = -40 - 3 * volume;
    cairo_move_to(cr, -c - 1, side);
    cairo_curve_to(cr, -c - 7, top, c + 7, top, c + 1, side);
    // Returns from the right temple along the forehead to the parting, then on to the left temple.
    // Moving the parting off centre makes the two halves uneven.
    cairo_curve_to(cr, c - 1, side - 8, c - 3, hairline - 1, parting, hairline + droop);
    cairo_curve_to(cr, parting - 9, hairline + droop * 0.4, -c + 3, hairline - 1, -c - 1, side);
    cairo_close_path(cr);
}

// Hair that hangs behind the head. It has to be painted before neck, clothes and head, which then
// cover its middle. Styles not listed have nothing at the back.
void paint_hair_back(cairo_t* cr, const Face& f) {
    const double c = f.cheek;
    switch (f.hair_style) {
        case Hair::afro: {
            const double r = f.role == Role::coach ? 6 : 11;
            oval(cr, 0, -14, c + r, 22 + r * 0.6);
            fill(cr, f.hair);
            break;
        }
        case Hair::long_hair:
            cairo_move_to(cr, -c - 3, -14);
            cairo_curve_to(cr, -c - 7, 8, -c - 8, 22, -c - 5, 36);
            cairo_line_to(cr, c + 5, 36);
            cairo_curve_to(cr, c + 8, 22, c + 7, 8, c + 3, -14);
            cairo_close_path(cr);
            // Darker than the hair in front, so the two layers stay distinct.
            fill(cr, lit(f.hair, 0.82));
            break;
        case Hair::dreads:
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            for (int i = 0; i < 7; ++i) {
                // Strands 0 to 3 hang on the left and 4 to 6 on the right, k counting inwards from
                // the ear. Strand 5 has s = 1 and k = 1, so x = c - 0.5.
                const double s = i < 4 ? -1 : 1, k = i < 4 ? i : i - 4;
                const double x = s * (c + 1 - k * 1.5);
                cairo_move_to(cr, x, -16 + k * 2);
                cairo_curve_to(cr, x + s * 3, -2, x + s * 3.5, 12, x + s * (2 + k), 22 + k * 3);
            }
            // All seven strands are subpaths of one path and are stroked together.
            stroke(cr, lit(f.hair, 0.85), 4.2);
            break;
        default:
            break;
    }
}

// The hair over the skull and forehead. It is painted after the head and beard but before the
// eyes, so brows stay visible under a low fringe.
void paint_hair_front(cairo_t* cr, const Face& f) {
    const double c = f.cheek, hl = f.hairline, v = f.volume, px = f.parting;
    const Rgb hair = f.hair, shade = lit(f.hair, 0.8), shine = lit(blend(f.hair, kWhiteRgb, 0.35), 1.0);
    switch (f.hair_style) {
        case Hair::bald:
            oval(cr, -6, -24, 8, 4);
            fill(cr, kWhiteRgb, 0.22);
            break;
        case Hair::buzz:
            // The cap is slightly larger than the skull, so it is clipped to the head to lie flat.
            // Save and restore are essential: cairo can only shrink a clip, and without the
            // restore everything painted later would be cut to the head too.
            cairo_save(cr);
            head_path(cr, f);
            cairo_clip(cr);
            cap_path(cr, f, 0, hl + 1, 0, -6, 0);
            // Partly transparent, so the scalp shows through the short hair.
            fill(cr, hair, 0.7);
            cairo_restore(cr);
            if (f.shaved_line) {
                cairo_move_to(cr, f.parting > 0 ? 8 : -8, -26);
                cairo_line_to(cr, f.parting > 0 ? 15 : -15, -19);
                stroke(cr, lit(f.skin, 1.0), 1.1);
            }
            break;
        case Hair::crop:
            cap_path(cr, f, v * 0.6, hl, px * 0.5, -4, 1);
            fill(cr, hair);
            break;
        case Hair::side_part:
            // Only the side comes from the face: a parting of 0.5 and one of 8 both land at x = 7,
            // and the line below starts there.
            cap_path(cr, f, v, hl, px > 0 ? 7 : -7, -4, 3);
            fill(cr, hair);
            cairo_move_to(cr, px > 0 ? 7 : -7, hl + 1);
            cairo_curve_to(cr, px > 0 ? 9 : -9, hl - 6, px > 0 ? 10 : -10, -28, px > 0 ? 9 : -9, -31);
            stroke(cr, shade, 1.2);
            break;
        case Hair::quiff:
            cap_path(cr, f, 1, hl, 0, -4, 1);
            fill(cr, hair);
            // The swept-up front is a second shape over a flat cap, and volume raises its upper
            // edge only.
            cairo_move_to(cr, -c + 2, hl);
            cairo_curve_to(cr, -c, -33, -9, -41 - v, 3, -40 - v);
            cairo_curve_to(cr, 13, -39 - v, c + 3, -33, c, hl + 1);
            cairo_curve_to(cr, c - 6, hl - 5, 0, hl - 6, -c + 2, hl);
            cairo_close_path(cr);
            fill(cr, hair);
            cairo_move_to(cr, -10, -33 - v * 0.6);
            cairo_curve_to(cr, -4, -38 - v, 6, -38 - v, 12, -33);
            stroke(cr, shine, 1.6, 0.55);
            break;
        case Hair::afro:
            cap_path(cr, f, 4, hl, 0, -6, -2);
            fill(cr, hair);
            break;
        case Hair::curly:
            cap_path(cr, f, v * 0.5, hl, 0, -4, 0);
            fill(cr, hair);
            for (int i = 0; i <= 8; ++i) {
                // Nine curls run over the crown from temple to temple. Angles between pi and 2 pi
                // have a negative sine, which is upwards here; i = 4 gives 1.5 pi and puts its
                // curl at (0, -31).
                const double a = kPi * (1.08 + 0.84 * i / 8.0);
                oval(cr, (c + 2) * std::cos(a), -16 + 15 * std::sin(a), 5, 5);
            }
            fill(cr, hair);
            for (int i = 0; i < 5; ++i) {
                const double a = kPi * (1.2 + 0.6 * i / 4.0);
                oval(cr, (c - 3) * std::cos(a), -16 + 12 * std::sin(a), 2.2, 2.2, kPi, 2 * kPi);
                stroke(cr, shade, 1);
            }
            break;
        case Hair::long_hair:
            cap_path(cr, f, v * 0.7, hl, 0, 4, 2);
            fill(cr, hair);
            cairo_move_to(cr, 0, hl + 1);
            cairo_curve_to(cr, -1, -26, 0, -30, 0, -31);
            stroke(cr, shade, 1);
            break;
        case Hair::bun:
            // Painted before the cap, whose top near y = -32 hides the lower edge of the bun at
            // -28.8.
            oval(cr, 0, -35, 7, 6.2);
            fill(cr, hair);
            cap_path(cr, f, 0.5, hl, 0, -4, 0);
            fill(cr, hair);
            cairo_move_to(cr, -5, -30.5);
            cairo_line_to(cr, 5, -30.5);
            stroke(cr, shade, 1.6);
            break;
        case Hair::mohawk:
            // The same clipped cap as the buzz cut but much fainter, for the shaved sides beside
            // the crest.
            cairo_save(cr);
            head_path(cr, f);
            cairo_clip(cr);
            cap_path(cr, f, 0, hl + 1, 0, -6, 0);
            fill(cr, hair, 0.3);
            cairo_restore(cr);
            cairo_move_to(cr, -6.5, hl + 1);
            cairo_curve_to(cr, -8.5, -30, -5, -40, 1, -45 - v);
            cairo_curve_to(cr, 4, -38, 8.5, -31, 6.5, hl + 1);
            cairo_curve_to(cr, 3, hl - 1.5, -3, hl - 1.5, -6.5, hl + 1);
            cairo_close_path(cr);
            fill(cr, hair);
            cairo_move_to(cr, 0, hl - 2);
            cairo_curve_to(cr, -1, -30, -0.5, -37, 1, -42 - v);
            stroke(cr, shade, 1.2);
            break;
        case Hair::spiky:
            cap_path(cr, f, 1, hl, 0, -4, 1);
            fill(cr, hair);
            cairo_move_to(cr, -c - 1, -14);
            // Even steps are tips, pushed out by 1.3 and raised by the volume, and odd steps are
            // the valleys between. The middle tip, i = 4, lands at y = -37.4 - v. Nine steps start
            // and end on a tip.
            for (int i = 0; i <= 8; ++i) {
                const double a = kPi * (1.05 + 0.9 * i / 8.0);
                const double r = i % 2 ? 1.0 : 1.3;
                cairo_line_to(cr, (c + 1) * r * std::cos(a), -14 + 18 * r * std::sin(a) - (i % 2 ? 0 : v));
            }
            cairo_line_to(cr, c + 1, -14);
            cairo_close_path(cr);
            fill(cr, hair);
            break;
        case Hair::dreads:
            cap_path(cr, f, 2, hl, 0, -4, 0);
            fill(cr, hair);
            for (int i = 0; i < 6; ++i) {
                // Six lines from x = -12 to 12. Their upper ends drop by 0.4 per unit away from
                // the middle, following the curve of the head.
                const double x = -12 + i * 4.8;
                cairo_move_to(cr, x, -30 + std::abs(x) * 0.4);
                cairo_line_to(cr, x * 1.05, hl + 1);
            }
            stroke(cr, shade, 1.1);
            break;
        case Hair::fringe:
            // Hangs 6 lower than the face's own hairline, and the strand marks start just above
            // that edge.
            cap_path(cr, f, v * 0.7, hl + 6, px * 0.3, 0, 0);
            fill(cr, hair);
            for (int i = 0; i < 5; ++i) {
                const double x = -13 + i * 6.5;
                cairo_move_to(cr, x, hl + 5);
                cairo_line_to(cr, x + 1.5, hl - 2);
            }
            stroke(cr, shade, 0.9);
            break;
        case Hair::high_top:
            cairo_save(cr);
            head_path(cr, f);
            cairo_clip(cr);
            cap_path(cr, f, 0, hl + 1, 0, -5, 0);
            fill(cr, hair, 0.8);
            cairo_restore(cr);
            // Volume is added to the height as well as taken from the top, so the block grows
            // upwards while its lower edge stays at y = -17.
            rounded(cr, -c + 2.5, -41 - v, 2 * c - 5, 24 + v, 5);
            fill(cr, hair);
            rounded(cr, -c + 2.5, -41 - v, 2 * c - 5, 5, 2.5);
            fill(cr, shine, 0.35);
            break;
        case Hair::horseshoe:
            // One side is described and mirrored through s; both are filled together after the
            // loop.
            for (double s : {-1.0, 1.0}) {
                cairo_move_to(cr, s * (c + 1.2), -2);
                cairo_curve_to(cr, s * (c + 2.5), -14, s * (c + 0.5), -22, s * (c - 5), -26);
                cairo_curve_to(cr, s * (c - 5), -20, s * (c - 3), -10, s * (c - 1.5), -2);
                cairo_close_path(cr);
            }
            fill(cr, hair);
            oval(cr, -5, -23, 8, 4);
            fill(cr, kWhiteRgb, 0.2);
            break;
        case Hair::receding:
            // Has its own fixed forehead line, with a point at y = -19 between two bays reaching
            // -25. The rolled hairline has no effect here, only width and volume do.
            cairo_move_to(cr, -c - 1, -4);
            cairo_curve_to(cr, -c - 7, -42 - 2 * v, c + 7, -42 - 2 * v, c + 1, -4);
            cairo_curve_to(cr, c - 1, -12, c - 3, -22, c - 6, -25);
            cairo_curve_to(cr, 8, -22, 3, -22, 0, -19);
            cairo_curve_to(cr, -3, -22, -8, -22, -c + 6, -25);
            cairo_curve_to(cr, -c + 3, -22, -c + 1, -12, -c - 1, -4);
            cairo_close_path(cr);
            fill(cr, hair);
            break;
        case Hair::slick:
            // Uses a fixed hairline of -22, because the comb lines below start at -23 and must
            // begin on the hair.
            cap_path(cr, f, v, -22, 0, -4, -1);
            fill(cr, hair);
            for (int i = 0; i < 4; ++i) {
                const double x = -9 + i * 6;
                cairo_move_to(cr, x, -23);
                cairo_curve_to(cr, x * 0.9, -29, x * 0.7, -33, x * 0.5, -36);
            }
            stroke(cr, shade, 1);
            break;
    }
}

void paint_beard(cairo_t* cr, const Face& f) {
    const double c = f.cheek, j = f.jaw, y = f.chin;
    // Shared by stubble and full beard, which differ only in opacity. The upper edge passes at y =
    // 8, above the mouth, so the mouth lies within the beard and has to be painted afterwards. The
    // lower edge aims 2 below the chin to cover its outline.
    const auto jaw_beard = [&](double alpha) {
        cairo_move_to(cr, -c, -2);
        cairo_curve_to(cr, -c + 1, 16, -j - 1, y + 2, 0, y + 2);
        cairo_curve_to(cr, j + 1, y + 2, c - 1, 16, c, -2);
        cairo_curve_to(cr, c - 6, 16, 10, 8, 0, 8);
        cairo_curve_to(cr, -10, 8, -c + 6, 16, -c, -2);
        cairo_close_path(cr);
        fill(cr, f.beard_colour, alpha);
    };
    switch (f.beard) {
        case Beard::none:
            break;
        case Beard::stubble:
            jaw_beard(0.24);
            break;
        case Beard::moustache:  // painted over the mouth
            break;
        case Beard::goatee:
            // Starts at y = 14, just under the mouth line. The hair on the upper lip is added by
            // paint_face once the mouth is in place.
            cairo_move_to(cr, -7.5, 14);
            cairo_curve_to(cr, -8, y + 2.5, 8, y + 2.5, 7.5, 14);
            cairo_curve_to(cr, 4, 16.5, -4, 16.5, -7.5, 14);
            cairo_close_path(cr);
            fill(cr, f.beard_colour);
            break;
        case Beard::full:
            jaw_beard(0.94);
            break;
        case Beard::chin_strap:
            cairo_move_to(cr, -c, -3);
            cairo_curve_to(cr, -c, 14, -j, y, 0, y);
            cairo_curve_to(cr, j, y, c, 14, c, -3);
            stroke(cr, f.beard_colour, 3.2);
            break;
    }
}

void paint_eyes(cairo_t* cr, const Face& f) {
    const double y = -4;
    for (double s : {-1.0, 1.0}) {
        const double x = s * f.eye_gap;
        // Dots need no white, iris or lid. The brows are in a loop of their own further down, so
        // these faces still get them.
        if (f.eyes == Eyes::dots) {
            oval(cr, x, y, 1.7, 2.1);
            fill(cr, kInk);
            oval(cr, x + 0.5, y - 0.7, 0.5, 0.5);
            fill(cr, kWhiteRgb, 0.9);
            continue;
        }
        oval(cr, x, y, f.eye_w, f.eye_h);
        fill(cr, kWhiteRgb);
        // Narrow eyes are at most 2.2 high, so their iris spans the full height; larger eyes stop
        // at 2.2 and keep some white around it.
        const double r = std::min(f.eye_h, 2.2);
        // Iris and lid reach past the edge of the eye and are cut to it. The clip is lifted before
        // the lash line, which runs slightly wider than the eye.
        cairo_save(cr);
        oval(cr, x, y, f.eye_w, f.eye_h);
        cairo_clip(cr);
        // Multiplying by s shifts both irises a little towards the nose. The highlight below adds
        // 0.7 without s, so it sits on the same side in both eyes, as from one light.
        oval(cr, x - s * 0.3, y, r, r * 1.05);
        fill(cr, f.iris);
        oval(cr, x - s * 0.3, y, r * 0.5, r * 0.55);
        fill(cr, kInk);
        oval(cr, x - s * 0.3 + 0.7, y - 0.7, 0.55, 0.55);
        fill(cr, kWhiteRgb, 0.9);
        if (f.eyes == Eyes::lidded) {  // a heavy upper lid over the top of the eye
            // The lower edge falls at y - 0.1 * eye_h, the same height that `lid` uses for the
            // line drawn along it.
            cairo_rectangle(cr, x - f.eye_w - 1, y - f.eye_h - 1, 2 * f.eye_w + 2, f.eye_h * 0.9 + 1);
            fill(cr, lit(f.skin, 0.9));
        }
        cairo_restore(cr);
        const double lid = f.eyes == Eyes::lidded ? y - f.eye_h * 0.1 : y - f.eye_h * 0.55;
        cairo_move_to(cr, x - f.eye_w * 1.05, y + (f.eyes == Eyes::lidded ? -0.1 : -0.2));
        cairo_curve_to(cr, x - f.eye_w * 0.5, lid - 0.8, x + f.eye_w * 0.5, lid - 0.8, x + f.eye_w * 1.05, y - 0.2);
        stroke(cr, lit(f.skin, 0.42), f.eyes == Eyes::narrow ? 1.1 : 0.8);
    }
    for (double s : {-1.0, 1.0}) {
        // s mirrors the brow, so inner is the end near the nose on both sides. With a gap of 8 the
        // right brow runs from 3.8 to 12.6.
        const double inner = s * (f.eye_gap - 4.2), outer = s * (f.eye_gap + 4.6);
        const double base = -9.2 - f.brow_lift;
        cairo_move_to(cr, inner, base + f.brow_tilt);
        cairo_curve_to(cr, inner + s * 3, base - f.brow_arch - 0.6, outer - s * 2, base - f.brow_arch - 0.6, outer,
                       base + 0.4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke(cr, f.brow, f.brow_width);
    }
}

void paint_nose(cairo_t* cr, const Face& f) {
    const double k = f.nose_size;
    const Rgb line = lit(f.skin, 0.68);
    switch (f.nose) {
        case Nose::arc:
            // With y pointing down, the angles 0 to pi trace the lower half of the oval.
            oval(cr, 0, 3.5, 3.4 * k, 2.2 * k, 0, kPi);
            stroke(cr, line, 1.6);
            break;
        case Nose::button:
            oval(cr, 0, 3.2, 3 * k, 2.6 * k);
            fill(cr, lit(f.skin, 0.86));
            oval(cr, 0.8, 2.4, 1.1 * k, 0.9 * k);
            fill(cr, kWhiteRgb, 0.35);
            break;
        case Nose::long_nose:
            cairo_move_to(cr, -1.4, -3);
            cairo_curve_to(cr, -2.2, 0, -2.6, 2.5, -1.8, 4.8 * k);
            cairo_curve_to(cr, -0.6, 5.8 * k, 1.6, 5.8 * k, 2.8, 4.6 * k);
            stroke(cr, line, 1.3);
            break;
        case Nose::wide:
            oval(cr, 0, 3.8, 4.6 * k, 2.4 * k, 0.15, kPi - 0.15);
            stroke(cr, line, 1.6);
            // Both nostrils join one path and are filled by the next statement.
            for (double s : {-1.0, 1.0}) oval(cr, s * 2.2 * k, 4.2, 0.9, 0.6);
            fill(cr, lit(f.skin, 0.5));
            break;
        case Nose::hooked:
            cairo_move_to(cr, 1.2, -3.5);
            cairo_curve_to(cr, 2.6, -0.5, 4.2 * k, 3, 2.4 * k, 5);
            cairo_curve_to(cr, 1, 5.8, -1.5, 5.5, -2.5 * k, 4.2);
            stroke(cr, line, 1.3);
            break;
    }
}

void paint_mouth(cairo_t* cr, const Face& f) {
    const double y = 12.5, w = f.mouth_width;
    const Rgb line = lit(f.skin, 0.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (f.mouth) {
        case Mouth::smile:
        case Mouth::grin: {
            // A grin is the same open mouth as a smile, a quarter wider and one unit deeper.
            const double ww = f.mouth == Mouth::grin ? w * 1.25 : w,
                         hh = f.mouth == Mouth::grin ? f.smile + 1 : f.smile;
            cairo_move_to(cr, -ww, y - 0.5);
            cairo_curve_to(cr, -ww * 0.6, y + hh * 1.25, ww * 0.6, y + hh * 1.25, ww, y - 0.5);
            cairo_close_path(cr);
            fill(cr, hex(0x5a2222));
            // The outline is traced again as a clip, so the straight block of teeth follows the
            // curve of the lips.
            cairo_save(cr);
            cairo_move_to(cr, -ww, y - 0.5);
            cairo_curve_to(cr, -ww * 0.6, y + hh * 1.25, ww * 0.6, y + hh * 1.25, ww, y - 0.5);
            cairo_close_path(cr);
            cairo_clip(cr);
            // The teeth stop short of the lower lip. With hh = 4 they end at y = 14.5 while the
            // mouth reaches about 16.1, leaving a dark strip beneath.
            cairo_rectangle(cr, -ww, y - 1, 2 * ww, hh * 0.55 + 0.8);
            fill(cr, kWhiteRgb);
            cairo_restore(cr);
            break;
        }
        case Mouth::closed:
            cairo_move_to(cr, -w * 0.85, y - 0.5);
            cairo_curve_to(cr, -w * 0.4, y + f.smile * 0.6, w * 0.4, y + f.smile * 0.6, w * 0.85, y - 0.5);
            stroke(cr, line, 1.5);
            break;
        case Mouth::flat:
            cairo_move_to(cr, -w * 0.7, y + 0.6);
            cairo_curve_to(cr, -w * 0.3, y + 1.2, w * 0.3, y + 1.2, w * 0.7, y + 0.6);
            stroke(cr, line, 1.6);
            break;
        case Mouth::smirk:
            // The one uneven mouth: the left corner sits at y = 13.3 and the right one at 11.3.
            cairo_move_to(cr, -w * 0.8, y + 0.8);
            cairo_curve_to(cr, -w * 0.2, y + 2.2, w * 0.4, y + 1.6, w * 0.9, y - 1.2);
            stroke(cr, line, 1.5);
            break;
    }
}

// Wrinkles for coaches, painted straight after the skin so that beard and hair can cover them.
void paint_age(cairo_t* cr, const Face& f) {
    const Rgb line = lit(f.skin, 0.74);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < f.lines; ++i) {  // forehead
        const double y = -16.5 + i * 2.6;
        // Each further line is 2.6 lower and one unit shorter at both ends: the third runs from -5
        // to 5 at y = -11.3.
        cairo_move_to(cr, -7 + i, y);
        cairo_curve_to(cr, -3, y - 1, 3, y - 1, 7 - i, y);
    }
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, s * 4.8, 6);  // cheek folds
        cairo_curve_to(cr, s * 7.5, 8, s * 8.8, 10.5, s * 8.8, 13.5);
        cairo_move_to(cr, s * (f.eye_gap - 2.5), -0.2);  // under the eyes
        cairo_curve_to(cr, s * (f.eye_gap - 1), 0.9, s * (f.eye_gap + 1.5), 0.9, s * (f.eye_gap + 3), -0.4);
        // Placed outside the corner of the eye by adding gap and eye width, so the marks stay
        // clear of wide eyes.
        const double x = s * (f.eye_gap + f.eye_w + 1.2);  // crow's feet
        cairo_move_to(cr, x, -4.5);
        cairo_line_to(cr, x + s * 2.2, -5.6);
        cairo_move_to(cr, x, -3.2);
        cairo_line_to(cr, x + s * 2.2, -2.6);
    }
    stroke(cr, line, 0.9);
}

void paint_glasses(cairo_t* cr, const Face& f) {
    if (f.glasses == 0) return;
    for (double s : {-1.0, 1.0}) {
        const double x = s * f.eye_gap;
        if (f.glasses == 1)
            oval(cr, x, -4, 5.6, 5.0);
        else
            rounded(cr, x - 6, -8.2, 12, 8.4, 2.2);
    }
    // A faint white tint for the lenses. The fill keeps the path, so the frame is stroked on
    // exactly the same outlines.
    ink(cr, kWhiteRgb, 0.16);
    cairo_fill_preserve(cr);
    stroke(cr, f.glasses_frame, 1.5);
    // The bridge starts at the inner edge of each lens, so the offsets depend on the shape: 6 is
    // the half width of a square lens, and 5.4 lies just within the round one's 5.6.
    cairo_move_to(cr, -f.eye_gap + (f.glasses == 1 ? 5.4 : 6), -5);
    cairo_curve_to(cr, -1.5, -6.8, 1.5, -6.8, f.eye_gap - (f.glasses == 1 ? 5.4 : 6), -5);
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, s * (f.eye_gap + (f.glasses == 1 ? 5.5 : 6)), -5.5);
        cairo_line_to(cr, s * (f.cheek + 0.5), -6.5);
    }
    stroke(cr, f.glasses_frame, 1.3);
}

// Shoulders, in box coordinates.
void paint_body(cairo_t* cr, const Face& f) {
    // Coaches are finished within this block and return early, so everything after it deals with
    // players.
    if (f.role == Role::coach) {
        oval(cr, 50, 109, 46, 30);
        // Only the gradient is set here; the cairo_fill that follows paints the oval with it.
        fade(cr, 79, 110, lit(f.jacket, 1.25), lit(f.jacket, 0.9));
        cairo_fill(cr);
        if (f.dress == Dress::turtleneck) {
            cairo_move_to(cr, 41, 79);
            cairo_line_to(cr, 50, 101);
            cairo_line_to(cr, 59, 79);
            cairo_close_path(cr);
            // The jumper takes the colour rolled for the tie, in three shades for chest, collar
            // and fold.
            fill(cr, lit(f.tie, 0.8));
            rounded(cr, 40.5, 74, 19, 10, 4);
            fill(cr, lit(f.tie, 0.95));
            cairo_move_to(cr, 42, 78);
            cairo_line_to(cr, 58, 78);
            stroke(cr, lit(f.tie, 0.7), 0.8);
        } else {
            cairo_move_to(cr, 40, 79);
            cairo_line_to(cr, 50, 101);
            cairo_line_to(cr, 60, 79);
            cairo_close_path(cr);
            fill(cr, f.shirt);
            if (f.dress == Dress::tie) {
                cairo_move_to(cr, 48, 82.5);
                cairo_line_to(cr, 52, 82.5);
                cairo_line_to(cr, 51.3, 86);
                cairo_line_to(cr, 48.7, 86);
                cairo_close_path(cr);
                fill(cr, lit(f.tie, 0.85));
                cairo_move_to(cr, 48.7, 86);
                cairo_line_to(cr, 51.3, 86);
                cairo_line_to(cr, 53, 99);
                cairo_line_to(cr, 50, 101);
                cairo_line_to(cr, 47, 99);
                cairo_close_path(cr);
                fill(cr, f.tie);
            } else {
                // Skin shows in the open collar. It is painted over the shirt, and the collar
                // points then cover its upper corners.
                cairo_move_to(cr, 45, 82);
                cairo_line_to(cr, 50, 89);
                cairo_line_to(cr, 55, 82);
                cairo_close_path(cr);
                fill(cr, lit(f.skin, 0.85));
            }
            for (double s : {-1.0, 1.0}) {  // shirt collar points
                cairo_move_to(cr, 50 + s * 9.5, 78);
                cairo_line_to(cr, 50 + s * 1.5, 83.5);
                cairo_line_to(cr, 50 + s * 7, 87);
                cairo_close_path(cr);
            }
            fill(cr, lit(f.shirt, 0.94));
        }
        // Painted last, so the lapels cover the edges of the shirt or jumper.
        for (double s : {-1.0, 1.0}) {  // lapels
            cairo_move_to(cr, 50 + s * 11, 78.5);
            cairo_line_to(cr, 50 + s * 0.5, 101);
            cairo_line_to(cr, 50 + s * 5, 101);
            cairo_line_to(cr, 50 + s * 13, 90);
            cairo_line_to(cr, 50 + s * 17, 88);
            cairo_close_path(cr);
        }
        fill(cr, lit(f.jacket, 0.78));
        return;
    }
    // Sets the players' shirt, over which the neckline and shoulder marks are laid.
    oval(cr, 50, 110, 45, 30);
    fade(cr, 80, 110, lit(f.kit, 1.18), lit(f.kit, 0.9));
    cairo_fill(cr);
    switch (f.neckline) {
        case Neckline::round:
            // Starting and stopping 0.15 short of a half circle keeps the ends of the collar from
            // running up beside the neck.
            oval(cr, 50, 81.5, 10.5, 8, 0.15, kPi - 0.15);
            stroke(cr, f.collar, 3.2);
            break;
        case Neckline::vee:
            cairo_move_to(cr, 40.5, 80);
            cairo_line_to(cr, 50, 91);
            cairo_line_to(cr, 59.5, 80);
            stroke(cr, f.collar, 3);
            break;
        case Neckline::polo:
            for (double s : {-1.0, 1.0}) {
                cairo_move_to(cr, 50 + s * 10.5, 78.5);
                cairo_line_to(cr, 50 + s * 1, 84);
                cairo_line_to(cr, 50 + s * 8, 88);
                cairo_close_path(cr);
            }
            fill(cr, f.collar);
            break;
    }
    if (f.role == Role::keeper) {  // padded shoulders in a darker tone
        for (double s : {-1.0, 1.0}) {
            cairo_move_to(cr, 50 + s * 22, 86);
            cairo_curve_to(cr, 50 + s * 28, 84, 50 + s * 34, 86, 50 + s * 38, 92);
            stroke(cr, lit(f.kit, 0.7), 3);
        }
    } else {
        for (double s : {-1.0, 1.0}) {  // the club's white trim on the shoulders
            cairo_move_to(cr, 50 + s * 24, 85.5);
            cairo_curve_to(cr, 50 + s * 30, 84.5, 50 + s * 36, 87, 50 + s * 40, 93);
            stroke(cr, kWhiteRgb, 1.6, 0.85);
        }
    }
}

// From box coordinates to head coordinates.
void to_head(cairo_t* cr) {
    // Translating before scaling puts the head centre at exactly (50, 45), and each head unit then
    // covers 1.07 box units: a chin at 24 lands at y = 70.68. This multiplies into the current
    // matrix, so every caller wraps it in save and restore.
    cairo_translate(cr, 50, 45);
    cairo_scale(cr, 1.07, 1.07);
}

// Paints from back to front: plate, back hair, neck, clothes, ears, head, then the features. The
// order is what hides the joins, so moving a step changes what covers what.
void paint_face(cairo_t* cr, const Face& f) {
    const bool coach = f.role == Role::coach;
    // Plate
    rounded(cr, 0, 0, 100, 100, 9);
    // Keeps shoulders and hair within the rounded plate. It stays in force until the caller
    // restores the context, which paint_portrait does.
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, 100, 100);
    if (coach)
        fade(cr, 0, 100, hex(0xe2e7ee), hex(0x93a6c0));
    else
        fade(cr, 0, 100, hex(0xc4e1f7), hex(0x6fa8d8));
    cairo_fill(cr);
    glow(cr, 50, 42, 48, kWhiteRgb, 0.4, true);

    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_save(cr);
    to_head(cr);
    paint_hair_back(cr, f);
    cairo_restore(cr);

    // Neck, with the chin's shadow on it
    cairo_save(cr);
    to_head(cr);
    // Follows the jaw but never gets thinner than 8: a jaw of 8.5 would give 5.95 and is raised to
    // 8, while 15 gives 10.5.
    const double neck = std::max(8.0, f.jaw * 0.7);
    rounded(cr, -neck, 8, 2 * neck, 30, 6);
    fill(cr, lit(f.skin, 0.86));
    oval(cr, 0, f.chin + 1.5, neck, 4);
    fill(cr, lit(f.skin, 0.7), 0.5);
    cairo_restore(cr);
    cairo_save(cr);
    // The clothes go on after the neck and cover its lower end. They are moved up by 3.5, so
    // coordinates in paint_body are not final positions in the box.
    cairo_translate(cr, 0, -3.5);
    paint_body(cr, f);
    cairo_restore(cr);

    cairo_save(cr);
    to_head(cr);
    for (double s : {-1.0, 1.0}) {
        // The ears come before the head, which covers their inner halves.
        oval(cr, s * (f.cheek + 0.3), -1, f.ear_w, f.ear_h);
        fill(cr, lit(f.skin, 0.93));
        // Draws the outward half of the oval, so the angles differ for the two ears.
        oval(cr, s * (f.cheek + 1.0), -1, f.ear_w * 0.42, f.ear_h * 0.55, s > 0 ? -kPi / 2 : kPi / 2,
             s > 0 ? kPi / 2 : 3 * kPi / 2);
        stroke(cr, lit(f.skin, 0.72), 0.9);
    }
    head_path(cr, f);
    // The gradient runs down to this face's own chin, so long and short faces get the same range
    // of shading.
    fade(cr, -30, f.chin, lit(f.skin, 1.05), lit(f.skin, 0.95));
    cairo_fill(cr);
    if (f.blush) {
        for (double s : {-1.0, 1.0}) oval(cr, s * 12, 5, 4.5, 2.8);
        fill(cr, hex(0xe86a6a), 0.16);
    }
    if (f.freckles) {
        // Four spots on each cheek at x = 9, 11, 13 and 15, alternating between y = 2 and y = 3.6.
        for (double s : {-1.0, 1.0})
            for (int i = 0; i < 4; ++i) oval(cr, s * (9 + i * 2.0), 2 + (i % 2) * 1.6, 0.55, 0.55);
        fill(cr, hex(0xb8683c), 0.55);
    }
    if (coach) paint_age(cr, f);
    paint_beard(cr, f);
    paint_hair_front(cr, f);
    // Goes over the front hair and follows the rolled hairline, so it must come after
    // paint_hair_front.
    if (f.headband) {
        cairo_move_to(cr, -f.cheek - 1.5, f.hairline + 2);
        cairo_curve_to(cr, -f.cheek + 4, f.hairline - 6, f.cheek - 4, f.hairline - 6, f.cheek + 1.5, f.hairline + 2);
        stroke(cr, f.band, 3.4);
    }
    paint_eyes(cr, f);
    paint_nose(cr, f);
    paint_mouth(cr, f);
    // Full beards and goatees include a moustache; stubble and chin straps do not.
    if (f.beard == Beard::moustache || f.beard == Beard::full || f.beard == Beard::goatee) {
        // the moustache sits over the top lip, in front of the smile
        cairo_move_to(cr, -9, 10.5);
        cairo_curve_to(cr, -7, 6, -2, 6, 0, 7.3);
        cairo_curve_to(cr, 2, 6, 7, 6, 9, 10.5);
        cairo_curve_to(cr, 5, 8.8, 2, 9.2, 0, 9.4);
        cairo_curve_to(cr, -2, 9.2, -5, 8.8, -9, 10.5);
        cairo_close_path(cr);
        fill(cr, f.beard_colour);
    }
    // Last of all, so that the frames lie over brows, eyes and moustache.
    if (coach) paint_glasses(cr, f);
    cairo_restore(cr);
}

}  // namespace

// Paints at the current origin, in a square with sides of `size`. The face is derived anew from
// the number on each call and nothing is kept between calls. Save and restore keep the scale, clip
// and line settings away from the caller.
void paint_portrait(cairo_t* cr, int spr, double size) {
    const Face f = face_of(spr);
    cairo_save(cr);
    cairo_scale(cr, size / 100, size / 100);
    paint_face(cr, f);
    cairo_restore(cr);
}

// The plate for a place with no face, with the same corners and shoulder oval as a player's
// portrait so that the two match side by side.
void paint_empty_portrait(cairo_t* cr, double size) {
    cairo_save(cr);
    cairo_scale(cr, size / 100, size / 100);
    rounded(cr, 0, 0, 100, 100, 9);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, 100, 100);
    fade(cr, 0, 100, hex(0x27466f), hex(0x14294a));
    cairo_fill(cr);
    // a head-and-shoulders outline, waiting for somebody to fill it
    oval(cr, 50, 110, 45, 30);
    oval(cr, 50, 44, 20, 25);
    fill(cr, kWhiteRgb, 0.1);
    // The outline is built a second time because the faint fill has used up the first path.
    oval(cr, 50, 110, 45, 30);
    oval(cr, 50, 44, 20, 25);
    // Four units on and four off, measured in the scaled box, so the number of dashes does not
    // depend on the size. The restore below also ends the dashing.
    const double dash[] = {4, 4};
    cairo_set_dash(cr, dash, 2, 0);
    stroke(cr, kWhiteRgb, 1.8, 0.3);
    cairo_restore(cr);
}

}  // namespace hfc

// Pictures of the uniform screen: the dressing room, the shirts, crests and the two kinds of ornament that dress one
// large shirt, the arrows that step through them and the icons of the four rows.
#pragma once

#include "runtime/picture.h"

namespace hfc::pictures {

// The dressing room behind the shirt, 1000 x 562 at the top-left.
const Picture& dressing_room();

// The layers of the shirt share one frame of reference: 440 x 440 with the origin at the centre, so that all of them
// stand at the same point. One frame per design; frame 0 of each is the club's first look.
const Picture& uniform_shirt();      // body and sleeves
const Picture& uniform_ornament1();  // collar and cuffs
const Picture& uniform_ornament2();  // sleeve and shoulder details
// Folds, seams and light laid over every layer, so that they read as one piece of cloth.
const Picture& uniform_folds();

// The crest with the club's ribbon across it, 240 x 220; its origin stands kCrestOnShirt from the shirt's.
const Picture& uniform_crest();
inline constexpr Vec2 kCrestOnShirt{0, -38};
// The middle of the ribbon, from the crest's origin; the ribbon rises kRibbonTilt degrees to the right.
inline constexpr Vec2 kRibbonOnCrest{0, 52};
inline constexpr double kRibbonTilt = 3;
// The widest the club's name may run along the ribbon, in units.
inline constexpr double kRibbonTextWidth = 168;

// The plus arrow, 64 x 60 with the origin at the centre; the minus arrow is the same mirrored left to right.
const Picture& uniform_arrow();
// The panel that holds the four rows, 320 x 440 at the top-left.
const Picture& uniform_panel();
// What a row changes, 56 x 56 centred: 0 the shirt, 1 the crest, 2 the collar, 3 the details.
const Picture& uniform_row_icon();

}  // namespace hfc::pictures

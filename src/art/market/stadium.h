// Pictures of the ten stadiums the club can own, from a park pitch to a floodlit arena.
#pragma once

#include <cairo.h>

namespace hfc {

// A stadium card is 330 x 196 units. The shop stands it with its top-left corner 165 units left of and 88
// units above the card's place, so that the price and capacity lines, printed 95 units below the place,
// fall on the dark band along the picture's foot.
inline constexpr double kLarguraCartaoEstadio = 330;
inline constexpr double kAlturaCartaoEstadio = 196;
inline constexpr double kOrigemCartaoEstadioX = 165;
inline constexpr double kOrigemCartaoEstadioY = 88;
// Top of the dark band, in units from the picture's top at its full size.
inline constexpr double kFaixaCartaoEstadio = 166;

// Paints stadium `index` (1 to 10; others are brought into that range) into (0, 0) to (w, h).
void paint_stadium(cairo_t* cr, int index, double w, double h);

}  // namespace hfc

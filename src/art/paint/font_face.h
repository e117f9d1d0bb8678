// Setting a Pango layout in one of the game's faces: for the painters in this folder alone.
#pragma once

#include <pango/pango.h>

namespace hfc {

// Sets a layout in face `font` (a Font) at `pixels` per em, with the face's figures: Vollkorn's own are old-style,
// whose 1 and 0 read as I and o, so it is asked for lining figures.
void set_face(PangoLayout* layout, int font, double pixels);

}  // namespace hfc

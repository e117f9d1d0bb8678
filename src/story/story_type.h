// The story's type: the intro panels and the letters are set in Vollkorn at 14 units, 18 units from line to line.
#pragma once

#include "art/paint/fonts.h"
#include "runtime/draw_list.h"

namespace hfc {

inline constexpr double kTamanhoHistoria = 14;
// Vollkorn's own line at 14 units is 19.75 units; the story's texts were measured for 18.
inline constexpr double kEntrelinhaHistoria = 18.0 / 19.75;

// Left- and top-aligned, wrapped at `largura` units.
[[nodiscard]] inline TextStyle estilo_historia(Colour cor, double largura) {
    TextStyle s;
    s.font = font_id(Font::story);
    s.size = kTamanhoHistoria;
    s.colour = cor;
    s.wrap = largura;
    s.line_spacing = kEntrelinhaHistoria;
    return s;
}

}  // namespace hfc

// Text drawn the game's way: a black copy one unit right and two down, then the text itself. A '#' breaks a line.
#pragma once

#include <string>
#include <string_view>

#include "art/paint/fonts.h"
#include "runtime/draw_list.h"

namespace hfc {

// Turns the game's '#' line breaks into real ones.
[[nodiscard]] std::string with_breaks(std::string_view text);

// A style centred on its position, in a face and size.
[[nodiscard]] TextStyle centred(Font font, double size, Colour colour = kWhite);

void shadowed_text(DrawList& out, std::string_view text, TextStyle style, Vec2 pos, double alpha = 1);
// Names ahead the two texts that shadowed_text() draws, so that they are ready when it does.
void shadowed_text_ahead(DrawList& out, std::string_view text, const TextStyle& style);

}  // namespace hfc

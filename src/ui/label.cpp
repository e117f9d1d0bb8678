// The shadowed label.
#include "ui/label.h"

namespace hfc {

std::string with_breaks(std::string_view text) {
    std::string out(text);
    // Swaps one byte for one, so the length holds, and no UTF-8 multi-byte character contains the
    // byte '#'.
    for (char& c : out)
        if (c == '#') c = '\n';
    return out;
}

TextStyle centred(Font font, double size, Colour colour) {
    TextStyle s;
    s.font = font_id(font);
    s.size = size;
    s.colour = colour;
    s.align = Align::centre;
    s.valign = VAlign::middle;
    return s;
}

namespace {

// Changes only the colour, so the shadow wraps and shrinks exactly as its text does.
TextStyle shadow_of(TextStyle style) {
    style.colour = kBlack;
    return style;
}

}  // namespace

void shadowed_text(DrawList& out, std::string_view text, TextStyle style, Vec2 pos, double alpha) {
    const std::string s = with_breaks(text);
    // The shadow goes first, so that the text covers it.
    out.text(s, shadow_of(style), pos + Vec2{1, 2}, alpha);
    out.text(s, style, pos, alpha);
}

// Must build the same strings and styles as shadowed_text().
void shadowed_text_ahead(DrawList& out, std::string_view text, const TextStyle& style) {
    const std::string s = with_breaks(text);
    out.ahead(s, shadow_of(style));
    out.ahead(s, style);
}

}  // namespace hfc

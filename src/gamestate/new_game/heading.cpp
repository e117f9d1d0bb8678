// The heading's drawing.
#include "gamestate/new_game/heading.h"

#include "ui/label.h"

namespace hfc {

// Draws a shadowed heading in the current language. The text is looked up at each draw, so a
// language change shows without rebuilding the screen.
Heading::Heading(const Settings& settings, Tri text_, double size, double width)
    : text(text_), settings_(settings), size_(size), width_(width) {}

void Heading::draw(const World&, DrawList& out) const {
    const std::string_view s = text.in(settings_.idioma);
    // An empty translation draws nothing.
    if (s.empty()) return;
    TextStyle style = centred(Font::button, size_);
    style.fit_width = width_;
    shadowed_text(out, s, style, pos);
}

}  // namespace hfc

// The game's faces. A text style names one by number; the painter turns it into a Pango font.
#pragma once

namespace hfc {

enum class Font : int {
    button,    // labelled buttons, headings
    small,     // small buttons
    panel,     // panels and speed labels
    notice,    // status bar, message box, notices, club name
    card,      // catalogue cards
    story,     // letters and the intro
    chalk,     // chalkboards
    stats,     // player statistics
    digits,    // clock and score
    sentence,  // running text
};

[[nodiscard]] constexpr int font_id(Font f) { return static_cast<int>(f); }

// The Pango family and weight of a face, as "Family Weight".
[[nodiscard]] const char* font_description(int font);

}  // namespace hfc

// Faces by role: Roboto Condensed for buttons and names, Lato for sentences, Vollkorn for letters and panels,
// Cabin Sketch for chalk, DSEG7 for digits.
#include "art/fonts.h"

namespace hfc {

const char* font_description(int font) {
    switch (static_cast<Font>(font)) {
        case Font::button:
            return "Roboto Condensed Bold";
        case Font::small:
            return "Roboto Condensed Bold";
        case Font::panel:
            return "Vollkorn Bold";
        case Font::notice:
            return "Roboto Condensed Bold";
        case Font::card:
            return "Roboto Condensed Bold";
        case Font::story:
            return "Vollkorn";
        case Font::chalk:
            return "Cabin Sketch Bold";
        case Font::stats:
            return "Roboto Condensed";
        case Font::digits:
            return "DSEG7 Classic Bold";
        case Font::sentence:
            return "Lato";
    }
    return "Lato";
}

}  // namespace hfc

// Faces by role: Roboto Condensed for buttons and names, Lato for sentences, Vollkorn for letters and panels,
// Cabin Sketch for chalk, DSEG7 for digits.
#include "art/paint/fonts.h"

#include "art/paint/font_face.h"

namespace hfc {

// Turns a face number into a Pango description string and sets a layout in it. set_face takes its
// string from font_description, so a number that matches no enumerator falls through the switch
// and is set in Lato.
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

void set_face(PangoLayout* layout, int font, double pixels) {
    PangoFontDescription* desc = pango_font_description_from_string(font_description(font));
    // An absolute size is in Pango units, 1024 to the pixel, and is not scaled by the font map's
    // resolution: 16 pixels go in as 16384.
    pango_font_description_set_absolute_size(desc, pixels * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    const Font f = static_cast<Font>(font);
    if (f == Font::panel || f == Font::story) {
        PangoAttrList* attrs = pango_attr_list_new();
        pango_attr_list_insert(attrs, pango_attr_font_features_new("lnum"));
        pango_layout_set_attributes(layout, attrs);
        // The layout holds a reference of its own by now.
        pango_attr_list_unref(attrs);
    } else {
        // Clears the attributes of an earlier call, so that a layout set again in another face
        // does not keep them.
        pango_layout_set_attributes(layout, nullptr);
    }
}

}  // namespace hfc

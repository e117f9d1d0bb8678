// The club's name on the ribbon across the crest, tilted with the ribbon.
#pragma once

#include <string>
#include <vector>

#include "runtime/world.h"

namespace hfc {

// One character of the name and where its left edge stands on the tilted line, from the label's position.
struct RibbonGlyph {
    std::string text;
    Vec2 offset;
};

// Lays a name out along a line through the origin rising `tilt` degrees to the right, centred on the origin, in
// `style` (shrunk first until the name fits `max_width`). Each character is set upright on its own, which at a
// tilt of a few degrees reads as one tilted line. Blanks keep their room but are left out.
[[nodiscard]] std::vector<RibbonGlyph> lay_along(const std::string& name, TextStyle& style, double tilt,
                                                 double max_width);

class CrestNameLabel : public Instance {
  public:
    CrestNameLabel();

    // The name cannot change while the uniform screen is shown, so it is laid out once.
    void on_create(World& world) override;
    void draw(const World& world, DrawList& out) const override;

  private:
    TextStyle style_;
    std::vector<RibbonGlyph> glyphs_;
};

}  // namespace hfc

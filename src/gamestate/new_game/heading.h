// A screen's heading: a three-language text centred on its place in the camera view, over a black copy.
#pragma once

#include "ui/settings.h"
#include "ui/tri.h"
#include "runtime/instance.h"

namespace hfc {

class Heading : public Instance {
  public:
    // `size` is the type's height in units and `width` the most it may take; the black copy stands one unit right
    // and two down.
    Heading(const Settings& settings, Tri text, double size, double width);
    void draw(const World& world, DrawList& out) const override;

    Tri text;

  private:
    const Settings& settings_;
    double size_;
    double width_;
};

}  // namespace hfc

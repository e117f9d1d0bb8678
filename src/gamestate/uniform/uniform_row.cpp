// The uniform panel's rows.
#include "gamestate/uniform/uniform_row.h"

#include <string>

#include "ui/label.h"
#include "art/front/uniform_art.h"

namespace hfc {

namespace {

// Draws the icon of a piece and the count beside it. The row keeps no number of its own: each draw
// looks up the first picker with the same piece, and without one only the icon appears.
constexpr Vec2 kIconShift{-34, 0};
constexpr Vec2 kCountShift{32, 0};

}  // namespace

UniformRow::UniformRow(Peca peca) : peca_(peca) {
    picture = &pictures::uniform_row_icon();
    frame = static_cast<int>(peca);
}

void UniformRow::draw(const World& world, DrawList& out) const {
    out.picture(*picture, shown_frame(), pos + kIconShift);
    for (const UniformPicker* picker : world.all<UniformPicker>()) {
        if (picker->peca() != peca_) continue;
        // Designs count from 0 but are shown from 1: number 0 of 5 reads "1/5".
        const std::string count = std::to_string(picker->numero() + 1) + "/" + std::to_string(picker->designs());
        shadowed_text(out, count, centred(Font::button, 24), pos + kCountShift);
        return;
    }
}

}  // namespace hfc

// The difficulty screen: a heading and two cards.
#include "gamestate/new_game/difficulty_screen.h"

#include "gamestate/context.h"
#include "gamestate/new_game/heading.h"
#include "ui/button.h"
#include "ui/decor.h"
#include "art/front/new_game_art.h"

namespace hfc {

namespace {

// Lays out the difficulty choice that begins a new game. A card's action stores its number in the
// open slot's career and then moves on to the country room, so the slot must be open beforehand.
constexpr Tri kTitle{"Difficulty:", "Dificuldade:", "Dificultad:"};
constexpr Tri kEasy{"EASY", "FACIL", "FACIL"};
constexpr Tri kMedium{"MEDIUM", "MEDIO", "MEDIO"};

void choose(World& world, int dificuldade) {
    career(world).valores.dificuldade = dificuldade;
    go_to(world, Room::pais);
}

}  // namespace

void build_difficulty_screen(World& world) {
    Context& ctx = context(world);
    world.create<Decor>({0, 0}, pictures::difficulty_backdrop());
    world.create<Heading>({505, 130}, ctx.settings, kTitle, 44, 360);
    const Tri labels[] = {kEasy, kMedium};
    for (int d = 0; d < 2; ++d) {
        // The cards stand at x 330 and 680, evenly either side of the heading's 505.
        auto& card = world.create<Button>({330.0 + 350 * d, 340}, ctx.settings, pictures::difficulty_button(d),
                                          labels[d], [d](World& w) { choose(w, d); });
        card.label_style.size = 44;
        card.label_style.fit_width = 230;
    }
}

}  // namespace hfc

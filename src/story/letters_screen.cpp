// Entering the screen puts the new-letter flag down, whether or not a letter is then opened. Its only way out is
// back to the events screen, which closes the open letter first.
#include "story/letters_screen.h"

#include "story/letter_choice.h"
#include "story/letter_desk.h"
#include "story/letter_icon.h"
#include "story/letters.h"
#include "gamestate/back_buttons.h"
#include "gamestate/context.h"
#include "ui/decor.h"
#include "art/story/story_art.h"

namespace hfc {

void build_carta(World& world) {
    career(world).cartas.existe_carta = false;
    world.create<Decor>({0, 0}, pictures::letters_desk());
    world.create<MesaCartas>({0, 0});
    for (int n = 1; n <= kCartas; ++n) {
        const Vec2 linha = pictures::letter_row(n);
        world.create<IconCarta>({pictures::kLetterIconX, linha.y}, n);
        world.create<BotEscolherCarta>(linha, n);
    }
    create_back_to_events(world, [](World& w) { fechar_cartas(career(w)); });
}

}  // namespace hfc

// The envelope follows the letter's state every frame; the read mark never goes back.
#include "story/letter_icon.h"

#include "story/letters.h"
#include "gamestate/context.h"
#include "art/story/story_art.h"

namespace hfc {

IconCarta::IconCarta(int carta_) : carta(carta_) {
    picture = &pictures::letter_icon(carta);
    depth = 20;
    visible = false;
}

void IconCarta::on_update(World& world) {
    const Career& c = career(world);
    visible = carta_desbloqueada(c, carta);
    if (carta_lida(c, carta)) frame = 1;
}

}  // namespace hfc

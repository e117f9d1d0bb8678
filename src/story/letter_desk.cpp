// The open letter is read afresh every frame: a cup won after a season-end letter was unlocked turns it into its
// cup version at once.
#include "story/letter_desk.h"

#include "story/letters.h"
#include "story/story_type.h"
#include "gamestate/context.h"
#include "art/story/story_art.h"

namespace hfc {

MesaCartas::MesaCartas() { depth = 30; }

void MesaCartas::draw(const World& world, DrawList& out) const {
    const Career& c = career(world);
    const int carta = carta_aberta(c);
    if (carta == 0) return;
    const Vec2 vista = world.view_pos();
    out.picture(pictures::letter_paper(), 0, vista + pictures::kLetterPaperAt);
    out.text(texto_da_carta(c, carta, context(world).settings.idioma), estilo_historia(kBlack, pictures::kLetterWrap),
             vista + pictures::kLetterTextAt);
    // Turned clockwise on the paper; the draw list turns counter-clockwise.
    if (const Picture* foto = pictures::letter_photo(carta))
        out.picture(*foto, 0, vista + pictures::kLetterPhotoAt, {1, 1}, -pictures::letter_photo_turn(carta));
}

}  // namespace hfc

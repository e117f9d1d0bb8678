// The select buttons draw no picture of their own, only the title. Letter 1 is always listed: its button keeps it
// unlocked whatever the slot file held.
#include "story/letter_choice.h"

#include "story/letter_titles.h"
#include "story/letters.h"
#include "story/story_type.h"
#include "gamestate/context.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"

namespace hfc {

namespace {

// The line a click opens the letter by: the envelope and the title, 300 x 54 units around the button.
constexpr Box kArea{{-150, -27}, {150, 27}};

}  // namespace

BotEscolherCarta::BotEscolherCarta(int carta_) : carta(carta_) {
    clickable = true;
    depth = 10;
}

void BotEscolherCarta::on_update(World& world) {
    if (carta == 1) career(world).cartas.carta_existe[0] = true;
}

void BotEscolherCarta::on_press(World& world, int touch, Vec2) {
    if (touch == 0 && carta_desbloqueada(career(world), carta)) play_sound(world, Som::click);
}

void BotEscolherCarta::on_release(World& world, int touch, Vec2) {
    if (touch == 0) abrir_carta(career(world), carta);
}

void BotEscolherCarta::draw(const World& world, DrawList& out) const {
    if (carta != 1 && !carta_desbloqueada(career(world), carta)) return;
    const std::string_view titulo =
        kTitulosCartas[static_cast<std::size_t>(carta - 1)].in(context(world).settings.idioma);
    TextStyle estilo = estilo_historia(kBlack, 0);
    estilo.valign = VAlign::middle;
    out.text(std::string(titulo), estilo, pos + Vec2{-80, 2});
    estilo.colour = kWhite;
    out.text(std::string(titulo), estilo, pos + Vec2{-79, 0});
}

Shape BotEscolherCarta::shape() const { return placed(Shape{{kArea}}, Placement{pos}); }

}  // namespace hfc

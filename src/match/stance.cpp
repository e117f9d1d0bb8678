// The stance numbers and the three stance buttons.
#include "match/stance.h"

#include "match/clock.h"
#include "ui/label.h"
#include "ui/tri.h"
#include "art/match/match_art.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"

namespace hfc {

namespace {

// draw() indexes this table with the numeric value of Postura, so the rows must stay in the enum's
// order.
constexpr Tri kRotulos[3] = {
    {"DEFENSE", "DEFESA", "DEFENSA"},
    {"NEUTRAL", "NEUTRO", "NEUTRAL"},
    {"ATTACK", "ATAQUE", "ATAQUE"},
};

}  // namespace

int chance_gol_adv(Postura postura, int dificuldade) {
    // The base chance grows with the attacking stance, and every difficulty other than 0 adds 5 to
    // it: attack gives 50 at difficulty 0 and 55 at 1.
    const int facil = postura == Postura::defesa ? 30 : postura == Postura::neutro ? 40 : 50;
    return dificuldade == 0 ? facil : facil + 5;
}

int chance_jogada(Postura postura) { return postura == Postura::defesa ? 70 : postura == Postura::neutro ? 80 : 90; }

Postura apertar(Postura atual, Postura botao) { return atual == botao ? Postura::neutro : botao; }

BotaoPostura::BotaoPostura(const Settings& settings, Postura postura) : settings_(settings), postura_(postura) {
    picture = &pictures::stance_button();
    clickable = true;
}

void BotaoPostura::on_update(World& world) {
    const Cronometro* relogio = world.first<Cronometro>();
    // The frame is read from the clock at each update, so a button goes dark once another one has
    // changed the stance. Without a clock it shows frame 0.
    frame = relogio && relogio->postura == postura_ ? 1 : 0;
}

void BotaoPostura::on_release(World& world, int touch, Vec2) {
    if (touch != 0) return;
    if (Cronometro* relogio = world.first<Cronometro>()) {
        relogio->postura = apertar(relogio->postura, postura_);
        // This button changes frame at once, while the others follow in their own on_update().
        frame = relogio->postura == postura_ ? 1 : 0;
    }
    play_sound(world, Som::click);
}

void BotaoPostura::draw(const World& world, DrawList& out) const {
    Instance::draw(world, out);
    TextStyle estilo = centred(Font::button, 26);
    estilo.fit_width = picture->size.x * 0.8;
    shadowed_text(out, kRotulos[static_cast<int>(postura_)].in(settings_.idioma), estilo, pos + Vec2{0, -2});
}

}  // namespace hfc

// The tie decision and the first-leg score.
#include "season/cup_tie.h"

#include "season/cup_notices.h"
#include "season/cup_won_panel.h"
#include "gamestate/context.h"
#include "ui/label.h"
#include "ui/number_text.h"
#include "art/paint/fonts.h"

namespace hfc {

namespace {

// Settles the club's two-legged tie and shows the score between the legs. Each update asks for a
// decision, which is due at stages 3, 5, 7 and 9, and then shows a notice, goes to the shoot-out
// or leaves a won final to its panel. The parar flag stops the same result from being decided
// twice.
constexpr Colour kAzulPlacar = 0x276d89;      // rgb(39, 109, 137)
constexpr Colour kVermelhoPlacar = 0x9d1425;  // rgb(157, 20, 37)

void eliminado(Career& c) {
    c.eliminatoria.eu = 0;
    c.eliminatoria.voce = 0;
    c.eliminatoria.copa = 1;
    c.valores.caiu = true;
}

}  // namespace

DecisaoCopa decidir_eliminatoria(Career& c) {
    Eliminatoria& e = c.eliminatoria;
    // Set below once a decision is taken; nothing here clears it.
    if (e.parar) return DecisaoCopa::nenhuma;
    const bool segunda_volta = e.copa == 3 || e.copa == 5 || e.copa == 7;
    if (!segunda_volta && e.copa != 9) return DecisaoCopa::nenhuma;
    e.parar = true;
    if (e.eu > e.voce) {
        // Returns before the scores are cleared, because final_de_copa_pendente needs stage 9 with
        // the club ahead.
        if (e.copa == 9) return DecisaoCopa::campeao;
        // A 3-2 aggregate at stage 5 ends here: the scores go to 0-0 for the next round and the
        // stage stays 5.
        e.eu = 0;
        e.voce = 0;
        return DecisaoCopa::passou;
    }
    if (e.voce > e.eu) {
        // Resets the stage to 1 at once, before the notice is closed.
        eliminado(c);
        return DecisaoCopa::caiu;
    }
    // Level scores are left as they are.
    return DecisaoCopa::penaltis;
}

CupTie::CupTie(int nivel) : nivel_(nivel) { depth = 30; }

void CupTie::on_update(World& world) {
    Context& ctx = context(world);
    Career& c = ctx.slot->career;
    switch (decidir_eliminatoria(c)) {
        case DecisaoCopa::nenhuma:
            break;
        case DecisaoCopa::passou:
            mostrar_aviso(world, Aviso::passou);
            ctx.slot->salvar = true;
            break;
        case DecisaoCopa::caiu:
            mostrar_aviso(world, Aviso::caiu);
            ctx.slot->salvar = true;
            break;
        case DecisaoCopa::penaltis:
            go_to(world, Room::disputa_penalti);
            break;
        case DecisaoCopa::campeao:
            ctx.slot->salvar = true;
            break;
    }
    // A won final stays due until its panel is released, also after a reload.
    if (final_de_copa_pendente(c) && !cup_won_open(world))
        create_cup_won_panel(world, world.view_pos() + Vec2{500, 281}, nivel_, true);
}

void CupTie::draw(const World& world, DrawList& out) const {
    const Eliminatoria& e = career(world).eliminatoria;
    // Even stages lie between two legs, so only then is there a first-leg score to show.
    if (e.copa != 2 && e.copa != 4 && e.copa != 6 && e.copa != 8) return;
    const Vec2 v = world.view_pos();
    TextStyle s = centred(Font::digits, 30, kAzulPlacar);
    out.text(number_to_text(e.eu), s, v + Vec2{422, 275});
    s.colour = kVermelhoPlacar;
    out.text(number_to_text(e.voce), s, v + Vec2{583, 275});
}

}  // namespace hfc

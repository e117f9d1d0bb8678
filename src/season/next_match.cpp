// NEXT MATCH.
#include "season/next_match.h"

#include "season/calendar.h"
#include "season/cup_won_panel.h"
#include "gamestate/context.h"
#include "art/front/ui_pictures.h"

namespace hfc {

namespace {

constexpr Tri kProximo{"NEXT MATCH", "PROX JOGO", "SIG PARTIDO"};

}  // namespace

void proximo_jogo(World& world) {
    Valores& v = career(world).valores;
    // The route weighs the date, the cup level, the caiu flag and whether a won final is still
    // unpaid.
    const RotaProximoJogo r = rota_proximo_jogo(v.calendario, v.copa, v.caiu, final_de_copa_pendente(career(world)));
    // Without a room the date must stay as it is, so this returns before the calendar is written.
    if (!r.sala) return;
    // Stored because the route may have stepped over a cup date.
    v.calendario = r.calendario;
    go_to(world, *r.sala);
}

BotaoJogarImportante::BotaoJogarImportante(const Settings& settings)
    : Button(settings, pictures::lead_button(), kProximo, proximo_jogo) {}

BotaoJogarImportante& create_next_match_button(World& world, Vec2 at) {
    return world.create<BotaoJogarImportante>(at, context(world).settings);
}

}  // namespace hfc

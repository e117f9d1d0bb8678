// The match's side of its ties to the season.
#include "match/season_link.h"

#include "match/clock.h"
#include "season/club_records.h"
#include "season/post_match_panel.h"
#include "gamestate/context.h"

namespace hfc {

std::string nome_adversario(const World& world) { return nome_do_clube(world, career(world).valores.time); }

// Copies the result out of the clock, so the panel does not need to read it again.
void criar_painel_final(World& world, const Cronometro& relogio) {
    FimDePartida fim;
    fim.copa = relogio.copa;
    fim.gol_adversario = relogio.gol_adversario;
    fim.precoingresso = relogio.precoingresso;
    // Looks the clock up when it runs instead of capturing `relogio`, and does nothing if no clock
    // exists by then.
    fim.ao_continuar = [](World& w) {
        if (Cronometro* c = w.first<Cronometro>()) c->gol_adversario = 0;
    };
    create_post_match_panel(world, std::move(fim));
}

}  // namespace hfc

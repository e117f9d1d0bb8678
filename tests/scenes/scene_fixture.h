// A founded club with a full squad, taken to the match room and from there into an action scene, for the scene tests
// and the soak run. The scenes are then played through pointer input alone.
#pragma once

#include <array>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "support/driver.h"
#include "support/places.h"
#include "support/routes.h"
#include "support/saves.h"
#include "scenes/header/front_goal.h"
#include "scenes/keeper_save/keeper_save_scene.h"
#include "match/clock.h"
#include "match/kick_input.h"
#include "match/scene_entry.h"
#include "gamestate/context.h"
#include "art/match/pitch_art.h"
#include "art/scenes/goal_art.h"
#include "art/scenes/scene_art.h"

namespace hfc::test {

// From the title: the first slot, then the league match room with its clock.
inline Cronometro& ir_para_a_partida(Driver& d) {
    open_slot(d);
    go_to(d.game().world(), Room::jogo);
    d.wait(1);
    World& w = d.game().world();
    if (Cronometro* c = w.first<Cronometro>()) return *c;
    return w.create<Cronometro>({490, 58}, false);
}

// Opens a scene as the clock does; the header scene, which only the corner opens, is entered directly.
inline void abrir(Driver& d, Cena cena, bool cabeceio = false) {
    World& w = d.game().world();
    Cronometro* relogio = w.first<Cronometro>();
    if (!relogio) return;
    if (cabeceio) {
        relogio->stop = true;
        go_to(w, Room::escanteio_cabeca);
    } else {
        if (cena == Cena::partida && relogio->posicao_bola == 0) relogio->posicao_bola = 1;
        abrir_cena(w, *relogio, cena);
    }
    d.wait(1);
}

// From the title into a scene: the match room with its clock, then the scene opened as the clock opens it.
inline Cronometro& ir_para_a_cena(Driver& d, Cena cena, bool cabeceio = false) {
    Cronometro& relogio = ir_para_a_partida(d);
    abrir(d, cena, cabeceio);
    return relogio;
}

}  // namespace hfc::test

namespace hfc::test {

// The kicking ball of the open scene, in view units.
inline Vec2 bola_na_vista(const World& w) {
    const BolaDeChute* b = w.first<BolaDeChute>();
    return b ? b->pos - w.view_pos() : Vec2{};
}

// The front views' ball and the keeper-save target, in view units.
inline Vec2 bola_profunda_na_vista(const World& w) {
    const BolaProfunda* b = w.first<BolaProfunda>();
    return b ? b->pos - w.view_pos() : Vec2{};
}
inline Vec2 alvo_na_vista(const World& w) {
    const DestinoBola* a = w.first<DestinoBola>();
    return a ? a->pos - w.view_pos() : Vec2{};
}

// An aim begun at the ball and dragged by `arrasto` (view units), held.
inline void comecar_mira(Driver& d, Vec2 arrasto, int passos = 6) {
    const Vec2 b = bola_na_vista(d.game().world());
    d.press(b);
    for (int i = 1; i <= passos; ++i) d.move(b + arrasto * (double(i) / passos));
}

// The whole kick: aim, release, and the picker pressed `no_seletor` from its centre.
inline void chutar(Driver& d, Vec2 arrasto, Vec2 no_seletor = {0, -60}) {
    comecar_mira(d, arrasto);
    d.release();
    d.click(places::kPicker + no_seletor);
}

}  // namespace hfc::test

namespace hfc::test {

// Where a frame's draw list puts the figures (bodies and cast shadows), the own players' range circles, their name
// plates, the stats panel and the stands: the first and the last place of each, -1 for none.
struct Ordem {
    int primeiro = -1, ultimo = -1, quantos = 0;
    void anotar(int i) {
        if (primeiro < 0) primeiro = i;
        ultimo = i;
        quantos += 1;
    }
};
struct OrdemDoDesenho {
    Ordem figuras, circulos, placas, paineis, arquibancadas;
};

inline OrdemDoDesenho ordem_do_desenho(const World& w, const DrawList& lista) {
    std::set<const Picture*> figuras;
    for (const Figurante* f : w.all<Figurante>()) figuras.insert(&pictures::figura(f->camisa, f->anim));
    const std::set<const Picture*> arquibancadas{
        &pictures::arquibancada_partida(),   &pictures::arquibancada_partida_perto(),
        &pictures::arquibancada_escanteio(), &pictures::arquibancada_escanteio_fundo(),
        &pictures::arquibancada_falta(),
    };
    OrdemDoDesenho o;
    for (int i = 0; i < static_cast<int>(lista.commands.size()); ++i) {
        const auto* p = std::get_if<DrawPicture>(&lista.commands[static_cast<std::size_t>(i)]);
        if (!p) continue;
        if (figuras.count(p->picture)) o.figuras.anotar(i);
        if (p->picture == &pictures::circulo_alcance()) o.circulos.anotar(i);
        if (p->picture == &pictures::placa_nome()) o.placas.anotar(i);
        if (p->picture == &pictures::painel_stats()) o.paineis.anotar(i);
        if (arquibancadas.count(p->picture)) o.arquibancadas.anotar(i);
    }
    return o;
}

// How many plates, panels and range-circle pictures (a circle is its shade and its rim) a frame draws.
inline std::array<int, 3> quantos(const OrdemDoDesenho& o) {
    return {o.placas.quantos, o.paineis.quantos, o.circulos.quantos};
}

// What is out of order, empty when nothing is: the plates and the panel come after every figure, the circles before
// every figure, the stands and the panel.
inline std::string fora_de_ordem(const OrdemDoDesenho& o) {
    std::string out;
    if (o.figuras.quantos == 0) out += "no figure drawn; ";
    if (o.placas.primeiro >= 0 && o.placas.primeiro < o.figuras.ultimo) out += "a plate under a figure; ";
    if (o.paineis.primeiro >= 0 && o.paineis.primeiro < o.figuras.ultimo) out += "the panel under a figure; ";
    if (o.circulos.ultimo > o.figuras.primeiro) out += "a circle over a figure; ";
    if (o.circulos.ultimo > o.arquibancadas.primeiro) out += "a circle over the stands; ";
    if (o.paineis.primeiro >= 0 && o.circulos.ultimo > o.paineis.primeiro) out += "a circle over the panel; ";
    return out;
}

}  // namespace hfc::test

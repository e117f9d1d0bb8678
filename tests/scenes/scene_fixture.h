// A founded club with a full squad, taken to the match room and from there into an action scene, for the scene tests
// and the soak run. The scenes are then played through pointer input alone.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/driver.h"
#include "support/saves.h"
#include "scenes/header/front_goal.h"
#include "scenes/keeper_save/keeper_save_scene.h"
#include "match/clock.h"
#include "match/kick_input.h"
#include "match/scene_entry.h"
#include "market/catalogue.h"
#include "gamestate/context.h"

namespace hfc::test {

enum class Elenco { mais_barato, melhor };

inline AtributosJogador atributos_de(const Jogador& j) {
    AtributosJogador a;
    a.Nome = std::string(j.nome);
    a.spr = std::to_string(j.spr);
    a.Chute = j.chute;
    a.Vel = j.velocidade;
    a.Range = j.range;
    a.Hab = j.habilidade;
    a.Def = j.defesa;
    a.Ata = j.ataque;
    return a;
}

// The cheapest squad takes the first entries of each catalogue, the best the last ones.
inline void preencher_elenco(Career& c, Elenco e) {
    auto pega = [&](Familia f, int k) {
        const auto cat = catalogo_jogadores(f);
        const std::size_t n = cat.size();
        const std::size_t i =
            e == Elenco::mais_barato ? static_cast<std::size_t>(k) : n - 1 - static_cast<std::size_t>(k);
        return atributos_de(cat[i]);
    };
    c.habilidades.Gol0 = pega(Familia::goleiro, 0);
    for (int k = 0; k < 3; ++k) {
        c.habilidades.Def.at(static_cast<std::size_t>(k)) = pega(Familia::defesa, k);
        c.habilidades.Meio.at(static_cast<std::size_t>(k)) = pega(Familia::meio, k);
        c.habilidades.Ata.at(static_cast<std::size_t>(k)) = pega(Familia::ataque, k);
    }
}

inline std::vector<std::pair<std::string, std::string>> arquivos_com_elenco(Elenco e, int divisao = 4) {
    return {{"save1.ini", founded_save([&](Career& c) {
                 preencher_elenco(c, e);
                 c.valores.divisao = divisao;
             })}};
}

// A second leg at cup level `nivel` whose aggregate stands level at `gols` each: the bracket sends it to the shoot-out.
inline std::vector<std::pair<std::string, std::string>> arquivos_de_empate(int nivel = 2, int divisao = 2,
                                                                           int gols = 1) {
    return {{"save1.ini", founded_save([=](Career& c) {
                 preencher_elenco(c, Elenco::melhor);
                 c.valores.copa = nivel;
                 c.valores.divisao = divisao;
                 c.valores.calendario = 3;
                 c.eliminatoria.copa = 3;
                 c.eliminatoria.eu = gols;
                 c.eliminatoria.voce = gols;
                 c.eliminatoria.parar = false;
             })}};
}

// From the title: the first slot, then the league match room with its clock.
inline Cronometro& ir_para_a_partida(Driver& d) {
    d.click({500, 320});
    d.click({500, 170});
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
    d.click(Vec2{500, 250} + no_seletor);
}

}  // namespace hfc::test

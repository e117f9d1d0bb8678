// The shot scene's ball: its goal rules' numbers, who holds it, who wins or clears it, what the keepers do, and the
// kick input and automatic play of its holder.
#include <algorithm>
#include <cmath>

#include "match/banner.h"
#include "match/shot/shot_scene.h"
#include "art/scenes/scene_art.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"

namespace hfc {

namespace {

constexpr Vec2 kMiraPosteCima{1570, 300};
constexpr Vec2 kMiraPosteBaixo{1605, 365};

// The shot scene's goal rules: the opponent's whole goal and the club's mouth, a miss only from the first kick on and
// none once a miss stands, posts and bar that turn the ball once a reception, side nets that stop only a scored ball.
constexpr RegrasLaterais kRegrasPartida{
    .linha = &campo::kGolAdversario,
    .linha_contra = &campo::kGolTime,
    .banner = kBannerPartida,
    .topo = campo::kPartidaTopo,
    .base = campo::kPartidaBase,
    .toque = 50,
    .toque_no_limite = true,
    .cabeca = 32,
    .rumo_do_corte = {150, 210},
    .velocidade_do_corte = {2, 7},
    .impulso_do_corte = {2, 6},
    .corta_parada = false,
    .goleiro = 50,
    .espalmar = 70,
    .lado_baixo = {.so_com_gol = true, .so_antes_de_sair = false},
    .lado_cima = {.so_com_gol = true, .so_antes_de_sair = false},
    .som_nos_lados = false,
    .desarma = true,
    .gol_so_antes_de_sair = false,
    .sai_apos_colisao = false,
    .erra_so_apos_chute = true,
    .miss_fecha_o_gol = true,
    .sombra = 0.3,
};
constexpr double kAlturaRecepcao = 30;  // a reception from higher plays the receiving pictures

// A random whole number from 16 up to the kicker's strength (at most `teto`), halved; a weaker kicker passes at
// half his strength.
double velocidade_do_toque(Random& dado, double chute, int teto) {
    if (chute > 16)
        return dado.whole(16, static_cast<int>(std::floor(std::min(chute, static_cast<double>(teto))))) / 2.0;
    return chute / 2;
}

}  // namespace

Bola::Bola() : BolaLateral(kRegrasPartida) {
    chutar3 = true;
    mira.y_minimo = 135;
    mira.arrasto = 150;
    mira.curva = RegraCurva::pela_direcao;
}

bool Bola::chute_automatico(const World& world) const {
    const BotaoChuteAutomatico* b = world.first<BotaoChuteAutomatico>();
    return b && b->chute_automatico;
}

bool Bola::mira_aberta(const World& world) const {
    const JogadorPartida* j = jogador(world);
    return j && j->dominado && distance(j->pos, pos) <= j->range && !sem_go && speed == 0;
}

void Bola::ao_comecar_mira(World& world) { comecar_jogada(world); }

void Bola::ao_soltar_mira(World& world) { soltar_jogada(world); }

void Bola::ao_escolher(World& world) {
    for (JogadorPartida* j : world.all<JogadorPartida>()) {
        j->comecar = true;
        j->movimentar = true;
    }
    for (Adversario* a : world.all<Adversario>()) a->iniciar = false;
    if (JogadorPartida* j = jogador(world)) {
        j->chutando = true;
        if (j->dominado) j->chutou = true;
    }
    if (Adversario* a = oponente(world); a && a->dominado) a->chutou = true;
}

void Bola::recepcao(World&, JogadorPartida& j) {
    parar_bola(*this);
    sem_go = false;
    if (voo.height > kAlturaRecepcao && primeiro_chute) j.anim_dominada = true;
    gol_lateral.postes_armados = gol_lateral.travessao_armado = true;
    som_trave = false;
    j.correr = false;
    j.speed = 0;
    j.dominado = true;
    j.set_timer(kTimerSoltar, -1);  // a release still pending from his last kick would drop this ball
    colidiu = false;
}

void Bola::jogada_automatica(World& world, JogadorPartida& j) {
    Random& dado = world.random();
    auto jogador_do_slot = [&](int s) { return world.get<JogadorPartida>(id.at(static_cast<std::size_t>(s))); };
    const double h = voo.height;
    JogadorPartida* alvo = nullptr;
    bool chutar_ao_gol = false;
    bool para_o_finalizador = false;
    if (j.slot <= 3) {
        alvo = jogador_do_slot(dado.whole(4, 6));
    } else if (j.slot <= 6) {
        alvo = jogador_do_slot(dado.whole(7, 9));
    } else if (j.slot == finalizador || dado.whole(0, 1) == 0) {
        chutar_ao_gol = true;
    } else {
        alvo = jogador_do_slot(finalizador);
        para_o_finalizador = true;
    }
    if (!alvo && !chutar_ao_gol) chutar_ao_gol = true;
    if (chutar_ao_gol) {
        const Vec2 mira_gol = dado.whole(0, 1) == 0 ? kMiraPosteCima : kMiraPosteBaixo;
        const double e = (1 - j.habilidade / 125) * 10 + 1;
        const int erro = static_cast<int>(std::floor(std::max(0.0, e)));
        const double rumo = direction_to(pos, mira_gol) + dado.whole(-erro, erro);
        const double v = velocidade_do_toque(dado, j.chute, 20);
        const double s = distance(pos, mira_gol) < 270 ? dado.real(1.8, 2.3) : dado.real(2.4, 3.1);
        curvaChute = 0;
        chutar_bola(*this, voo, rumo, v, s, curvaChute);
    } else {
        const double d = distance(pos, alvo->pos);
        const double s = para_o_finalizador ? dado.real(2.5, 2.8) : d < 200 ? dado.real(1.8, 2.8) : dado.real(2.5, 3.5);
        curvaChute = 0;
        chutar_bola(*this, voo, direction_to(pos, alvo->pos), velocidade_do_toque(dado, j.chute, 19), s, curvaChute);
    }
    sem_go = false;
    if (h > kAlturaRecepcao && primeiro_chute) j.anim_dominada = true;
    gol_lateral.postes_armados = gol_lateral.travessao_armado = true;
    som_trave = false;
    j.dominado = true;
    j.correr = false;
    j.speed = 0;
    j.chutando = true;
    play_sound(world, Som::bola);
}

bool Bola::toques(World& world, double h) {
    // An opponent clears a moving ball; one at rest he has won, once an aim has begun.
    if (corte_do_oponente(world, oponente(world), h) == Corte::parada && !chutar3 && !gol)
        encerrar(world, DesfechoCena::miss);
    // An own player receives it, or plays it on at once while the play is automatic.
    if (JogadorPartida* j = jogador(world); j && !j->dominado && alcanca(voo.height) && overlaps(shape(), j->shape())) {
        if (!chute_automatico(world))
            recepcao(world, *j);
        else
            jogada_automatica(world, *j);
    }
    return true;
}

void Bola::goleiros(World& world, double h) {
    Random& dado = world.random();
    const Shape circulo = shape();
    const RegrasLaterais& r = regras();
    // The opponent's keeper catches a low ball and tips a higher one over; the club's clears a low one.
    for (GoleiroPartida* k : world.all<GoleiroPartida>()) {
        if (!overlaps(circulo, k->shape())) continue;
        if (k->adversario) {
            if (h <= r.goleiro) {
                parar_bola(*this);
                if (!som_bola) play_sound(world, Som::bola);
                som_bola = true;
                errou(world);
            } else if (h < r.espalmar && !colidiu) {
                chutar_bola(*this, voo, dado.whole(0, 10), 4, 6, curvaChute);
                if (!som_bola) play_sound(world, Som::bola);
                som_bola = true;
                k->pularCima = true;
                errou(world);
            }
        } else if (h <= r.goleiro) {
            if (!som_bola) play_sound(world, Som::bola);
            som_bola = true;
            chutar_bola(*this, voo, dado.whole(0, 10), 5, 7, curvaChute);
            alguemChutou = true;
        }
    }
}

void Bola::jogada(World& world) {
    // The kick input while the nearest own player holds the ball.
    if (JogadorPartida* dono = jogador(world); dono && dono->dominado) {
        chute = dono->chute;
        entrada_de_chute(world);
        servir_chute(world);
    } else {
        abandonar_mira(world);  // the kicker lost the ball under the drag
    }
}

}  // namespace hfc

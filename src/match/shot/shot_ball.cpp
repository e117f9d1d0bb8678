// The shot scene's ball: who holds it, who wins or clears it, the goal's parts, the keepers, and which outcome
// ends the attempt.
#include <algorithm>
#include <cmath>

#include "match/banner.h"
#include "match/shot/shot_scene.h"
#include "art/play_sound.h"
#include "art/scene_art.h"

namespace hfc {

namespace {

constexpr double kAlturaToque = 50;   // a player reaches a ball up to this height
constexpr double kAlturaCabeca = 32;  // an opponent heads a ball above this, kicks it below
constexpr double kAlturaRecepcao = 30;
constexpr double kAlturaGol = 62;    // under the bar
constexpr double kAlturaSobre = 72;  // over the bar
constexpr double kAlturaGoleiro = 50;
constexpr double kAlturaEspalmar = 70;
constexpr Vec2 kMiraPosteCima{1570, 300};
constexpr Vec2 kMiraPosteBaixo{1605, 365};

// A random whole number from 16 up to the kicker's strength (at most `teto`), halved; a weaker kicker passes at
// half his strength.
double velocidade_do_toque(Random& dado, double chute, int teto) {
    if (chute > 16)
        return dado.whole(16, static_cast<int>(std::floor(std::min(chute, static_cast<double>(teto))))) / 2.0;
    return chute / 2;
}

}  // namespace

Bola::Bola() {
    chutar3 = true;
    mira.y_minimo = 135;
    mira.arrasto = 150;
    mira.curva = RegraCurva::pela_direcao;
}

bool Bola::chute_automatico(const World& world) const {
    const BotaoChuteAutomatico* b = world.first<BotaoChuteAutomatico>();
    return b && b->chute_automatico;
}

void Bola::encerrar(World& world, DesfechoCena r) { encerrar_cena(world, r, kBannerPartida); }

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
    gol_adversario.postes_armados = gol_adversario.travessao_armado = true;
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
    gol_adversario.postes_armados = gol_adversario.travessao_armado = true;
    som_trave = false;
    j.dominado = true;
    j.correr = false;
    j.speed = 0;
    j.chutando = true;
    play_sound(world, Som::bola);
}

void Bola::on_update(World& world) {
    Random& dado = world.random();
    idade += 1;
    const Shape circulo = shape();
    const double h = voo.height;

    // 1. Nearest.
    Adversario* a = world.nearest<Adversario>(pos);
    JogadorPartida* j = world.nearest<JogadorPartida>(pos);
    proximo_a = a ? a->handle() : Handle{};
    proximo_j = j ? j->handle() : Handle{};
    if (a && !a->bote) a->bote = true;

    // 2. Lost at rest.
    if (em_repouso(*this, voo) && j && distance(pos, j->casa) > j->range && !gol && primeiro_chute)
        encerrar(world, DesfechoCena::miss);

    // 3. Opponent touch.
    if (a && !a->dominado && h <= kAlturaToque && overlaps(circulo, a->shape())) {
        a->dominado = true;
        play_sound(world, Som::bola);
        if (speed > 0) {
            if (h > kAlturaCabeca)
                a->cabeceando = true;
            else
                a->chutando = true;
            chutar_bola(*this, voo, dado.whole(150, 210), dado.whole(2, 7), dado.whole(2, 6), curvaChute);
            alguemChutou = true;
        } else if (!chutar3 && !gol) {
            encerrar(world, DesfechoCena::miss);
        }
    }

    // 4. Own touch.
    if (j && !j->dominado && voo.height <= kAlturaToque && overlaps(circulo, j->shape())) {
        if (!chute_automatico(world))
            recepcao(world, *j);
        else
            jogada_automatica(world, *j);
    }

    const bool miss_existe = [&] {
        for (const Banner* b : world.all<Banner>())
            if (b->desfecho == DesfechoCena::miss) return true;
        return false;
    }();
    const double hh = voo.height;

    // 5. Net: the opponent's goal alone has one; a goal against runs on through the club's own mouth.
    if (gol_adversario.toca(PecaGol::fundo, circulo) && !miss_existe && hh <= kAlturaGol && gol) {
        parar_bola(*this);
        colidiu = true;
        if (!som_rede) play_sound(world, Som::bola_rede);
        if (!som_rede)
            if (GolDesenho* g = gol_mais_perto(world, pos)) g->balancar();
        som_rede = true;
    }
    // 6. Side nets.
    if ((gol_adversario.toca(PecaGol::lado_baixo, circulo) || gol_adversario.toca(PecaGol::lado_cima, circulo)) &&
        hh <= kAlturaGol && gol) {
        parar_bola(*this);
        colidiu = true;
    }
    // 7. The opponent's mouth.
    if (gol_adversario.toca(PecaGol::boca, circulo)) {
        if (hh <= kAlturaGol && !gol) {
            gol = true;
            colidiu = true;
            marcar_gol(world, DesfechoCena::goal);
            encerrar(world, DesfechoCena::goal);
        } else if (hh >= kAlturaSobre && !miss_existe && !gol && primeiro_chute) {
            saiu = true;
            encerrar(world, DesfechoCena::miss);
        }
    }
    // 8. The own mouth: under the bar a goal against, over it a miss, and between the two nothing here (the ball
    // goes on over the line and out).
    if (gol_time.toca_boca(circulo)) {
        if (hh <= kAlturaGol && !gol) {
            gol = true;
            colidiu = true;
            marcar_gol(world, DesfechoCena::goal_contra);
            encerrar(world, DesfechoCena::goal_contra);
        } else if (hh >= kAlturaSobre) {
            saiu = true;
            if (!gol && primeiro_chute) encerrar(world, DesfechoCena::miss);
        }
    }
    // 9. Bar, 10. posts: the opponent's goal's.
    GolLateral& g = gol_adversario;
    if (g.travessao_armado && hh > kAlturaGol && hh < kAlturaSobre && g.toca(PecaGol::travessao, circulo)) {
        g.rebater(*this, PecaGol::travessao);
        colidiu = true;
        g.travessao_armado = false;
        if (!som_trave) play_sound(world, Som::trave);
        som_trave = true;
    }
    if (g.postes_armados && hh <= kAlturaGol && g.toca(PecaGol::postes, circulo)) {
        g.rebater(*this, PecaGol::postes);
        colidiu = true;
        g.postes_armados = false;
        if (!som_trave) play_sound(world, Som::trave);
        som_trave = true;
    }
    // 11. Out.
    const Vec2 sala = world.geometry().size;
    const bool fora = pos.y < campo::kPartidaTopo || pos.y > campo::kPartidaBase ||
                      overlaps(circulo, gol_adversario.alem_da_linha(sala)) ||
                      overlaps(circulo, gol_time.alem_da_linha(sala));
    if (fora && !colidiu && !saiu && !gol) {
        if (primeiro_chute) encerrar(world, DesfechoCena::miss);
        saiu = true;
    }
    // 12. The opponent's keeper, 13. the own keeper.
    for (GoleiroPartida* k : world.all<GoleiroPartida>()) {
        if (!overlaps(circulo, k->shape())) continue;
        if (k->adversario) {
            if (hh <= kAlturaGoleiro) {
                parar_bola(*this);
                if (!som_bola) play_sound(world, Som::bola);
                som_bola = true;
                if (!gol && primeiro_chute) encerrar(world, DesfechoCena::miss);
            } else if (hh < kAlturaEspalmar && !colidiu) {
                chutar_bola(*this, voo, dado.whole(0, 10), 4, 6, curvaChute);
                if (!som_bola) play_sound(world, Som::bola);
                som_bola = true;
                k->pularCima = true;
                if (!gol && primeiro_chute) encerrar(world, DesfechoCena::miss);
            }
        } else if (hh <= kAlturaGoleiro) {
            if (!som_bola) play_sound(world, Som::bola);
            som_bola = true;
            chutar_bola(*this, voo, dado.whole(0, 10), 5, 7, curvaChute);
            alguemChutou = true;
        }
    }

    // 14. Flight and drawing order.
    passo_de_voo(*this, voo, curvaChute);
    depth = gol ? profundidade_gol - 1 : -static_cast<int>(pos.y);

    // 15. Kick input while the nearest own player holds the ball.
    if (JogadorPartida* dono = jogador(world); dono && dono->dominado) {
        chute = dono->chute;
        entrada_de_chute(world);
        servir_chute(world);
    } else {
        abandonar_mira(world);  // the kicker lost the ball under the drag
    }

    // 16. A fresh landing point.
    if (alguemChutou) {
        prever_pouso(*this, voo, curvaChute);
        alguemChutou = false;
    }

    // A ball that rests where nobody can play it would hold the scene for ever.
    const bool mira_possivel = mira_aberta(world);
    if (primeiro_chute && em_repouso(*this, voo) && !mira_possivel && !chutar && !world.exists<Seletor>())
        quadros_parada += 1;
    else
        quadros_parada = 0;
    if (quadros_parada >= kQuadrosSemJogada && !gol) encerrar(world, DesfechoCena::miss);
}

void Bola::on_left_room(World& world) {
    parar_bola(*this);
    if (!gol && primeiro_chute) encerrar(world, DesfechoCena::miss);
}

void Bola::draw(const World& world, DrawList& out) const {
    if (world.names_ahead()) antecipar_seletor(out);
    const double h = voo.height;
    if (mira_aberta(world) && !chutar && !world.exists<Seletor>() && !world.exists<Banner>()) {
        const double pulso = 0.55 + 0.35 * std::sin(idade * 0.12);
        out.picture(pictures::dica_toque(), 0, pos, {1, 1}, 0, pulso);
    }
    out.picture(pictures::sombra_bola(), 0, pos + Vec2{0, 1}, {1 - h / 900, 1 - h / 900});
    const int f = static_cast<int>(std::floor(voo.bola_angle)) % kBallSpinFrames;
    out.picture(pictures::bola(), f, pos + Vec2{0, -h}, {0.7 + h / 600, 0.7 + h / 600});
}

}  // namespace hfc

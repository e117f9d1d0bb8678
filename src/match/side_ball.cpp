// The side-view ball's frame: the rules the shot scene and the corner share, in their order.
#include "match/side_ball.h"

#include <cmath>
#include <utility>

#include "match/banner.h"
#include "art/scenes/scene_art.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"

namespace hfc {

namespace {}  // namespace

// regras_ is kept as a reference, so the table must outlive the ball. linha is dereferenced at
// once and must not be null; a null linha_contra leaves gol_contra empty, and the own-goal tests
// are then skipped.
BolaLateral::BolaLateral(const RegrasLaterais& regras) : gol_lateral(*regras.linha), regras_(regras) {
    if (regras.linha_contra) gol_contra.emplace(*regras.linha_contra);
}

void BolaLateral::encerrar(World& world, DesfechoCena r) { encerrar_cena(world, r, regras_.banner); }

// A scored goal rules out a miss for good. Before the first kick the scene's table decides.
bool BolaLateral::pode_errar() const { return !gol && (primeiro_chute || !regras_.erra_so_apos_chute); }

void BolaLateral::errou(World& world) {
    if (pode_errar()) encerrar(world, DesfechoCena::miss);
}

// The goal and out tests use the circle taken at the frame's start, and the flight step comes
// after them, so a position reached in this frame is judged in the next one.
void BolaLateral::on_update(World& world) {
    idade += 1;
    const Shape circulo = shape();
    const double h = voo.height;

    // 1. The nearest opponent, who may charge, and the nearest own player.
    AdversarioMarcador* a = world.nearest<AdversarioMarcador>(pos);
    // Nearest is measured from where the player stands now, but the lost-at-rest rule then
    // measures from his casa. With a range of 120, a ball resting 150 from his casa is lost even
    // if he is standing beside it.
    JogadorDeCampo* j = world.nearest<JogadorDeCampo>(pos);
    proximo_a = a ? a->handle() : Handle{};
    proximo_j = j ? j->handle() : Handle{};
    if (a && !a->bote) a->bote = true;

    // 2. Lost at rest, beyond the nearest own player's reach.
    if (em_repouso(*this, voo) && j && distance(pos, j->casa) > j->range) errou(world);

    // 3. The scene's touches.
    if (!toques(world, h)) return;

    const bool miss_existe = [&] {
        for (const Banner* b : world.all<Banner>())
            if (b->desfecho == DesfechoCena::miss) return true;
        return false;
    }();
    // Read again because the scene's touches may have changed the flight; h still holds the height
    // from the frame's start.
    const double hh = voo.height;

    // 4. The nets, 5. the mouths.
    redes(world, circulo, hh, miss_existe);
    // Applies only to the goal the ball is played at; the club's own mouth is passed false, so a
    // ball over it always counts as out.
    const bool sobre_fechado = regras_.miss_fecha_o_gol && (miss_existe || !pode_errar());
    boca(world, gol_lateral.toca(PecaGol::boca, circulo), DesfechoCena::goal, hh, sobre_fechado);
    if (gol_contra) boca(world, gol_contra->toca_boca(circulo), DesfechoCena::goal_contra, hh, false);

    // 6. The bar, 7. the posts.
    GolLateral& g = gol_lateral;
    // Both bounds are strict so that the height bands do not overlap. With the default 62 and 72,
    // a ball at 62 can score, one at 65 meets the bar and one at 72 is over.
    if (g.travessao_armado && hh > regras_.gol && hh < regras_.sobre && g.toca(PecaGol::travessao, circulo))
        trave(world, PecaGol::travessao, g.travessao_armado);
    if (g.postes_armados && hh <= regras_.gol && g.toca(PecaGol::postes, circulo))
        trave(world, PecaGol::postes, g.postes_armados);

    // 8. Out, 9. the keepers.
    saida(world, circulo);
    goleiros(world, hh);

    // 10. Flight, the kick input, drawing order and a fresh landing point.
    passo_de_voo(*this, voo, curvaChute);
    jogada(world);
    depth = gol ? profundidade_gol - 1 : -static_cast<int>(pos.y);
    // Any kick this frame, by an opponent or by the scene's input, only raises the flag. The
    // landing point is worked out once here, after the flight step, from the final values.
    if (alguemChutou) {
        prever_pouso(*this, voo, curvaChute);
        alguemChutou = false;
    }

    // 11. A ball that rests where nobody can play it would hold the scene for ever.
    if (primeiro_chute && em_repouso(*this, voo) && !mira_aberta(world) && !chutar && !world.exists<Seletor>())
        quadros_parada += 1;
    else
        quadros_parada = 0;
    // The count starts again from 0 as soon as one of the conditions fails, so the 240 frames must
    // be consecutive.
    if (quadros_parada >= kQuadrosSemJogada) errou(world);
}

BolaLateral::Corte BolaLateral::corte_do_oponente(World& world, AdversarioMarcador* a, double h) {
    // dominado makes this a single touch: while it is set, the same opponent cannot play the ball
    // again. It is set before the rest test, so standing on a ball at rest uses up the touch too.
    if (!a || a->dominado || !alcanca(h) || !overlaps(shape(), a->shape())) return Corte::nada;
    a->dominado = true;
    play_sound(world, Som::bola);
    if (speed <= 0 && !regras_.corta_parada) return Corte::parada;
    if (h > regras_.cabeca)
        a->cabeceando = true;
    else
        a->chutando = true;
    Random& dado = world.random();
    const RegrasLaterais& r = regras_;
    // One draw a statement: the order of a call's arguments is the compiler's to choose.
    const int rumo = dado.whole(r.rumo_do_corte.de, r.rumo_do_corte.ate);
    const int velocidade = dado.whole(r.velocidade_do_corte.de, r.velocidade_do_corte.ate);
    const int impulso = dado.whole(r.impulso_do_corte.de, r.impulso_do_corte.ate);
    chutar_bola(*this, voo, rumo, velocidade, impulso, curvaChute);
    alguemChutou = true;
    return Corte::limpou;
}

// The rear net stops only a ball already scored. The nets are tested before the mouths, so a ball
// that scores in this frame meets the rear net from the next frame on. som_rede limits the sound
// and the shaking to one time, while the stop itself repeats.
void BolaLateral::redes(World& world, const Shape& circulo, double h, bool miss_existe) {
    if (gol_lateral.toca(PecaGol::fundo, circulo) && !(regras_.miss_fecha_o_gol && miss_existe) && h <= regras_.gol &&
        gol) {
        parar_bola(*this);
        colidiu = true;
        if (!som_rede) play_sound(world, Som::bola_rede);
        if (!som_rede)
            if (GolDesenho* d = gol_mais_perto(world, pos)) d->balancar();
        som_rede = true;
    }
    for (const auto& [peca, lado] :
         {std::pair{PecaGol::lado_baixo, regras_.lado_baixo}, std::pair{PecaGol::lado_cima, regras_.lado_cima}}) {
        if (!gol_lateral.toca(peca, circulo) || h > regras_.gol) continue;
        if ((lado.so_com_gol && !gol) || (lado.so_antes_de_sair && saiu)) continue;
        parar_bola(*this);
        colidiu = true;
        if (regras_.som_nos_lados) tocar_trave(world);
    }
}

void BolaLateral::boca(World& world, bool toca, DesfechoCena de, double h, bool sobre_fechado) {
    if (!toca) return;
    // Between the two heights the mouth does nothing and leaves the ball to the bar. The gol test
    // keeps a ball lying in the mouth from scoring again each frame.
    if (h <= regras_.gol && !gol && !(regras_.gol_so_antes_de_sair && saiu)) {
        gol = true;
        colidiu = true;
        marcar_gol(world, de);
        encerrar(world, de);
    } else if (h >= regras_.sobre && !sobre_fechado) {
        saiu = true;
        errou(world);
    }
}

// armado refers to the goal's own flag for this part. Clearing it stops the ball from bouncing
// again while it still overlaps the post or bar.
void BolaLateral::trave(World& world, PecaGol p, bool& armado) {
    gol_lateral.rebater(*this, p);
    colidiu = true;
    if (regras_.desarma) armado = false;
    tocar_trave(world);
}

void BolaLateral::tocar_trave(World& world) {
    // One flag covers the bar, the posts and the side nets, so a ball that strikes several of them
    // sounds once.
    if (!som_trave) play_sound(world, Som::trave);
    som_trave = true;
}

void BolaLateral::saida(World& world, const Shape& circulo) {
    const Vec2 sala = world.geometry().size;
    // The area beyond the goal line also covers the inside of the goal. The mouth must therefore
    // be tested first: it sets gol, and a scored ball is not out.
    const bool fora = pos.y < regras_.topo || pos.y > regras_.base ||
                      overlaps(circulo, gol_lateral.alem_da_linha(sala)) ||
                      (gol_contra && overlaps(circulo, gol_contra->alem_da_linha(sala)));
    if (fora && (regras_.sai_apos_colisao || !colidiu) && !saiu && !gol) {
        errou(world);
        saiu = true;
    }
}

// Stops the ball at the room's edge; after a goal the miss has no effect.
void BolaLateral::on_left_room(World& world) {
    parar_bola(*this);
    errou(world);
}

void BolaLateral::draw(const World& world, DrawList& out) const {
    if (world.names_ahead()) antecipar_seletor(out);
    const double h = voo.height;
    if (mira_aberta(world) && !chutar && !world.exists<Seletor>() && !world.exists<Banner>()) {
        // The hint's strength swings between 0.20 and 0.90, about once every 52 frames.
        const double pulso = 0.55 + 0.35 * std::sin(idade * 0.12);
        out.picture(pictures::dica_toque(), 0, pos, {1, 1}, 0, pulso);
    }
    // Height is shown by scale and offset: at h 60 the default ball grows from 0.7 to 0.8 and is
    // drawn 60 px above its shadow, which shrinks by about 0.07.
    const double ks = escala + regras_.sombra - h / 900, kb = escala + h / 600;
    out.picture(pictures::sombra_bola(), 0, pos + Vec2{0, 1}, {ks, ks});
    const int f = static_cast<int>(std::floor(voo.bola_angle)) % kBallSpinFrames;
    out.picture(pictures::bola(), f, pos + Vec2{0, -h}, {kb, kb});
}

}  // namespace hfc

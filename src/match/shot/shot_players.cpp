// The shot scene's figures: own outfielders, opponents and the two keepers.
#include <algorithm>
#include <cmath>

#include "match/banner.h"
#include "match/shot/shot_scene.h"
#include "art/scenes/scene_art.h"

namespace hfc {

namespace {

constexpr int kSoltarJogador = kFrameRate / 2;  // he lets the ball go half a second after his kick
constexpr int kSoltarOponente = kFrameRate / 10;
constexpr double kAnimCorrida = 0.5;
constexpr double kYMinimo = 137, kYMaximo = 635;

// Figures shrink toward the top of the screen: y 137 gives about 0.86, and from y 227.5 down the
// cap makes it 1.
double escala_do_y(double y) { return 0.65 + std::min(y / 650, 0.35); }

}  // namespace

// ---- own outfielder ----

JogadorPartida::JogadorPartida(int slot_, int homem_) : JogadorDeCampo(slot_, homem_) { movimentar = true; }

// The rules run before the pictures because they set the flags that figura() reads, and they clamp
// y before scale and depth are taken from it.
void JogadorPartida::on_update(World& world) {
    Bola* bola = world.first<Bola>();
    if (!bola) return;
    area_de_escolha = bola->chutar3;
    regras(world, *bola);
    figura();
    escala_figura = escala_do_y(pos.y);
    profundidade_por_y();
}

void JogadorPartida::regras(World& world, Bola& bola) {
    const Vec2 b = bola.pos;
    virar_para(*this, b);
    pos.y = std::clamp(pos.y, kYMinimo, kYMaximo);
    // From the first kick on only the own player nearest the ball may move, and none once a banner
    // stands. Before that, `movimentar` keeps the value it was given elsewhere.
    if (bola.primeiro_chute) movimentar = bola.proximo_j == handle() && !banner_de_fim(world);

    if (voltar_ou_planejar(b, bola.swipecorrer).chegou) chegou_swipe = true;
    if (comecar && movimentar) jogar_no_alcance(b, bola.voo.pouso(), bola.primeiro_chute);
    // The flag is used up at once, so the timer starts once per kick; left set, it would restart
    // every frame and he would never let go of the ball. A reception cancels the timer.
    if (chutou) {
        set_timer(kTimerSoltar, kSoltarJogador);
        chutou = false;
    }
    // Selection for the repositioning, before play.
    escolher_ao_toque(world, bola, world.exists<BotaoPlayPartida>());
}

// Running comes before receiving, and receiving before kicking. A flag that is passed over stays
// set, so its pictures play once the higher one ends.
void JogadorPartida::figura() {
    if (correr) {
        if (!tocando(Anim::running)) tocar(Anim::running, kAnimCorrida);
    } else if (anim_dominada) {
        if (anim != Anim::receiving) tocar(Anim::receiving, kAnimCorrida, 0, false);
        if (animar()) anim_dominada = false;
        // Returns here because animar() has already run; falling through would advance the picture
        // twice in one frame.
        return;
    } else if (chutando) {
        if (anim != Anim::kicking) tocar(Anim::kicking, kAnimCorrida, 0, false);
        if (animar()) chutando = false;
        return;
    } else if (anim != Anim::standing) {
        parado();
    }
    animar();
}

void JogadorPartida::on_timer(World&, int timer) {
    if (timer == kTimerSoltar) dominado = false;
}

void JogadorPartida::draw(const World& world, DrawList& out) const { desenhar_em_campo(world, out, dominado, false); }

void JogadorPartida::desenhar_circulo(const World&, DrawList& out) const {
    // The circle is centred on his home spot, not on where he stands now.
    if (desenhar || (comecar && movimentar)) desenhar_alcance(out, casa, range);
}

void JogadorPartida::desenhar_rotulos(const World& world, DrawList& out) const {
    if (!desenhar) return;
    if (!dominado)
        desenhar_nome(world, out, pos, nome);
    else
        desenhar_painel(world, out, nome, chute, habilidade);
}

// ---- opponent ----

void Adversario::on_update(World& world) {
    Bola* bola = world.first<Bola>();
    if (!bola) return;
    const Vec2 b = bola->pos;
    // A goal or miss ends his play, and he freezes while the player chooses height and curve.
    if (banner_de_fim(world) || world.exists<Seletor>()) {
        ficar_virado(*this, b);
        correr = false;
    } else {
        perseguir(b, bola->proximo_a == handle());
        // Read only while he is free to play, so a release that falls during a freeze waits and
        // starts its timer afterwards.
        if (chutou) {
            set_timer(kTimerSoltar, kSoltarOponente);
            chutou = false;
        }
    }
    // He shows no running pictures until the first aim press clears `iniciar`. The kick is cut six
    // frames before its frame count: 20 pictures would end on reaching 14.
    figura_de_campo(*this, chutando, cabeceando, correr && !iniciar, {0.5, frame_count(Anim::kicking) - 6}, {0.5});
    escala_figura = escala_do_y(pos.y);
    profundidade_por_y();
}

void Adversario::on_timer(World&, int timer) {
    if (timer == kTimerSoltar) dominado = false;
}

// ---- keepers ----

GoleiroPartida::GoleiroPartida(bool adversario_, double velocidade_)
    : GoleiroLateral(adversario_ ? Shirt::opponent_keeper : Shirt::own_keeper, 0, adversario_ ? 180 : 0, velocidade_),
      adversario(adversario_) {}

void GoleiroPartida::on_update(World& world) {
    Bola* bola = world.first<Bola>();
    if (!bola) return;
    const Vec2 b = bola->pos;
    const bool fim = banner_de_fim(world);
    if (!fim && adversario && !pularCima) {
        // Within 170 px he steps at the ball; farther off he drifts at half a pixel a frame to one
        // of three guard spots, picked by the ball's y. A jump under way stops both.
        if (gap(shape(), bola->shape()) <= 170) {
            passo_para(*this, b, 1);
        } else {
            const Vec2 guarda = b.y > 412 ? Vec2{1585, 359} : b.y < 267 ? Vec2{1566, 319} : Vec2{1575, 345};
            passo_para(*this, guarda, 0.5);
        }
    } else if (!fim && !adversario) {
        if (gap(shape(), bola->shape()) <= 80) {
            passo_para(*this, b, velocidade);
        } else if (gap(shape(), Shape{{Circle{b, 0}}}) > 100) {
            // The first test measures to the ball's shape, this one to its centre point. When
            // neither holds he keeps his place, so there is a band between charging and going back
            // on guard.
            const Vec2 guarda = b.y > 410 ? Vec2{251, 355} : b.y < 268 ? Vec2{274, 314} : casa;
            passo_para(*this, guarda, 0.5);
        }
    }
    // After a banner both keepers walk home, and the pictures below still advance, so a jump
    // already begun can finish.
    if (fim) passo_para(*this, casa, 0.5);
    animar_guarda();
    profundidade_por_y();
}

}  // namespace hfc

// The figure's animation, shape and drawing.
#include "match/scene_figure.h"

#include <cmath>

#include "art/scenes/scene_art.h"

namespace hfc {

Figurante::Figurante(Shirt camisa_, int homem_) : camisa(camisa_), homem(homem_) {
    picture = &pictures::figura(camisa, anim);
    direction = 270;
}

// Starts over from `desde` even if this animation is already playing, so callers test `anim` or
// tocando() first; calling it every frame would hold the figure on its opening frame.
void Figurante::tocar(Anim a, double vel, double desde, bool repete_, int corte_) {
    anim = a;
    quadro = desde;
    vel_anim = vel;
    repete = repete_;
    corte = corte_;
    picture = &pictures::figura(camisa, anim);
}

void Figurante::parado(Anim a, int q) {
    anim = a;
    quadro = q;
    vel_anim = 0;
    repete = true;
    corte = -1;
    picture = &pictures::figura(camisa, anim);
}

// A still figure has a speed of 0 and returns at once, which also means the end of a one-shot is
// reported only once.
bool Figurante::animar() {
    if (vel_anim == 0) return false;
    const int n = frame_count(anim);
    quadro += vel_anim;
    if (repete) {
        // The remainder keeps the fraction, so the loop stays even: in a 10-frame loop, 9.8 plus
        // 0.5 goes on at 0.3.
        quadro = std::fmod(quadro, n);
        return false;
    }
    const double fim = corte >= 0 ? corte : n;
    if (quadro >= fim) {
        // Without a cut the end equals the frame count, one past the last picture, so it is held
        // to n - 1. With a cut at 8 of 12 frames he stays on 8.
        quadro = std::min(fim, static_cast<double>(n - 1));
        vel_anim = 0;
        return true;
    }
    return false;
}

int Figurante::setor() const { return setor_fixo >= 0 ? setor_fixo : facing_sector(direction); }

int Figurante::quadro_mostrado() const {
    const int n = frame_count(anim);
    const int q = static_cast<int>(std::floor(quadro));
    // The second remainder brings a negative frame back into range: -1 of 10 frames gives 9.
    return ((q % n) + n) % n;
}

Shape Figurante::forma_propria() const {
    const Shape& s = pictures::forma_figura(anim, quadro_mostrado(), setor());
    return placed(s, Placement{pos, {espelho ? -escala_figura : escala_figura, escala_figura}, 0});
}

void Figurante::desenhar_figura(DrawList& out, double opacidade) const {
    const int f = pictures::quadro_figura(anim, homem, setor(), quadro_mostrado());
    out.picture(pictures::figura(camisa, anim), f, pos, {espelho ? -escala_figura : escala_figura, escala_figura}, 0,
                opacidade);
}

void Figurante::desenhar_sombra(DrawList& out, double angulo, double opacidade, Vec2 desvio) const {
    const int f = pictures::quadro_figura(anim, homem, setor(), quadro_mostrado());
    out.picture(pictures::figura(camisa, anim), f, pos + desvio,
                {espelho ? -escala_figura : escala_figura, escala_figura}, angulo, opacidade, kBlack);
}

double velocidadeAnimacaoCorrer(double velocidade) {
    if (velocidade <= 0.75) return 0.3;
    if (velocidade <= 0.85) return 0.4;
    return 0.5;
}

void figura_de_campo(Figurante& f, bool& chutando, bool& cabeceando, bool correndo, RitmoLance chute,
                     RitmoLance cabeca) {
    // If both flags are set the kick plays first and clears only its own flag, so the header
    // follows from the next frame.
    if (chutando || cabeceando) {
        const Anim a = chutando ? Anim::kicking : Anim::heading;
        const RitmoLance r = chutando ? chute : cabeca;
        // A speed of 0 counts as not playing, so a new kick starts again even if the kicking
        // picture is still up.
        if (f.anim != a || f.vel_anim == 0) f.tocar(a, r.velocidade, 3, false, r.corte);
        if (f.animar()) {
            (chutando ? chutando : cabeceando) = false;
            f.parado();
        }
    } else if (correndo) {
        if (f.anim != Anim::running) f.tocar(Anim::running, velocidadeAnimacaoCorrer(f.speed));
        // Set anew each frame so that the pace follows a change of ground speed without restarting
        // the loop.
        f.vel_anim = velocidadeAnimacaoCorrer(f.speed);
        f.animar();
    } else if (f.anim != Anim::standing) {
        f.parado();
    }
}

void correr_para(Instance& i, Vec2 alvo, double velocidade) {
    const double d = distance(i.pos, alvo);
    if (d <= 0) {
        i.speed = 0;
        return;
    }
    i.direction = direction_to(i.pos, alvo);
    // With 3 px left and a speed of 5 he moves at 3, landing on the point instead of swinging back
    // and forth over it.
    i.speed = std::min(velocidade, d);
}

void ficar_virado(Instance& i, Vec2 alvo) {
    i.speed = 0;
    if (distance(i.pos, alvo) > 0) i.direction = direction_to(i.pos, alvo);
}

void virar_para(Instance& i, Vec2 alvo) {
    if (distance(i.pos, alvo) > 0) i.direction = direction_to(i.pos, alvo);
}

void passo_para(Instance& i, Vec2 alvo, double passo) {
    const double d = distance(i.pos, alvo);
    if (d <= 0) return;
    const double k = std::min(passo, d);
    // The share k / d scales the whole offset: a step of 1 at distance 4 covers a quarter of it.
    // The return above keeps d from being zero here.
    i.pos = i.pos + (alvo - i.pos) * (k / d);
}

}  // namespace hfc

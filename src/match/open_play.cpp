// The marking opponent's chase, the first aim press and release, and the end of play.
#include "match/open_play.h"

#include "match/banner.h"
#include "art/scenes/scene_art.h"

namespace hfc {

namespace {

constexpr double kPerto = 3;  // px: arrived home
constexpr double kSombraAngulo = 315;
constexpr double kSombraAlpha = 0.2;

}  // namespace

JogadorDeCampo::JogadorDeCampo(int slot_, int homem_) : JogadorMovel(Shirt::own, homem_), slot(slot_) {}

Shape JogadorDeCampo::shape() const {
    if (area_de_escolha) return placed(picking_shape(), Placement{pos});
    return placed(pictures::forma_figura(Anim::standing, 0, 6), Placement{pos, {escala_figura, escala_figura}, 0});
}

AdversarioMarcador::AdversarioMarcador(int homem_, double velocidade_)
    : Figurante(Shirt::opponent, homem_), velocidade(velocidade_) {}

void AdversarioMarcador::perseguir(Vec2 b, bool mais_proximo) {
    if (dominado) {
        ficar_virado(*this, b);
        correr = false;
    }
    if (voltarInicio && distance(pos, casa) <= kPerto) {
        ficar_virado(*this, b);
        voltarInicio = false;
        correr = false;
    }
    if (!mais_proximo && correr) {
        voltarInicio = true;
        bote = false;
    }
    if (voltarInicio) {
        correr_para(*this, casa, velocidade);
        correr = true;
    }
    if (bote && !iniciar) {
        correr_para(*this, b, velocidade);
        correr = true;
    }
}

void AdversarioMarcador::draw(const World&, DrawList& out) const {
    desenhar_sombra(out, kSombraAngulo, kSombraAlpha);
    desenhar_figura(out);
}

void comecar_jogada(World& world) {
    if (FasePreJogo* p = world.first<FasePreJogo>()) p->play = true;
    for (AdversarioMarcador* a : world.all<AdversarioMarcador>()) a->iniciar = false;
    for (JogadorMovel* j : world.all<JogadorMovel>()) j->desenhar = true;
}

void soltar_jogada(World& world) {
    for (JogadorMovel* j : world.all<JogadorMovel>()) j->desenhar = false;
}

bool banner_de_fim(const World& world) {
    for (const Banner* b : world.all<Banner>())
        if (b->desfecho != DesfechoCena::goal_contra) return true;
    return false;
}

}  // namespace hfc

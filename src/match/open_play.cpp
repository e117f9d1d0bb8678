// The own outfielder's shared rules and drawing, the marking opponent's chase, the side view's keeper, the first aim
// press and release, and the end of play.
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

// While area_de_escolha is set, the picking shape replaces the figure's outline, and escala_figura
// is not applied to it.
Shape JogadorDeCampo::shape() const {
    if (area_de_escolha) return placed(picking_shape(), Placement{pos});
    return placed(pictures::forma_figura(Anim::standing, 0, 6), Placement{pos, {escala_figura, escala_figura}, 0});
}

// The way home comes first and the planned run second, so a plan overrides the return. In the
// result, correu says he ran toward his target in this call and chegou that he reached it; both
// can be true at once.
JogadorDeCampo::Plano JogadorDeCampo::voltar_ou_planejar(Vec2 b, bool swipecorrer) {
    Plano p;
    if (!movimentar) {
        if (distance(pos, casa) > kPerto) {
            correr_para(*this, casa, velocidade);
            correr = true;
        } else {
            ficar_virado(*this, b);
            correr = false;
        }
    }
    if (swipe && swipecorrer) {
        correr_para(*this, swipe_alvo, velocidade);
        correr = true;
        p.correu = true;
    }
    // Arrival does not wait for swipecorrer: a target planted within 3 px of him counts as reached
    // at once.
    if (swipe && distance(pos, swipe_alvo) <= kPerto) {
        ficar_virado(*this, b);
        correr = false;
        swipe = false;
        // The target becomes his new home; otherwise the first step of the next call would send
        // him back to the old one.
        casa = swipe_alvo;
        p.chegou = true;
    }
    return p;
}

// Sets the handle that Posicionamento follows. If two players' shapes overlap under the touch, the
// last one asked is the one selected.
void JogadorDeCampo::escolher_ao_toque(World& world, BolaDeChute& bola, bool pode) {
    if (pode && world.touch(0).pressed && bola.chutar3 && contains(shape(), world.touch_pos(0))) {
        desenhar = true;
        bola.idd = handle();
    }
}

void JogadorDeCampo::desenhar_em_campo(const World& world, DrawList& out, bool anel, bool sombra_por_cima) const {
    if (world.names_ahead()) {
        antecipar_alcance(out, range);
        antecipar_nome_e_painel(world, out, nome, chute, habilidade);
    }
    if (anel) out.picture(pictures::anel_posse(), 0, pos, {escala_figura, escala_figura});
    // The shadow is drawn once, either before the figure and so beneath it, or after it and so
    // over it.
    if (!sombra_por_cima) desenhar_sombra(out, kSombraAngulo, kSombraAlpha);
    desenhar_figura(out);
    if (sombra_por_cima) desenhar_sombra(out, kSombraAngulo, kSombraAlpha);
}

GoleiroLateral::GoleiroLateral(Shirt camisa_, int homem_, double direcao, double velocidade_)
    : Figurante(camisa_, homem_), velocidade(velocidade_) {
    direction = direcao;
    parado(Anim::keeper_guard, 0);
}

// Before the jump the guard loop is stepped by hand with vel_anim at 0: 0.1 a call, so about 70
// calls make a round of 7 frames. After pularCima, the first call with animar_proximo set starts
// the clip and returns false; later calls return what animar reports.
bool GoleiroLateral::animar_guarda() {
    if (!pularCima) {
        anim = Anim::keeper_guard;
        vel_anim = 0;
        quadro += 0.1;
        if (quadro >= 7) quadro -= 7;
        return false;
    }
    if (animar_proximo) {
        tocar(Anim::keeper_guard, 0.6, 8, false);
        animar_proximo = false;
        return false;
    }
    return animar();
}

void GoleiroLateral::draw(const World&, DrawList& out) const {
    desenhar_sombra(out, kSombraAngulo, kSombraAlpha);
    desenhar_figura(out);
}

AdversarioMarcador::AdversarioMarcador(int homem_, double velocidade_)
    : Figurante(Shirt::opponent, homem_), velocidade(velocidade_) {}

// The chase comes last, so it overrides the way home when both apply. It also waits until
// comecar_jogada has cleared iniciar.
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
    // Losing the place of nearest sends home only a man who is running. Arrival has just cleared
    // correr, so one who is back home is not sent again.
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

// Frees the marking opponents to chase, and does without the pre-match phase if the scene has
// none.
void comecar_jogada(World& world) {
    if (FasePreJogo* p = world.first<FasePreJogo>()) p->play = true;
    for (AdversarioMarcador* a : world.all<AdversarioMarcador>()) a->iniciar = false;
    for (JogadorMovel* j : world.all<JogadorMovel>()) j->desenhar = true;
}

void soltar_jogada(World& world) {
    for (JogadorMovel* j : world.all<JogadorMovel>()) j->desenhar = false;
}

// A goal_contra banner alone does not end play, but any other banner beside it does.
bool banner_de_fim(const World& world) {
    for (const Banner* b : world.all<Banner>())
        if (b->desfecho != DesfechoCena::goal_contra) return true;
    return false;
}

}  // namespace hfc

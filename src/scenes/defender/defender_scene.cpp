// The defending run's set-up, defender, attackers, ball, keeper and outcomes.
#include "scenes/defender/defender_scene.h"

#include <algorithm>
#include <cmath>

#include "gamestate/context.h"
#include "ui/number_text.h"
#include "art/scenes/scene_art.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"

namespace hfc {

namespace {

// Timer numbers belong to the instance that sets them: 0 and 1 serve the attackers here and again
// the ball below. The second attacker's shot is therefore armed and cancelled on the ball.
constexpr int kTimerRumo = 0;     // an attacker's heading change
constexpr int kTimerDesarme = 1;  // the first attacker's: the miss a second after the tackle
constexpr int kTimerToque = 0;    // the ball's touch rhythm
constexpr int kTimerChute2 = 1;   // the second attacker's shot
constexpr int kSegundo = kFrameRate;
constexpr double kQuadroFimCarrinho = 15;
constexpr double kQuadroDesarme = 5;  // the slide wins the ball only past this frame
constexpr double kAlcanceDesarme = 30;
constexpr double kVelocidadeDesarme = 10;
constexpr double kRecepcao = 25;
// The two bands overlap between 300 and 320. There the first attacker can still arm a random
// heading, but his update turns him to the keeper in each frame his gap is under 320, so that
// heading does not last.
constexpr double kLongeDoGoleiro = 300;
constexpr double kPertoDoGoleiro = 320;
constexpr double kParar2 = 100;
constexpr double kVelocidadePasse = 0.5;
constexpr double kXMinimo = 90, kXMaximo = 900;
constexpr double kPassoLateral = 1.5;  // the keeper's side step, px per frame
constexpr double kPassoSaida = 0.4;    // and his step out at the ball
constexpr double kXGoleiroMin = 435, kXGoleiroMax = 540;
constexpr double kSaida = 200;

// The attackers' run speed, px per frame, in divisions 1 to 4.
constexpr VelocidadePorDivisao kVelocidadeAtacante{{{1.4, 1.7}, {1.2, 1.4}, {1.0, 1.2}, {0.7, 1.0}}};

// On each axis the 0.0 takes over when the boxes overlap. Boxes spanning x 0 to 10 and 13 to 20 at
// the same height give dx 3, dy 0 and a gap of 3; overlapping boxes give 0.
double distancia_caixas(const Box& a, const Box& b) {
    const double dx = std::max({a.min.x - b.max.x, 0.0, b.min.x - a.max.x});
    const double dy = std::max({a.min.y - b.max.y, 0.0, b.min.y - a.max.y});
    return std::hypot(dx, dy);
}

double gap(const Instance& a, const Instance& b) { return distancia_caixas(bounds(a.shape()), bounds(b.shape())); }

}  // namespace

Vec2 alvo_do_chute(Vec2 bola) { return bola.x >= 500 ? Vec2{419, 125} : Vec2{561, 125}; }

// ---- defender ----

Zagueiro::Zagueiro() : Figurante(Shirt::own, 2) { parado(Anim::standing, 0); }

bool Zagueiro::desarma() const { return carrinho && anim == Anim::sliding && quadro > kQuadroDesarme; }

// Once a slide is asked for, steering is skipped, but speed and heading keep their values while
// the stick is held, so he slides on along his run. Letting go stops him even in mid-slide.
void Zagueiro::on_update(World& world) {
    const ObjJoyVir* joy = world.first<ObjJoyVir>();
    BotaoCarrinho* botao = world.first<BotaoCarrinho>();
    if (!joy || !botao) return;
    const bool pedido = botao->dando_carrinho;
    if (joy->dirigindo() && !carrinho && !pedido) {
        direction = joy->dire;
        speed = velocidade;
        correr = true;
    }
    if (pedido && !carrinho) {
        carrinho = true;
        tocar(Anim::sliding, 0.4, 0, false);
    }
    if (botao->disparos != disparos_) {
        // Each tackle starts the slide again from its first frame.
        disparos_ = botao->disparos;
        if (carrinho) tocar(Anim::sliding, 0.4, 0, false);
    }
    if (!joy->dirigindo()) {
        speed = 0;
        direction = joy->dire;
        correr = false;
    }
    if (carrinho) {
        animar();
        // Both flags have to fall together: with dando_carrinho still up, the next update would
        // take it for a new request and slide again.
        if (quadro >= kQuadroFimCarrinho) {
            carrinho = false;
            botao->dando_carrinho = false;
            parado(Anim::standing, 0);
        }
    }
    if (!carrinho) {
        if (speed > 0) {
            if (!tocando(Anim::running)) tocar(Anim::running, velocidadeAnimacaoCorrer(velocidade));
            animar();
        } else {
            parado(Anim::standing, 0);
        }
    }
    profundidade_por_y();
}

void Zagueiro::draw(const World& world, DrawList& out) const {
    desenhar_sombra(out, 25, 0.2);
    desenhar_figura(out);
    desenhar_painel(world, out, nome, "Def: " + number_to_text(defesa * 4), habilidade);  // "Def: " in every language
}

// ---- what both attackers share ----

AtacanteRival::AtacanteRival(int homem_) : Figurante(Shirt::opponent, homem_) {}

void AtacanteRival::chutar_animacao() {
    chutando = true;
    tocar(Anim::kicking, 0.5, 3, false);
}

void AtacanteRival::on_timer(World& world, int timer) {
    if (timer != kTimerRumo) return;
    Random& dado = world.random();
    // Near the sides the heading stays within 20 degrees of 90, elsewhere within 70, which keeps a
    // run along the edge from soon crossing it. x 199 takes the narrow range, 200 the wide one.
    direction = pos.x < 200 || pos.x > 770 ? dado.whole(70, 110) : dado.whole(20, 160);
    speed = velocidade;
    mudar_dir = true;
}

// mudar_dir is a latch: it falls when the timer is armed and rises when the timer fires. Without
// it every far frame would set the timer back to a full second and the heading would never change.
void AtacanteRival::rumo_de_longe(double g) {
    if (!mudar_dir || g <= kLongeDoGoleiro) return;
    set_timer(kTimerRumo, kSegundo);
    mudar_dir = false;
}

void AtacanteRival::voltar_ao_campo(double rumo) {
    if (pos.x >= kXMinimo && pos.x <= kXMaximo) return;
    direction = rumo;
    speed = velocidade;
}

// Both attackers call this last because it overrides the speed their steering chose while a kick
// plays. The test for a vel_anim of 0 also ends a kick whose pictures have stopped, so chutando
// does not stay set.
void AtacanteRival::animar_atacante() {
    if (chutando) {
        speed = 0;
        if (animar() || vel_anim == 0) {
            chutando = false;
            tocar(Anim::running, velocidadeAnimacaoCorrer(speed));
        }
    } else {
        if (!tocando(Anim::running)) tocar(Anim::running, velocidadeAnimacaoCorrer(speed));
        vel_anim = velocidadeAnimacaoCorrer(speed);
        animar();
    }
    profundidade_por_y();
}

void AtacanteRival::draw(const World&, DrawList& out) const {
    desenhar_sombra(out, 25, 0.2);
    desenhar_figura(out);
}

// ---- first attacker ----

AtacanteAdversario::AtacanteAdversario() : AtacanteRival(0) {}

// The draws settle the run before it starts. The pass needs aparecer 1 and acao 2, one run in
// four; otherwise he shoots himself. The second attacker reads aparecer in his own on_create, so
// this one has to be created first.
void AtacanteAdversario::on_create(World& world) {
    Random& dado = world.random();
    acao = dado.whole(1, 2);
    aparecer = dado.whole(1, 2);
}

void AtacanteAdversario::on_timer(World& world, int timer) {
    AtacanteRival::on_timer(world, timer);
    if (timer == kTimerDesarme) encerrar_cena(world, DesfechoCena::miss, kBannerAtacante);
}

// The slide must be in its winning frames with the ball open, the defender less than 30 px from
// the ball, and the attacker's current outline, moved to the ball's position, must touch the
// defender. The contact is thus judged around the ball, not where the attacker stands.
void AtacanteAdversario::desarme(World& world) {
    Zagueiro* z = world.first<Zagueiro>();
    BolaZagueiro* bola = world.first<BolaZagueiro>();
    if (!z || !bola || !z->desarma() || !bola->aberta(world)) return;
    if (distance(bola->pos, z->pos) >= kAlcanceDesarme) return;
    const Shape contorno = placed(pictures::forma_figura(anim, quadro_mostrado(), setor()), Placement{bola->pos});
    if (!overlaps(contorno, z->shape())) return;
    chutar_bola(*bola, bola->voo, z->direction, kVelocidadeDesarme, world.random().real(2, 4), 0);
    bola->chutou = true;
    bola->carregada = false;
    bola->set_timer(kTimerChute2, -1);  // a tackle cancels the second attacker's shot
    if (AtacanteAdversario2* a2 = world.first<AtacanteAdversario2>()) a2->bola_dominada = false;
    play_sound(world, Som::bola);
    // desarmou shuts off the ball's dribble, shot, pass and carry, and parar_tudo keeps this
    // method from being called again, so a run has one tackle and its timer is armed once.
    desarmou = true;
    speed = 0;
    parar_tudo = true;
    set_timer(kTimerDesarme, kSegundo);
}

void AtacanteAdversario::on_update(World& world) {
    const GoleiroZagueiro* goleiro = world.first<GoleiroZagueiro>();
    if (!parar_tudo) desarme(world);
    if (!parar_tudo && goleiro) {
        dire = direction_to(pos, goleiro->pos);
        const double g = gap(*this, *goleiro);
        rumo_de_longe(g);
        if (g < kPertoDoGoleiro) {
            direction = dire;
            speed = velocidade;
        }
        const AtacanteAdversario2* a2 = world.first<AtacanteAdversario2>();
        if (aparecer == 1 && acao == 2 && a2) {
            // The threshold is drawn anew in each frame, so the moment varies: at a gap of 300 he
            // does not pass, under 280 he is sure to. The shot below works the same way between
            // 220 and 180.
            if (g < world.random().whole(280, 300) && !tocou_jogador) {
                speed = kVelocidadePasse;
                tocou_jogador = true;
            }
        } else if (g < world.random().whole(180, 220) && !chutar) {
            speed = 0;
            chutar = true;
            chutar_animacao();
            parar = true;
        }
        voltar_ao_campo(dire);
    }
    animar_atacante();
}

// ---- second attacker ----

AtacanteAdversario2::AtacanteAdversario2() : AtacanteRival(3) {}

void AtacanteAdversario2::on_create(World& world) {
    const AtacanteAdversario* a1 = world.first<AtacanteAdversario>();
    aparece = !a1 || a1->aparecer == 1;
    visible = aparece;
}

void AtacanteAdversario2::on_update(World& world) {
    if (!aparece) {
        speed = 0;
        return;
    }
    const GoleiroZagueiro* goleiro = world.first<GoleiroZagueiro>();
    const BolaZagueiro* bola = world.first<BolaZagueiro>();
    if (!goleiro) return;
    // ata2_chutou closes this branch after his shot; otherwise the ball, still within 25 px of
    // him, would count as his again in the next frame.
    if (bola && !bola->ata2_chutou && distance(bola->pos, pos) < kRecepcao) {
        if (!bola_dominada) speed = velocidade;
        bola_dominada = true;
        parar_tudo = true;
        direction = direction_to(pos, goleiro->pos);
    }
    if (!parar_tudo) {
        const double g = gap(*this, *goleiro);
        rumo_de_longe(g);
        if (g <= kLongeDoGoleiro) {
            direction = direction_to(pos, goleiro->pos);
            speed = velocidade;
        }
        if (g < kParar2) speed = 0;
        voltar_ao_campo(direction_to(pos, goleiro->pos));
    }
    animar_atacante();
}

// ---- ball ----

BolaZagueiro::BolaZagueiro() : BolaDeGol(0.8) {
    gol_de = DesfechoCena::goal_contra;
    banner_na_vista = {500, 281};
}

void BolaZagueiro::on_create(World& world) {
    curvaChute = 0;
    choice = world.random().whole(1, 2);
}

void BolaZagueiro::aos_pes(const Figurante& f) {
    // The ball is placed, not moved: with the attacker at (500, 400), choice 1, distanciaX 5 and
    // distancia 15 it lies at (495, 385). Height and flight angles are cleared so that it stays on
    // the ground at his feet.
    pos = {choice == 1 ? f.pos.x - distanciaX : f.pos.x + distanciaX, f.pos.y - distancia};
    voo.bola_angle += 0.3;
    voo.height = voo.angle = voo.start_angle = voo.altura_anterior = 0;
}

void BolaZagueiro::ritmo(World& world) {
    if (!tocar_bola) return;
    set_timer(kTimerToque, std::max(1, static_cast<int>(world.random().real(0.2, 0.5) * kFrameRate)));
    tocar_bola = false;
}

void BolaZagueiro::on_timer(World& world, int timer) {
    BolaDeGol::on_timer(world, timer);
    Random& dado = world.random();
    if (timer == kTimerToque) {
        distancia = dado.whole(10, 25);
        distanciaX = dado.whole(0, 10);
        choice = dado.whole(1, 2);
        tocar_bola = true;
    }
    if (timer == kTimerChute2) {
        AtacanteAdversario* a1 = world.first<AtacanteAdversario>();
        AtacanteAdversario2* a2 = world.first<AtacanteAdversario2>();
        if (!a2 || (a1 && a1->desarmou) || segurou) return;
        ata2_chutou = true;
        carregada = false;
        a2->bola_dominada = false;
        a2->chutar_animacao();
        const Vec2 alvo = alvo_do_chute(pos);
        chutar_bola(*this, voo, direction_to(a2->pos, alvo), a2->chute, dado.real(2, 4), 0);
        chutou = true;
        play_sound(world, Som::bola);
    }
}

void BolaZagueiro::on_left_room(World& world) {
    saiuRoom = true;
    encerrar_cena(world, DesfechoCena::miss, banner_na_vista);
}

// The steps run in the order of the attack: dribble, one kick by the first attacker, perhaps a
// carry by the second, then flight and the goal's rules. parar_chute records that first kick: it
// blocks another shot or pass and opens the closing test, so a ball still being dribbled cannot
// end the scene.
void BolaZagueiro::on_update(World& world) {
    AtacanteAdversario* a1 = world.first<AtacanteAdversario>();
    AtacanteAdversario2* a2 = world.first<AtacanteAdversario2>();
    if (!a1) return;
    Random& dado = world.random();
    // The dribble.
    if (!a1->chutar && !a1->desarmou && !jogador_2) {
        ritmo(world);
        aos_pes(*a1);
    }
    // The first attacker's shot.
    if (a1->chutar && !parar_chute && !a1->desarmou) {
        const Vec2 alvo = alvo_do_chute(pos);
        chutar_bola(*this, voo, direction_to(a1->pos, alvo), a1->chute, dado.real(2, 4), 0);
        chutou = true;
        play_sound(world, Som::bola);
        parar_chute = true;
    }
    // The pass.
    if (a1->tocou_jogador && !parar_chute && !a1->desarmou && a2) {
        a1->chutar_animacao();
        // The pass is aimed at where he stands now, so he is stopped and his own steering is shut
        // off until the ball comes within 25 px.
        a2->speed = 0;
        a2->parar_tudo = true;
        jogador_2 = true;
        chutar_bola(*this, voo, direction_to(a1->pos, a2->pos), a1->chute, dado.real(2, 4), 0);
        chutou = true;
        play_sound(world, Som::bola);
        parar_chute = true;
    }
    // The carry: a ball at his feet is held, not at rest; one in the keeper's hands is no longer at his feet.
    carregada = !a1->desarmou && jogador_2 && a2 && a2->bola_dominada && !ata2_chutou && !segurou;
    if (carregada) {
        ritmo(world);
        aos_pes(*a2);
        speed = 0;
        // Armed once: set again in every carried frame, the timer would never run down to the
        // shot, which is due 1.7 to 2.2 seconds after he takes the ball.
        if (!armou_chute_) {
            armou_chute_ = true;
            set_timer(kTimerChute2, std::max(1, static_cast<int>(dado.real(1.7, 2.2) * kFrameRate)));
        }
    }
    if (chutou && !carregada) voar();
    // The goal's rules hold for the carried ball too: carried into the keeper he holds it, over the line it scores.
    if (regras_do_gol(world, world.first<GoleiroZagueiro>()) == Defesa::pegou && carregada) {
        // Dropping carregada here lets the test below count the caught ball as no longer carried
        // in this same frame, and the cancelled timer calls off the shot he had prepared.
        carregada = false;
        if (a2) a2->bola_dominada = false;
        set_timer(kTimerChute2, -1);
    }
    // A failed attack ends when the ball lies still: after a shot, a pass gone astray, a catch or a rebound.
    if (parar_chute && !gol && !carregada && speed == 0) encerrar_cena(world, DesfechoCena::miss, banner_na_vista);
    profundidade();
}

// ---- keeper ----

GoleiroZagueiro::GoleiroZagueiro() : GoleiroDeLinha(Shirt::own_keeper, 1) {
    setor_fixo = 6;
    parado(Anim::keeper_ready, 1);
}

// He works in two stages: a side step that follows the ball along his line, then, once the gap
// between their boxes is under 200, a slow walk at it. Nothing in this class clears andar, so he
// does not return to the side step.
void GoleiroZagueiro::on_update(World& world) {
    animar();
    profundidade_por_y();
    const BolaZagueiro* bola = world.first<BolaZagueiro>();
    if (!bola || anim == Anim::keeper_hold) {
        if (anim == Anim::keeper_hold) speed = 0;
        return;
    }
    if (!andar) {
        const double dx = bola->pos.x - pos.x;
        // The clamp caps the step without overshooting: a ball 40 px to his right moves him 1.5,
        // one 0.6 px away moves him 0.6 and he stays level with it.
        pos.x += std::clamp(dx, -kPassoLateral, kPassoLateral);
        if (!tocando(Anim::keeper_ready)) tocar(Anim::keeper_ready, 0.3);
        if (pos.x <= kXGoleiroMin || pos.x >= kXGoleiroMax) {
            pos.x = std::clamp(pos.x, kXGoleiroMin, kXGoleiroMax);
            parado(Anim::keeper_ready, 1);
        }
    }
    if (distancia_caixas(bounds(shape()), bounds(bola->shape())) < kSaida) {
        direction = direction_to(pos, bola->pos);
        speed = kPassoSaida;
        if (!andar || vel_anim != 0.4) tocar(Anim::keeper_ready, 0.4);
        andar = true;
    }
}

void GoleiroZagueiro::draw(const World&, DrawList& out) const {
    desenhar_sombra(out, 25, 0.3, {0, -6});
    desenhar_figura(out);
}

// ---- set-up ----

void build_defesa_zagueiro(World& world) {
    world.release_textures();
    Random& dado = world.random();
    const Career& c = career(world);
    montar_boca(world, pictures::campo_falta(), pictures::arquibancada_falta());
    auto& goleiro = world.create<GoleiroZagueiro>(boca::kGoleiro);
    goleiro.profundidade_por_y();
    auto& zagueiro = world.create<Zagueiro>({0, 0});
    auto& a1 = world.create<AtacanteAdversario>({500, kYAtacantes});
    auto& a2 = world.create<AtacanteAdversario2>({500, kYAtacantes + 6});
    // The ball stays at x 500 while the first attacker is moved below; its first dribbling update
    // puts it at his feet.
    world.create<BolaZagueiro>({500, kYAtacantes - 15});
    world.create<ObjJoyVir>(kJoystickZagueiro, kJoystickZagueiro);
    world.create<BotaoCarrinho>({850, 420});

    zagueiro.pos = {inteiro(dado, 163, 805), inteiro(dado, 260, 431)};
    const AtributosJogador& d = c.habilidades.Def[static_cast<std::size_t>(dado.whole(0, 2))];
    zagueiro.copiar(d);
    zagueiro.velocidade = d.Vel + 0.5;
    zagueiro.direction = 90;

    const Vec2 inicio1 = a1.pos, inicio2 = a2.pos;
    a1.pos.x = inteiro(dado, 242, 800);
    // The two are kept apart: with the first at 517 the second stands at 450 at most, 67 px away;
    // with the first at 516 he stands at 600 at least, 84 px away.
    a2.pos.x = a1.pos.x >= 517 ? inteiro(dado, 200, 450) : inteiro(dado, 600, 800);
    a1.velocidade = velocidade_por_divisao(dado, c.valores.divisao, kVelocidadeAtacante);
    a2.velocidade = velocidade_por_divisao(dado, c.valores.divisao, kVelocidadeAtacante);
    // They set off along the heading from their placed spot to the keeper, not recomputed for the new spots.
    a1.direction = direction_to(inicio1, goleiro.pos);
    a1.speed = a1.velocidade;
    a1.tocar(Anim::running, velocidadeAnimacaoCorrer(a1.velocidade));
    if (a2.aparece) {
        a2.direction = direction_to(inicio2, goleiro.pos);
        a2.speed = a2.velocidade;
        a2.tocar(Anim::running, velocidadeAnimacaoCorrer(a2.velocidade));
    } else {
        a2.pos.y = kYAtacantes + 200;  // out of sight below the view
    }
}

}  // namespace hfc

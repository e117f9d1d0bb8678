// The bot of the free-kick room's three modes, the shoot-out and the two joystick scenes: it aims as a player would,
// presses at random, or stands still.
#include "soak/bots/front_bot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "soak/bots/actions.h"
#include "scenes/attacker/attacker_scene.h"
#include "scenes/defender/defender_scene.h"
#include "scenes/free_kick/free_kick_scene.h"
#include "scenes/shootout/shootout_scene.h"
#include "match/banner.h"

namespace hfc::soak {

namespace {

using test::Driver;

struct Chute {
    double rumo = 90, forca = 0, altura = 30;
    bool ok = false;
};

// The kick's flight, frame by frame, until `cada` says stop: `cada(bola, voo)` sees the ball after the frame's
// flight step and before its move, as the scene's rules do.
template <typename Fn>
void simular(Vec2 de, const Chute& c, Fn&& cada) {
    Instance bola;
    bola.pos = de;
    Voo voo;
    voo.grav = kGravidadeFalta;
    chutar_bola(bola, voo, c.rumo, c.forca / 2, c.altura / 26, 0);
    for (int i = 0; i < 600 && bola.speed > 0; ++i) {
        passo_de_voo(bola, voo, 0);
        if (!cada(bola, voo)) return;
        bola.pos = bola.pos + bola.velocity();
    }
}

Shape circulo(Vec2 c) { return Shape{{Circle{c, kRaioContatoBola}}}; }

// Does the ball's ground circle at `c` touch the box?
bool toca(Vec2 c, const Box& b) {
    const double dx = std::max({b.min.x - c.x, 0.0, c.x - b.max.x});
    const double dy = std::max({b.min.y - c.y, 0.0, c.y - b.max.y});
    return dx * dx + dy * dy < kRaioContatoBola * kRaioContatoBola;
}

// A wall player as the ball may meet him: standing and at every frame of his jump, and the box round them all.
struct Parede {
    Box caixa;
    std::vector<Shape> quadros;
};

std::vector<Parede> formas_da_parede(const World& w) {
    std::vector<Parede> out;
    for (const Barreira* b : w.all<Barreira>()) {
        Barreira copia = *b;
        Parede p{{{1e9, 1e9}, {-1e9, -1e9}}, {}};
        for (int q = 0; q < frame_count(Anim::wall); ++q) {
            copia.parado(Anim::wall, q);
            p.quadros.push_back(copia.shape());
            const Box c = bounds(p.quadros.back());
            p.caixa = {{std::min(p.caixa.min.x, c.min.x), std::min(p.caixa.min.y, c.min.y)},
                       {std::max(p.caixa.max.x, c.max.x), std::max(p.caixa.max.y, c.max.y)}};
        }
        out.push_back(std::move(p));
    }
    return out;
}

constexpr double kPertoDoGoleiro = 320;  // a keeper watches a ball within 200 of his box, and dives for it later

// A rehearsal of a shot at the goal: the flight as the scene flies it, a wall that is always up where the ball
// passes, and a copy of the keeper fed the same ball frame by frame. True when the ball would cross the goal line
// low enough, past the wall, the keeper and the posts.
bool ensaiar(const GoleiroFrente& goleiro, const std::vector<Parede>& parede, Vec2 de, const Chute& c) {
    GoleiroFrente g = goleiro;
    bool viu_goleiro = false, marcou = false;
    simular(de, c, [&](const Instance& bola, const Voo& voo) {
        const Vec2 p = bola.pos;
        for (const Box& poste : {boca::kPosteEsquerdo, boca::kPosteDireito})
            if (voo.altura_anterior < kAlturaGol && toca(p, poste)) return false;
        if (toca(p, boca::kLinhaGol)) {
            marcou = voo.altura_anterior <= kAlturaGol;
            return false;
        }
        const Vec2 desenhada{p.x, p.y - voo.altura_anterior};
        if (!viu_goleiro && toca(p, boca::kLinhaGoleiro)) {
            viu_goleiro = true;
            if (testar_goleiro(g, desenhada) != Defesa::nada) return false;
        }
        for (const Parede& homem : parede) {
            if (!toca(p, homem.caixa) || !toca(desenhada, homem.caixa)) continue;
            for (const Shape& f : homem.quadros)
                if (overlaps(circulo(p), f) && overlaps(circulo(desenhada), f)) return false;
        }
        BolaVista v;
        v.pos = bola.pos;
        v.caixa = {p - Vec2{kRaioContatoBola, kRaioContatoBola}, p + Vec2{kRaioContatoBola, kRaioContatoBola}};
        v.velocidade = bola.speed;
        v.rumo = bola.direction;
        v.voo = voo;
        v.verificou_goleiro = viu_goleiro;
        // Farther off he does not watch yet and stands as he was.
        if (distance(bola.pos, g.pos) < kPertoDoGoleiro) {
            g.vigiar(&v);
            g.pos = g.pos + g.velocity();
        }
        return true;
    });
    return marcou;
}

// The keeper who faces the player's kick.
const GoleiroFrente* goleiro_adversario(const World& w) {
    for (const GoleiroFrente* g : w.all<GoleiroFrente>())
        if (g->camisa == Shirt::opponent_keeper) return g;
    return nullptr;
}

// A shot at the goal as a player who knows the keeper would take it: of the kicks on a grid of aim points, powers and
// heights, one that scores in rehearsal and whose neighbours on the grid score too, so that a hand a little off
// still scores. With none, a hard low shot at the corner away from the keeper.
Chute mirar_gol(const World& w, Vec2 bola, double chute, Random& dado) {
    const GoleiroFrente* goleiro = goleiro_adversario(w);
    const std::vector<Parede> parede = formas_da_parede(w);
    constexpr int kXs = 27, kForcas = 4, kAlturas = 21;
    auto x_de = [](int i) { return 398.0 + 7.4 * i; };
    auto forca_de = [&](int k) { return chute * (1.0 - 0.15 * k); };
    auto altura_de = [](int j) { return 30.0 + 5 * j; };
    std::vector<char> marca(kXs * kForcas * kAlturas, 0);
    auto em = [&](int i, int k, int j) -> char& { return marca[(k * kAlturas + j) * kXs + i]; };
    for (int k = 0; k < kForcas; ++k)
        for (int j = 0; j < kAlturas; ++j)
            for (int i = 0; i < kXs; ++i) {
                const Chute c{direction_to(bola, {x_de(i), boca::kLinha}), forca_de(k), altura_de(j), true};
                em(i, k, j) = goleiro && ensaiar(*goleiro, parede, bola, c);
            }
    Chute melhor;
    int melhor_nota = 0;
    for (int k = 0; k < kForcas; ++k)
        for (int j = 0; j < kAlturas; ++j)
            for (int i = 0; i < kXs; ++i) {
                if (!em(i, k, j)) continue;
                int nota = 1;
                for (int di = -1; di <= 1; ++di)
                    for (int dj = -1; dj <= 1; ++dj) {
                        const int ii = i + di, jj = j + dj;
                        if ((di || dj) && ii >= 0 && ii < kXs && jj >= 0 && jj < kAlturas && em(ii, k, jj)) nota += 1;
                    }
                if (nota > melhor_nota || (nota == melhor_nota && dado.whole(0, 3) == 0)) {
                    melhor_nota = nota;
                    melhor = {direction_to(bola, {x_de(i), boca::kLinha}), forca_de(k), altura_de(j), true};
                }
            }
    if (!melhor.ok) {
        const double gx = goleiro ? goleiro->pos.x : boca::kGoleiro.x;
        melhor = {direction_to(bola, {gx > boca::kGoleiro.x ? 404.0 : 584.0, boca::kLinha}), chute, 40, false};
    }
    // A hand is never exact.
    melhor.rumo += dado.real(-1.5, 1.5);
    melhor.altura += dado.real(-3, 3);
    return melhor;
}

// A cross that a forward meets low before any defender: of the forwards, the one nearest the middle of the goal
// whom a cross on the grid of heights reaches, with the height in the middle of those that reach him.
Chute cruzar(const World& w, Vec2 bola, double chute, Random& dado) {
    const auto defensores = w.all<AdversarioFalta>();
    auto atacantes = w.all<AtacanteFalta>();
    std::sort(atacantes.begin(), atacantes.end(), [](const AtacanteFalta* a, const AtacanteFalta* b) {
        return distance(a->pos, {494, 160}) < distance(b->pos, {494, 160});
    });
    constexpr double kAlturaToque = 52;  // a ball higher than this passes over a player
    for (const AtacanteFalta* alvo : atacantes) {
        const double d = distance(bola, alvo->pos);
        std::vector<Chute> bons;
        for (double altura = 30; altura <= 130; altura += 2) {
            const double t = altura / 26 / kGravidadeFalta;
            const Chute c{direction_to(bola, alvo->pos), std::min(chute, d / t), altura, true};
            bool chegou = false;
            simular(bola, c, [&](const Instance& b, const Voo& voo) {
                if (voo.altura_anterior >= kAlturaToque) return true;
                const Shape s = circulo(b.pos);
                const AtacanteFalta* perto = nullptr;
                for (const AtacanteFalta* a : atacantes)
                    if (!perto || distance(a->pos, b.pos) < distance(perto->pos, b.pos)) perto = a;
                if (perto && overlaps(perto->forma_de_toque(), s)) {
                    chegou = true;
                    return false;
                }
                for (const AdversarioFalta* def : defensores)
                    if (overlaps(def->forma_de_toque(), s)) return false;
                return b.speed > 0.1;
            });
            if (chegou) bons.push_back(c);
        }
        if (!bons.empty()) {
            Chute c = bons[bons.size() / 2];
            c.rumo += dado.real(-1, 1);
            return c;
        }
    }
    // Nobody can be reached cleanly: as high and far as the kick goes, at the forward nearest the goal.
    Chute c;
    if (!atacantes.empty()) c = {direction_to(bola, atacantes.front()->pos), chute, 130, false};
    return c;
}

// The drag and the picker press of a kick in the free-kick room or the shoot-out.
void gesto(FilaDeAcoes& fila, Vec2 bola, const Chute& c, double chute, double arrasto) {
    const double len = chute > 0 ? std::min(arrasto * 1.02, arrasto * c.forca / chute) : 0;
    fila.chutar(bola, bola + along(c.rumo + 180, len), {500, 250 - std::clamp((c.altura - 30) * 1.33, 0.0, 125.0)});
}

}  // namespace

class BotDeFrente::Impl {
  public:
    Impl(Jeito jeito, std::uint64_t semente) : jeito_(jeito), dado_(semente) {}

    void passo(Driver& d) {
        if (fila_.vazia()) planejar(d);
        fila_.passo(d);
    }
    void nova_cena(Driver& d) {
        fila_.limpar();
        segurando_ = false;
        carregando_ = 0;
        d.release(0);
        d.release(1);
    }

  private:
    void esperar(int n) { fila_.esperar(n); }

    void planejar(Driver& d) {
        const World& w = d.game().world();
        if (jeito_ == Jeito::still) return;
        if (jeito_ == Jeito::random) return ao_acaso(w);
        const Room sala = d.room();
        if (sala == Room::falta) falta(w);
        if (sala == Room::disputa_penalti) disputa(w);
        if (sala == Room::defesa_zagueiro) defesa(d, w);
        if (sala == Room::atacante) ataque(d, w);
    }

    void ao_acaso(const World& w) {
        esperar(dado_.whole(2, 25));
        const Vec2 vista = w.geometry().view_size;
        Vec2 at{dado_.real(0, vista.x), dado_.real(0, vista.y)};
        const int toque = dado_.whole(0, 3) == 0 ? 1 : 0;
        if (const BolaDeChute* b = w.first<BolaDeChute>(); b && dado_.whole(0, 1) == 0)
            at = b->pos - w.view_pos() + Vec2{dado_.real(-60, 60), dado_.real(-60, 60)};
        if (w.exists<Seletor>() && dado_.whole(0, 1) == 0)
            at = Vec2{500, 250} + Vec2{dado_.real(-130, 130), dado_.real(-130, 130)};
        if (const ObjJoyVir* j = w.first<ObjJoyVir>(); j && toque == 0 && dado_.whole(0, 1) == 0)
            at = j->na_vista + Vec2{dado_.real(-90, 90), dado_.real(-90, 90)};
        const Vec2 para = at + Vec2{dado_.real(-150, 150), dado_.real(-150, 150)};
        fila_.arrastar(at, para, dado_.whole(1, 40), toque);
    }

    void falta(const World& w) {
        const BolaFalta* bola = w.first<BolaFalta>();
        if (!bola || bola->chutou) return;
        if (w.exists<Seletor>()) return escolher();
        if (!bola->mira_aberta(w)) return;
        esperar(dado_.whole(10, 30));
        const Chute c = bola->modo == ModoFalta::jogada ? cruzar(w, bola->pos, bola->chute, dado_)
                                                        : mirar_gol(w, bola->pos, bola->chute, dado_);
        gesto(fila_, bola->pos - w.view_pos(), c, bola->chute, bola->mira.arrasto);
        esperar(4);
    }

    void disputa(const World& w) {
        const BolaPenalti* bola = w.first<BolaPenalti>();
        const CtrlPenaltis* ctrl = w.first<CtrlPenaltis>();
        if (!bola || !ctrl || w.exists<Banner>()) return;
        if (w.exists<Seletor>()) return escolher();
        if (vez_do_adversario(w)) {
            // One mark for each of the opponent's kicks, at random.
            if (bola->chutou || marcou_) return;
            marcou_ = true;
            esperar(dado_.whole(10, 60));
            const double x = dado_.choose({-110.0, 0.0, 110.0});
            fila_.apertar(kAreaDisputa + Vec2{x, dado_.real(-30, 30)});
            fila_.soltar();
            return;
        }
        marcou_ = false;
        if (bola->chutou || !bola->mira_aberta(w) || ctrl->cobranca > 10) return;
        esperar(dado_.whole(10, 30));
        gesto(fila_, bola->pos - w.view_pos(), mirar_gol(w, bola->pos, bola->chute, dado_), bola->chute,
              bola->mira.arrasto);
        esperar(4);
    }

    // A picker left waiting is pressed a little above its centre.
    void escolher() {
        fila_.apertar({500, 220});
        fila_.soltar();
    }

    // Holds the joystick toward `rumo`.
    void dirigir(Driver& d, Vec2 centro, double rumo) {
        const Vec2 at = centro + along(rumo, 60);
        if (!segurando_) {
            fila_.apertar(at);
            segurando_ = true;
        } else {
            fila_.mover(at);
        }
        (void)d;
    }

    void defesa(Driver& d, const World& w) {
        const Zagueiro* z = w.first<Zagueiro>();
        const BolaZagueiro* bola = w.first<BolaZagueiro>();
        if (!z || !bola) return;
        // Meets the ball where it is going: the carrier's run, or the flight of a shot or a pass.
        const Vec2 v = bola->chutou ? bola->velocity() : Vec2{};
        Vec2 vel = v;
        for (const Figurante* f :
             std::initializer_list<const Figurante*>{w.first<AtacanteAdversario>(), w.first<AtacanteAdversario2>()})
            if (f && distance(f->pos, bola->pos) < 30 && !bola->chutou) vel = f->velocity();
        const double fecha = z->velocidade + length(vel);
        const double t = std::min(60.0, distance(z->pos, bola->pos) / std::max(0.5, fecha));
        const Vec2 alvo = bola->pos + vel * t;
        if (!z->carrinho)
            dirigir(d, kJoystickZagueiro, direction_to(z->pos, alvo));
        else
            fila_.esperar();
        if (!z->carrinho && distance(z->pos, bola->pos) < 10 + 12 * fecha) {
            fila_.apertar({700, 300}, 1);
            fila_.soltar(1);
        }
    }

    void ataque(Driver& d, const World& w) {
        const Atacante* a = w.first<Atacante>();
        const BotaoChute* botao = w.first<BotaoChute>();
        if (!a || !botao || a->chutar) return;
        const GoleiroFrente* g = w.first<GoleiroFrente>();
        const double gx = g ? g->pos.x : 494;
        const Vec2 canto{gx > 494 ? 408.0 : 580.0, 118};
        if (carregando_ > 0) {
            dirigir(d, kJoystickAtacante, direction_to(a->pos, canto));
            if (--carregando_ == 0) fila_.soltar(1);
            return;
        }
        // Runs at the goal round the defenders, and shoots once near enough or about to be tackled.
        const Vec2 alvo{494, 250};
        double rumo = direction_to(a->pos, alvo);
        double perigo = 1e9;
        for (const AdversarioAtaque* def : w.all<AdversarioAtaque>()) {
            if (def->parar) continue;
            const double dist = distance(def->pos, a->pos);
            perigo = std::min(perigo, dist);
            if (dist > 140 || def->pos.y > a->pos.y + 10) continue;
            const double lado = def->pos.x > a->pos.x ? 1 : -1;
            rumo = direction_to(a->pos, alvo) + lado * 70;
        }
        dirigir(d, kJoystickAtacante, rumo);
        if (a->pos.y < 400 + dado_.real(-30, 30) || (perigo < 55 && a->pos.y < 520)) {
            fila_.apertar({700, 400}, 1);
            carregando_ = static_cast<int>(30 / 1.4) + 2;
        }
    }

    Jeito jeito_;
    Random dado_;
    FilaDeAcoes fila_;
    bool segurando_ = false;
    bool marcou_ = false;
    int carregando_ = 0;
};

BotDeFrente::BotDeFrente(Jeito jeito, std::uint64_t semente) : impl_(std::make_unique<Impl>(jeito, semente)) {}
BotDeFrente::~BotDeFrente() = default;
void BotDeFrente::passo(Driver& d) { impl_->passo(d); }
void BotDeFrente::nova_cena(Driver& d) { impl_->nova_cena(d); }

}  // namespace hfc::soak

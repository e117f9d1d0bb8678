// The bot of the open-play shot, the corner, the header and the keeper save: it aims as a player would, or presses
// at random.
#include "soak/bots/aim_bot.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "soak/bots/actions.h"
#include "scenes/corner/corner_scene.h"
#include "scenes/header/header_scene.h"
#include "scenes/keeper_save/keeper_save_scene.h"
#include "scenes/scene_fixture.h"
#include "match/shot/shot_scene.h"
#include "art/scenes/scene_art.h"

namespace hfc::soak {

namespace {

using test::Driver;

// ---- what the bots can work out from the scene ----

// The shot's flight frame by frame, as the scene will fly it without touches.
template <typename Fn>
void simular_voo(Vec2 de, double rumo, double v, double s, double grav, int quadros, Fn&& cada) {
    Instance bola;
    bola.pos = de;
    Voo voo;
    voo.grav = grav;
    chutar_bola(bola, voo, rumo, v, s, 0);
    for (int i = 0; i < quadros; ++i) {
        const Passo p = passo_de_voo(bola, voo, 0);
        bola.pos = bola.pos + bola.velocity();
        if (!cada(bola.pos, voo.height, p.pousou, bola.speed)) return;
    }
}

// Does a figure standing at `f` (drawn at `k`) cover the ball's ground point?
bool cobre(Vec2 f, Vec2 p, double k, double margem) {
    return std::abs(p.x - f.x) < 10 * k + margem && p.y > f.y - 54 * k - margem && p.y < f.y + margem;
}

struct Plano {
    double rumo = 0, forca = 0, altura = 20;
    double folga = -1e9;
};

// Someone who can stop the ball: where he stands, how high he reaches, how fast he closes in on it.
struct Obstaculo {
    Vec2 pos;
    double alcance_altura = 50;
    double passo = 0;
    double k = 1;
};

// The best of a few heights and powers that sends the ball to `alvo` past the obstacles; `chegou` tells when it has
// arrived. A kick at the goal (ate_a_linha) tries several powers, a pass the one that lands on the team-mate.
Plano planejar(Vec2 bola, Vec2 alvo, double chute, const std::vector<Obstaculo>& obst, double grav, bool ate_a_linha,
               const std::function<int(Vec2, double)>& chegou) {
    Plano melhor;
    const double rumo = direction_to(bola, alvo);
    const double d = distance(bola, alvo);
    for (double altura = 20; altura <= 120; altura += 5) {
        const double s = altura / 26;
        const double t = s / grav;
        std::vector<double> vs;
        if (ate_a_linha) {
            for (double f = 1.0; f >= 0.5; f -= 0.1) vs.push_back(chute / 2 * f);
        } else {
            vs.push_back(d / (2 * t));
        }
        for (double v : vs) {
            if (2 * v > chute + 1e-9 || v <= 0) continue;
            double folga = 1e9;
            bool ok = false;
            std::vector<Vec2> onde;
            onde.reserve(obst.size());
            for (const Obstaculo& o : obst) onde.push_back(o.pos);
            simular_voo(bola, rumo, v, s, grav, 500, [&](Vec2 p, double h, bool, double) {
                for (std::size_t i = 0; i < obst.size(); ++i) {
                    if (distance(obst[i].pos, bola) < 14) continue;
                    const double dist = distance(onde[i], p);
                    if (obst[i].passo > 0 && dist > 0)
                        onde[i] = onde[i] + (p - onde[i]) * std::min(1.0, obst[i].passo / dist);
                    if (h <= obst[i].alcance_altura) {
                        if (cobre(onde[i], p, obst[i].k, 7)) folga = std::min(folga, -1.0);
                        folga = std::min(folga, dist);
                    }
                }
                const int c = chegou(p, h);
                if (c != 0) ok = c > 0;
                return c == 0;
            });
            if (!ok) folga -= 1000;
            if (folga > melhor.folga) melhor = {rumo, 2 * v, altura, folga};
        }
    }
    return melhor;
}

// The press of the picker for a height, on its centre line's middle: no new curve.
Vec2 no_seletor(double altura) { return {500, 250 - (altura - 20) * 1.33}; }

// The gesture of a kick: press at the ball (below it when it lies too near the top of the screen for a press),
// drag away from the heading, release, press the picker.
void gesto_de_chute(FilaDeAcoes& fila, const BolaDeChute& bola, const World& w, const Plano& p) {
    const double chute = bola.chute, arrasto = bola.mira.arrasto;
    const double len = chute > 0 ? std::min(arrasto, arrasto * p.forca / chute) : 0;
    Vec2 inicio = bola.pos;
    if (inicio.y <= bola.mira.y_minimo + 4) inicio.y = bola.mira.y_minimo + 6;
    inicio = inicio - w.view_pos();
    // The picker stands at (500, 250) of the view: height by the distance above its centre line, no curve.
    fila.chutar(inicio, inicio + along(p.rumo + 180, len), no_seletor(p.altura));
}

class Bot {
  public:
    Bot(bool mira, std::uint64_t semente) : mira_(mira), dado_(semente) {}

    void passo(Driver& d) {
        if (fila_.vazia()) planejar_gesto(d);
        fila_.passo(d);
    }
    void nova_cena() {
        fila_.limpar();
        cabeceou_ = false;
        defendeu_ = false;
    }

  private:
    void esperar(int n) { fila_.esperar(n); }
    void toque_ao_acaso(Vec2 at, int segurar) {
        fila_.arrastar(at, at + Vec2{dado_.real(-150, 150), dado_.real(-150, 150)}, segurar);
    }
    Vec2 ao_acaso(Vec2 tamanho) { return {dado_.real(0, tamanho.x), dado_.real(0, tamanho.y)}; }

    void planejar_gesto(Driver& d) {
        const World& w = d.game().world();
        const Vec2 v = w.view_pos();
        const Vec2 vista = w.geometry().view_size;
        const Room sala = d.room();
        if (!mira_) {
            // Presses at random: half of them near the ball, the rest anywhere, held a little while.
            const Instance* bola = nullptr;
            if (const auto* b = w.first<BolaDeChute>()) bola = b;
            if (const auto* b = w.first<BolaProfunda>()) bola = b;
            esperar(dado_.whole(2, 25));
            Vec2 at = ao_acaso(vista);
            if (w.exists<Seletor>() && dado_.whole(0, 1) == 0)
                at = Vec2{500, 250} + Vec2{dado_.real(-130, 130), dado_.real(-130, 130)};
            else if (bola && dado_.whole(0, 1) == 0)
                at = bola->pos - v + Vec2{dado_.real(-60, 60), dado_.real(-60, 60)};
            toque_ao_acaso(at, dado_.whole(1, 20));
            return;
        }
        if (sala == Room::partida)
            planejar_partida(w);
        else if (sala == Room::partida_escanteio)
            planejar_escanteio(w);
        else if (sala == Room::escanteio_cabeca)
            planejar_cabeceio(w);
        else if (sala == Room::defesa_partida)
            planejar_defesa(w);
        if (fila_.vazia()) esperar(1);
    }

    void planejar_partida(const World& w) {
        if (seletor_pendente(w)) return;
        const Bola* bola = w.first<Bola>();
        if (!bola || !bola->mira_aberta(w) || bola->chutar || w.exists<Seletor>()) return;
        const JogadorPartida* j = bola->jogador(w);
        if (!j) return;
        std::vector<Obstaculo> oponentes;
        for (const Adversario* a : w.all<Adversario>())
            oponentes.push_back({a->pos, 50, a->velocidade, a->escala_figura});
        const GoleiroPartida* goleiro = nullptr;
        for (const GoleiroPartida* g : w.all<GoleiroPartida>())
            if (g->adversario) goleiro = g;
        const LinhaDeGol& l = campo::kGolAdversario;
        auto na_linha = [&](Vec2 p, double h) {
            if (p.x < l.x_em(p.y) - 12) return 0;
            if (h > 58 || p.y < l.y_cima + 12 || p.y > l.y_baixo - 12) return -1;
            return p.x < l.x_em(p.y) + 3 ? 0 : 1;
        };
        Plano melhor;
        // A shot at the post farther from the keeper.
        if (distance(bola->pos, {l.x0, l.y0}) < 480) {
            for (double y : {301.0, 364.0, 315.0, 350.0, 332.0}) {
                const Vec2 alvo{l.x_em(y) + 6, y};
                std::vector<Obstaculo> obst = oponentes;
                if (goleiro) obst.push_back({goleiro->pos, 70, 1.0, 1.0});
                Plano p = planejar(bola->pos, alvo, bola->chute, obst, kGravidadeAberta, true, na_linha);
                if (p.folga > melhor.folga) melhor = p;
            }
        }
        // A pass to a team-mate nearer the goal.
        for (const JogadorPartida* o : w.all<JogadorPartida>()) {
            if (o == j || o->pos.x < j->pos.x + 20) continue;
            const double dist = distance(o->pos, bola->pos);
            if (dist > 520) continue;
            auto chegou = [&](Vec2 p, double h) { return distance(p, o->pos) < 14 && h < 30 ? 1 : 0; };
            Plano p = planejar(bola->pos, o->pos, bola->chute, oponentes, kGravidadeAberta, false, chegou);
            p.folga = std::min(p.folga, 60.0) - 20 + (o->pos.x - j->pos.x) / 40;
            if (p.folga > melhor.folga) melhor = p;
        }
        if (melhor.folga < -1e8) melhor = {direction_to(bola->pos, {l.x0, l.y0}), bola->chute * 0.6, 60, 0};
        gesto_de_chute(fila_, *bola, w, melhor);
        esperar(4);
    }

    // A picker left standing (an aim that began by chance) is pressed for a middling height.
    bool seletor_pendente(const World& w) {
        if (!w.exists<Seletor>()) return false;
        fila_.apertar(no_seletor(50));
        fila_.soltar();
        return true;
    }

    void planejar_escanteio(const World& w) {
        if (seletor_pendente(w)) return;
        const BolaEsc* bola = w.first<BolaEsc>();
        if (!bola || bola->sem_go || !bola->mira_aberta(w) || w.exists<Seletor>()) return;
        std::vector<Obstaculo> oponentes;
        for (const AdversarioEsc* a : w.all<AdversarioEsc>())
            oponentes.push_back({a->pos, 50, a->velocidade, a->escala_figura});
        const Shape area = area_cabeceio();
        Plano melhor;
        for (const JogadorEsc* j : w.all<JogadorEsc>()) {
            if (j->slot == 9 || !contains(area, j->pos)) continue;
            auto chegou = [&](Vec2 p, double h) { return distance(p, j->pos) < 12 && h < 20 ? 1 : 0; };
            Plano p = planejar(bola->pos, j->pos, bola->chute, oponentes, kGravidadeAberta, false, chegou);
            if (p.folga > melhor.folga) melhor = p;
        }
        if (melhor.folga < -1e8) {
            // Nobody in the area: cross to its middle.
            auto chegou = [&](Vec2, double h) { return h < 1 ? 1 : 0; };
            melhor = planejar(bola->pos, {780, 300}, bola->chute, oponentes, kGravidadeAberta, false, chegou);
        }
        gesto_de_chute(fila_, *bola, w, melhor);
        esperar(4);
    }

    void planejar_cabeceio(const World& w) {
        const BolaCabeca* bola = w.first<BolaCabeca>();
        const GoleiroEscanteio* goleiro = w.first<GoleiroEscanteio>();
        if (!bola || bola->clique || cabeceou_) return;
        if (bola->pos.x < 330) return;
        double melhor_nota = -1e9;
        Vec2 melhor_ponto;
        for (double rumo = 10; rumo <= 170; rumo += 4) {
            for (double v = 4; v <= kForcaMaximaCabeceio; v += 1) {
                Vec2 p = bola->pos;
                Vec2 vel = along(rumo, v);
                bool ok = true;
                for (int k = 1; k <= 36 && ok; ++k) {
                    const double s = std::max(0.0, length(vel) - 0.5);
                    vel = length(vel) > 0 ? vel * (s / length(vel)) : vel;
                    vel = vel + Vec2{0, 0.12};
                    p = p + vel;
                    const double raio = kRaioCabeceio * (1 - 0.025 * k);
                    if (k >= 30 && k <= 35 && goleiro) {
                        const Shape c{{Circle{p, raio + 8}}};
                        if (overlaps(c, goleiro->forma_propria())) ok = false;
                        const Shape corpo =
                            placed(pictures::forma_figura(Anim::keeper_corner_dive, static_cast<int>(0.35 * k), 6),
                                   Placement{goleiro->pos, {goleiro->espelho ? -3.0 : 3.0, 3.0}, 0});
                        if (overlaps(c, corpo)) ok = false;
                    }
                }
                if (!ok) continue;
                const double m = 30;
                if (p.x < campo::kRedeEsquerda + m || p.x > campo::kRedeDireita - m || p.y < campo::kRedeTopo + m ||
                    p.y > 330)
                    continue;
                const double nota = goleiro ? std::abs(p.x - goleiro->pos.x) : 0;
                if (nota > melhor_nota) {
                    melhor_nota = nota;
                    melhor_ponto = bola->pos + along(rumo + 180, v);
                }
            }
        }
        if (melhor_nota < -1e8) return;
        cabeceou_ = true;
        fila_.apertar(melhor_ponto - w.view_pos() + erro() * 0.5);
        fila_.soltar();
    }

    void planejar_defesa(const World& w) {
        const DestinoBola* alvo = w.first<DestinoBola>();
        if (!alvo || !alvo->visible || defendeu_) return;
        defendeu_ = true;
        esperar(reacao());
        fila_.apertar(alvo->pos - w.view_pos() + erro());
        fila_.soltar();
    }

    // A person sees, then moves: about a fifth of a second, and a press a few units off.
    int reacao() { return dado_.whole(10, 16); }
    Vec2 erro() { return {dado_.real(-6, 6), dado_.real(-6, 6)}; }

    bool mira_;
    Random dado_;
    FilaDeAcoes fila_;
    bool cabeceou_ = false;
    bool defendeu_ = false;
};

}  // namespace

// The bot behind its interface.
struct BotDeMira::Impl {
    Bot bot;
};
BotDeMira::BotDeMira(std::uint64_t semente, bool mira) : impl_(std::make_unique<Impl>(Impl{Bot(mira, semente)})) {}
BotDeMira::~BotDeMira() = default;
void BotDeMira::passo(Driver& d) { impl_->bot.passo(d); }
void BotDeMira::nova_cena() { impl_->bot.nova_cena(); }

}  // namespace hfc::soak

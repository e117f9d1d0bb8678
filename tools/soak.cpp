// heirloom-soak scenes N: plays each action scene N times through pointer input alone, with the cheapest and the best
// squad, by a bot that aims and by one that presses at random, and prints one row for each:
//   scene squad bot plays goal miss goal_contra stuck
// It exits non-zero when a scene does not end, shows two banners, or leaves a score that differs from its banner.
// HFC_SOAK_LINE=k plays only the k-th row.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "art/scene_art.h"
#include "match/banner.h"
#include "match/shot/shot_scene.h"
#include "scenes/corner/corner_scene.h"
#include "scenes/header/header_scene.h"
#include "scenes/keeper_save/keeper_save_scene.h"
#include "scenes/scene_fixture.h"
#include "soak_scenes2.h"

namespace {

using namespace hfc;
using hfc::test::Driver;
using hfc::test::Elenco;

// Plays scenes through a Driver frame by frame and checks each outcome against the match's own
// score. main makes a Linha for every mix of scene, squad and bot; worker threads take rows by
// index, and jogar plays a row on its own Driver with its own Bot. The bot keeps a queue of
// pointer actions and, when it runs dry, reads the World and queues a whole gesture. Aimed kicks
// are chosen by flying the ball ahead in simular_voo and ranking the candidates in planejar by
// clearance. Rows are printed only after every thread has been joined.
constexpr int kLimiteQuadros = 40000;  // a play longer than this (11 minutes) is stuck

enum class Cenario { shot, corner, header, keeper_save };
// Indexed by the integer value of Cenario, so the names must stay in the order of the enum.
constexpr const char* kNomeCenario[] = {"shot", "corner", "header", "keeper_save"};

// One row of the table: what to play, then what came of it. Only the thread that took the row
// writes to it. main fills it by position, so a new or moved field must be matched there.
struct Linha {
    Cenario cenario;
    Elenco elenco;
    bool mira;
    int jogos = 0, goal = 0, miss = 0, goal_contra = 0, stuck = 0;
    std::vector<std::string> erros;
};

// One frame of pointer input.
struct Acao {
    // Waiting is the default, so an empty `{}` pushed on the queue means one idle frame. `at` is
    // read only for a press or a move.
    enum class Tipo { esperar, apertar, mover, soltar } tipo = Tipo::esperar;
    Vec2 at;
};

// ---- what the bots can work out from the scene ----

struct Voo2 {
    Vec2 pos;
    double height = 0;
    bool pousou = false;
};

// The shot's flight frame by frame, as the scene will fly it without touches.
template <typename Fn>
void simular_voo(Vec2 de, double rumo, double v, double s, double grav, int quadros, Fn&& cada) {
    // A scratch ball and flight, so planning never touches the scene. `cada` is called after each
    // step and move, and returns false to end the flight early.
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
    // A box around the feet, with y growing downwards. At scale 1 and margin 7 it reaches 17 to
    // either side, 61 up and 7 down.
    return std::abs(p.x - f.x) < 10 * k + margem && p.y > f.y - 54 * k - margem && p.y < f.y + margem;
}

struct Plano {
    // `forca` is on the scale of the ball's `chute`, which is twice the speed given to
    // simular_voo.
    double rumo = 0, forca = 0, altura = 20;
    // The clearance of the flight; the starting value means that no plan was found, and callers
    // test for it with `< -1e8`.
    double folga = -1e9;
};

// Someone who can stop the ball: where he stands, how high he reaches, how fast he closes in on it.
struct Obstaculo {
    Vec2 pos;
    double alcance_altura = 50;
    // Distance he covers towards the ball in each frame; 0 leaves him standing.
    double passo = 0;
    double k = 1;
};

// The best of a few heights and powers that sends the ball to `alvo` past the obstacles; `chegou` tells when it has
// arrived. A kick at the goal (ate_a_linha) tries several powers, a pass the one that lands on the team-mate.
Plano planejar(Vec2 bola, Vec2 alvo, double chute, const std::vector<Obstaculo>& obst, double grav, bool ate_a_linha,
               const std::function<int(Vec2, double)>& chegou) {
    // Tries each height with each power, flies every pair to its end and keeps the one with the
    // largest clearance. Only a strictly better one replaces it, so on a tie the lower height and,
    // for a shot, the stronger kick stay.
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
            // The ball climbs for t frames and falls for as many, so the pass must cover `d` in
            // 2t. At height 52, s is 2; with a gravity of 0.1, say, t is 20, and a team-mate 200
            // away needs a speed of 5.
            vs.push_back(d / (2 * t));
        }
        for (double v : vs) {
            // Drops passes that need more power than the player has. With a `chute` of 10 the
            // speed may reach 5; the tiny allowance keeps rounding from rejecting a kick at
            // exactly full power.
            if (2 * v > chute + 1e-9 || v <= 0) continue;
            double folga = 1e9;
            bool ok = false;
            std::vector<Vec2> onde;
            // Starts from the real positions again for each candidate, because the flight below
            // moves these copies.
            for (const Obstaculo& o : obst) onde.push_back(o.pos);
            simular_voo(bola, rumo, v, s, grav, 500, [&](Vec2 p, double h, bool, double) {
                for (std::size_t i = 0; i < obst.size(); ++i) {
                    // Skips anyone within 14 of where the ball starts; his closeness in the first
                    // frames would otherwise cap the clearance of every candidate alike.
                    if (distance(obst[i].pos, bola) < 14) continue;
                    const double dist = distance(onde[i], p);
                    // He chases the ball as it flies. With a step of 2 and the ball 8 away he
                    // covers a quarter of the gap; the cap at 1 stops him from overshooting.
                    if (obst[i].passo > 0 && dist > 0)
                        onde[i] = onde[i] + (p - onde[i]) * std::min(1.0, obst[i].passo / dist);
                    // A ball above his reach passes over him and costs no clearance. Within reach
                    // the smallest distance counts, and a covered ball sets it to -1.
                    if (h <= obst[i].alcance_altura) {
                        if (cobre(onde[i], p, obst[i].k, 7)) folga = std::min(folga, -1.0);
                        folga = std::min(folga, dist);
                    }
                }
                // Zero means fly on, a positive value arrived, a negative one failed. A flight
                // that is still at zero when the frames run out counts as not arrived.
                const int c = chegou(p, h);
                if (c != 0) ok = c > 0;
                return c == 0;
            });
            // Marked down rather than dropped: a clearance of 40 becomes -960, which still beats
            // having no plan.
            if (!ok) folga -= 1000;
            if (folga > melhor.folga) melhor = {rumo, 2 * v, altura, folga};
        }
    }
    return melhor;
}

// The press of the picker for a height, on its centre line's middle: no new curve.
Acao no_seletor(double altura) { return {Acao::Tipo::apertar, {500, 250 - (altura - 20) * 1.33}}; }

// The gesture of a kick: press at the ball (below it when it lies too near the top of the screen for a press),
// drag away from the heading, release, press the picker.
void gesto_de_chute(std::deque<Acao>& fila, const BolaDeChute& bola, const World& w, const Plano& p) {
    const double chute = bola.chute, arrasto = bola.mira.arrasto;
    // The drag is proportional to the power: with a `chute` of 20, a wanted 15 and a full drag of
    // 100, the length is 75. The test avoids dividing by zero.
    const double len = chute > 0 ? std::min(arrasto, arrasto * p.forca / chute) : 0;
    Vec2 inicio = bola.pos;
    if (inicio.y <= bola.mira.y_minimo + 4) inicio.y = bola.mira.y_minimo + 6;
    // Pointer positions are relative to the view, the ball's to the room. The limit above is in
    // room coordinates, so the shift comes after it.
    inicio = inicio - w.view_pos();
    const Vec2 fim = inicio + along(p.rumo + 180, len);
    fila.push_back({Acao::Tipo::apertar, inicio});
    // Moves a sixth of the way at a time, so the last move lands exactly on `fim`.
    for (int i = 1; i <= 6; ++i) fila.push_back({Acao::Tipo::mover, inicio + (fim - inicio) * (i / 6.0)});
    fila.push_back({Acao::Tipo::soltar, {}});
    // Leaves a frame between letting go of the aim and pressing the picker.
    fila.push_back({Acao::Tipo::esperar, {}});
    // The picker stands at (500, 250) of the view: height by the distance above its centre line, no curve.
    fila.push_back(no_seletor(p.altura));
    fila.push_back({Acao::Tipo::soltar, {}});
}

// One bot serves a whole row, and passo plays one queued action per call. nova_cena must be called
// as each scene opens: otherwise an unfinished gesture would spill into the next scene, and the
// flags would stop the header and keeper planners from ever acting again.
class Bot {
  public:
    Bot(bool mira, std::uint64_t semente) : mira_(mira), dado_(semente) {}

    void passo(Driver& d) {
        if (fila_.empty()) planejar_gesto(d);
        if (fila_.empty()) fila_.push_back({});
        // A copy, because pop_front destroys the element.
        const Acao a = fila_.front();
        fila_.pop_front();
        switch (a.tipo) {
            case Acao::Tipo::esperar:
                d.wait(1);
                break;
            case Acao::Tipo::apertar:
                d.press(a.at);
                break;
            case Acao::Tipo::mover:
                d.move(a.at);
                break;
            case Acao::Tipo::soltar:
                d.release();
                break;
        }
    }
    void nova_cena() {
        fila_.clear();
        cabeceou_ = false;
        defendeu_ = false;
    }

  private:
    void esperar(int n) {
        for (int i = 0; i < n; ++i) fila_.push_back({});
    }
    void toque_ao_acaso(Vec2 at, int segurar) {
        fila_.push_back({Acao::Tipo::apertar, at});
        // Braced values are evaluated from left to right, so x is always drawn before y and a seed
        // repeats the same gesture.
        const Vec2 para = at + Vec2{dado_.real(-150, 150), dado_.real(-150, 150)};
        for (int i = 1; i <= segurar; ++i)
            fila_.push_back({Acao::Tipo::mover, at + (para - at) * (double(i) / segurar)});
        fila_.push_back({Acao::Tipo::soltar, {}});
    }
    Vec2 ao_acaso(Vec2 tamanho) { return {dado_.real(0, tamanho.x), dado_.real(0, tamanho.y)}; }

    void planejar_gesto(Driver& d) {
        const World& w = d.game().world();
        const Vec2 v = w.view_pos();
        const Vec2 vista = w.geometry().view_size;
        const int sala = d.room();
        if (!mira_) {
            // Presses at random: half of them near the ball, the rest anywhere, held a little while.
            const Instance* bola = nullptr;
            if (const auto* b = w.first<BolaDeChute>()) bola = b;
            if (const auto* b = w.first<BolaProfunda>()) bola = b;
            esperar(dado_.whole(2, 25));
            Vec2 at = ao_acaso(vista);
            // The second coin is tossed only when this branch is not taken. With both a picker and
            // a ball present, half the presses fall near the picker, a quarter near the ball and a
            // quarter anywhere.
            if (w.exists<Seletor>() && dado_.whole(0, 1) == 0)
                at = Vec2{500, 250} + Vec2{dado_.real(-130, 130), dado_.real(-130, 130)};
            else if (bola && dado_.whole(0, 1) == 0)
                at = bola->pos - v + Vec2{dado_.real(-60, 60), dado_.real(-60, 60)};
            toque_ao_acaso(at, dado_.whole(1, 20));
            return;
        }
        if (sala == static_cast<int>(Room::partida))
            planejar_partida(w);
        else if (sala == static_cast<int>(Room::partida_escanteio))
            planejar_escanteio(w);
        else if (sala == static_cast<int>(Room::escanteio_cabeca))
            planejar_cabeceio(w);
        else if (sala == static_cast<int>(Room::defesa_partida))
            planejar_defesa(w);
        // A planner that finds nothing to do yet queues nothing; one idle frame passes and the
        // scene is read again.
        if (fila_.empty()) esperar(1);
    }

    void planejar_partida(const World& w) {
        if (seletor_pendente(w)) return;
        const BolaPartida* bola = w.first<BolaPartida>();
        if (!bola || !bola->mira_aberta(w) || bola->chutar || w.exists<Seletor>()) return;
        const JogadorPartida* j = bola->jogador(w);
        if (!j) return;
        std::vector<Obstaculo> oponentes;
        for (const AdversarioPartida* a : w.all<AdversarioPartida>())
            oponentes.push_back({a->pos, 50, a->velocidade, a->escala_figura});
        const GoleiroPartida* goleiro = nullptr;
        for (const GoleiroPartida* g : w.all<GoleiroPartida>())
            if (g->adversario) goleiro = g;
        const LinhaDeGol& l = campo::kGolAdversario;
        // Verdict for planejar on a shot. With the goal line at x = 1000, the ball flies on below
        // 988; from there it fails if higher than 58 or less than 12 inside either end of the
        // goal, and it scores from 1003.
        auto na_linha = [&](Vec2 p, double h) {
            if (p.x < l.x_em(p.y) - 12) return 0;
            if (h > 58 || p.y < l.y_cima + 12 || p.y > l.y_baixo - 12) return -1;
            return p.x < l.x_em(p.y) + 3 ? 0 : 1;
        };
        Plano melhor;
        // A shot at the post farther from the keeper.
        if (distance(bola->pos, {l.x0, l.y0}) < 480) {
            for (double y : {301.0, 364.0, 315.0, 350.0, 332.0}) {
                // Aims a little beyond the line, since the verdict counts a goal only once the
                // ball is 3 past it.
                const Vec2 alvo{l.x_em(y) + 6, y};
                std::vector<Obstaculo> obst = oponentes;
                if (goleiro) obst.push_back({goleiro->pos, 70, 1.0, 1.0});
                Plano p = planejar(bola->pos, alvo, bola->chute, obst, kGravidadeAberta, true, na_linha);
                if (p.folga > melhor.folga) melhor = p;
            }
        }
        // A pass to a team-mate nearer the goal.
        for (const JogadorPartida* o : w.all<JogadorPartida>()) {
            // Team-mates must be at least 20 further to the right, so the bot does not pass
            // sideways or back.
            if (o == j || o->pos.x < j->pos.x + 20) continue;
            const double dist = distance(o->pos, bola->pos);
            if (dist > 520) continue;
            auto chegou = [&](Vec2 p, double h) { return distance(p, o->pos) < 14 && h < 30 ? 1 : 0; };
            Plano p = planejar(bola->pos, o->pos, bola->chute, oponentes, kGravidadeAberta, false, chegou);
            // Puts passes on one scale with shots: clearance counts up to 60, less 20, plus 1 for
            // each 40 units gained. A pass with clearance 80 to a man 200 ahead rates 60 - 20 + 5
            // = 45, so a shot needs a clearance above that to be preferred.
            p.folga = std::min(p.folga, 60.0) - 20 + (o->pos.x - j->pos.x) / 40;
            if (p.folga > melhor.folga) melhor = p;
        }
        // With no candidate at all, kicks towards the goal at 60% power, so that the play still
        // moves on.
        if (melhor.folga < -1e8) melhor = {direction_to(bola->pos, {l.x0, l.y0}), bola->chute * 0.6, 60, 0};
        gesto_de_chute(fila_, *bola, w, melhor);
        esperar(4);
    }

    // A picker left standing (an aim that began by chance) is pressed for a middling height.
    bool seletor_pendente(const World& w) {
        if (!w.exists<Seletor>()) return false;
        // Height 50 lies 30 * 1.33 = 39.9 above the centre line, so the press is at (500, 210.1).
        fila_.push_back(no_seletor(50));
        fila_.push_back({Acao::Tipo::soltar, {}});
        return true;
    }

    void planejar_escanteio(const World& w) {
        if (seletor_pendente(w)) return;
        const BolaEscanteio* bola = w.first<BolaEscanteio>();
        if (!bola || bola->sem_go || !bola->mira_aberta(w) || w.exists<Seletor>()) return;
        std::vector<Obstaculo> oponentes;
        for (const AdversarioEscanteio* a : w.all<AdversarioEscanteio>())
            oponentes.push_back({a->pos, 50, a->velocidade, a->escala_figura});
        const Shape area = area_cabeceio();
        Plano melhor;
        // Every pass goes to a man in the heading area, so clearance alone ranks them, with no
        // bonus for ground gained.
        for (const JogadorEscanteio* j : w.all<JogadorEscanteio>()) {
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
        // Too early to head the ball; nothing is queued, so the check is repeated on the next
        // frame.
        if (bola->pos.x < 330) return;
        double melhor_nota = -1e9;
        Vec2 melhor_ponto;
        // Searches headings and strengths by brute force, following each header for 36 frames with
        // its own small model of the flight.
        for (double rumo = 10; rumo <= 170; rumo += 4) {
            for (double v = 4; v <= kForcaMaximaCabeceio; v += 1) {
                Vec2 p = bola->pos;
                Vec2 vel = along(rumo, v);
                bool ok = true;
                for (int k = 1; k <= 36 && ok; ++k) {
                    const double s = std::max(0.0, length(vel) - 0.5);
                    // Takes 0.5 off the speed each frame without changing direction, so 10 becomes
                    // 9.5, and never goes below zero. The length test guards the division once the
                    // ball has stopped.
                    vel = length(vel) > 0 ? vel * (s / length(vel)) : vel;
                    vel = vel + Vec2{0, 0.12};
                    p = p + vel;
                    // The ball shrinks as it flies away: at frame 30 its radius is a quarter of
                    // the starting one, at frame 35 an eighth.
                    const double raio = kRaioCabeceio * (1 - 0.025 * k);
                    if (k >= 30 && k <= 35 && goleiro) {
                        const Shape c{{Circle{p, raio + 8}}};
                        if (overlaps(c, goleiro->forma_propria())) ok = false;
                        // The keeper's dive as it will look at frame k, where 0.35 * k gives
                        // picture 10 at frame 30 and 12 at frame 35. It is tested as well as his
                        // present shape, and a negative x scale mirrors it.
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
                // Farthest from the keeper sideways is best. Without a keeper every candidate
                // rates 0 and the first that fits is kept.
                const double nota = goleiro ? std::abs(p.x - goleiro->pos.x) : 0;
                if (nota > melhor_nota) {
                    melhor_nota = nota;
                    // The press goes on the side of the ball opposite to the heading, and its
                    // distance from the ball is the strength.
                    melhor_ponto = bola->pos + along(rumo + 180, v);
                }
            }
        }
        // Leaves `cabeceou_` unset, so the search runs again on the next frame with the ball
        // further on.
        if (melhor_nota < -1e8) return;
        cabeceou_ = true;
        fila_.push_back({Acao::Tipo::apertar, melhor_ponto - w.view_pos() + erro() * 0.5});
        fila_.push_back({Acao::Tipo::soltar, {}});
    }

    void planejar_defesa(const World& w) {
        const DestinoBola* alvo = w.first<DestinoBola>();
        if (!alvo || !alvo->visible || defendeu_) return;
        defendeu_ = true;
        esperar(reacao());
        // The position is taken now, before the queued reaction of 10 to 16 frames has passed, so
        // the bot presses where it first saw the target.
        fila_.push_back({Acao::Tipo::apertar, alvo->pos - w.view_pos() + erro()});
        fila_.push_back({Acao::Tipo::soltar, {}});
    }

    // A person sees, then moves: about a fifth of a second, and a press a few units off.
    int reacao() { return dado_.whole(10, 16); }
    Vec2 erro() { return {dado_.real(-6, 6), dado_.real(-6, 6)}; }

    bool mira_;
    Random dado_;
    std::deque<Acao> fila_;
    // These two limit the bot to one header and one save attempt per scene.
    bool cabeceou_ = false;
    bool defendeu_ = false;
};

// Where a play that did not end stood, for whoever looks into it.
void descrever_parada(Driver& d) {
    const World& w = d.game().world();
    std::fprintf(stderr, "  stuck in room %d, attempt decided %d, banners %zu\n", d.room(), cena_encerrada(w),
                 w.all<Banner>().size());
    if (const auto* b = w.first<BolaDeChute>())
        std::fprintf(stderr, "  ball (%.0f, %.0f) height %.1f speed %.2f aim %d drag %d picker %d\n", b->pos.x,
                     b->pos.y, b->voo.height, b->speed, b->mira_aberta(w), b->chutar, w.exists<Seletor>());
    if (const auto* b = w.first<BolaProfunda>())
        std::fprintf(stderr, "  ball (%.0f, %.0f) scale %d speed %.2f\n", b->pos.x, b->pos.y, b->escala, b->speed);
}

// Plays up to n scenes of one kind in a single match. It gives up on the row when the match room
// is missing or a scene never ends, but a wrong banner count or score is only noted and the next
// play goes on.
void jogar(Linha& linha, int n, std::uint64_t semente) {
    Driver d(semente, hfc::test::arquivos_com_elenco(linha.elenco, linha.cenario == Cenario::shot ? 2 : 4));
    hfc::test::ir_para_a_partida(d);
    // Derived from the row's seed but different from it, so the bot and the game draw different
    // sequences: 1000 gives 7919013.
    Bot bot(linha.mira, semente * 7919 + 13);
    const int jogo = static_cast<int>(Room::jogo);
    for (int i = 0; i < n; ++i) {
        World& w = d.game().world();
        Cronometro* relogio = w.first<Cronometro>();
        if (!relogio || d.room() != jogo) {
            linha.erros.push_back("not in the match room before play " + std::to_string(i));
            return;
        }
        // Both scores are running totals, so they are noted before the scene opens and the play is
        // judged by the difference.
        const int gol0 = d.game().context().slot->career.valores.gol;
        const int contra0 = relogio->gol_adversario;
        switch (linha.cenario) {
            case Cenario::shot:
                hfc::test::abrir(d, Cena::partida);
                break;
            case Cenario::corner:
                hfc::test::abrir(d, Cena::escanteio);
                break;
            case Cenario::header:
                hfc::test::abrir(d, Cena::nenhuma, true);
                break;
            case Cenario::keeper_save:
                hfc::test::abrir(d, Cena::defesa_partida);
                break;
        }
        // Let go of anything the last play still held, inside the new scene: a frame in the match room would let
        // the clock tick on.
        d.release();
        bot.nova_cena();
        std::set<std::uint64_t> vistos;
        std::optional<DesfechoCena> resultado;
        int quadros = 0;
        while (d.room() != jogo && quadros < kLimiteQuadros) {
            bot.passo(d);
            quadros += 1;
            for (const Banner* b : d.game().world().all<Banner>()) {
                // Slot and generation together identify a banner, so one seen over many frames
                // counts once, while a new one in a reused slot counts again.
                vistos.insert((std::uint64_t(b->handle().slot) << 32) | b->handle().generation);
                if (!resultado) resultado = b->desfecho;
            }
        }
        linha.jogos += 1;
        if (d.room() != jogo) {
            descrever_parada(d);
            linha.stuck += 1;
            linha.erros.push_back(std::string(kNomeCenario[int(linha.cenario)]) + ": play " + std::to_string(i) +
                                  " did not end");
            return;
        }
        if (vistos.size() != 1 || !resultado) {
            linha.erros.push_back("play " + std::to_string(i) + ": " + std::to_string(vistos.size()) + " banners");
            continue;
        }
        const int gols = d.game().context().slot->career.valores.gol - gol0;
        // Looked up afresh, because the pointer taken before the scene may not have outlived the
        // change of room.
        const int contra = d.game().world().first<Cronometro>()->gol_adversario - contra0;
        // The allowed changes are 1-0 for a goal, 0-0 for a miss and 0-1 for a goal against. A
        // mismatch is reported, yet the play is still tallied under its banner.
        const bool certo = (*resultado == DesfechoCena::goal && gols == 1 && contra == 0) ||
                           (*resultado == DesfechoCena::miss && gols == 0 && contra == 0) ||
                           (*resultado == DesfechoCena::goal_contra && gols == 0 && contra == 1);
        if (!certo)
            linha.erros.push_back("play " + std::to_string(i) + ": the score moved by " + std::to_string(gols) + "-" +
                                  std::to_string(contra) + " after its banner");
        if (*resultado == DesfechoCena::goal) linha.goal += 1;
        if (*resultado == DesfechoCena::miss) linha.miss += 1;
        if (*resultado == DesfechoCena::goal_contra) linha.goal_contra += 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "scenes") {
        std::fprintf(stderr, "usage: heirloom-soak scenes N\n");
        return 2;
    }
    const int n = std::atoi(argv[2]);
    // atoi gives 0 for text that is not a number, so this catches that as well as zero and
    // negatives.
    if (n <= 0) {
        std::fprintf(stderr, "heirloom-soak: N must be a positive number\n");
        return 2;
    }
    std::vector<Linha> linhas;
    // Sixteen rows, with the bot changing fastest and the scene slowest. Counting from 0, row 5 is
    // corner, cheapest, random.
    for (Cenario c : {Cenario::shot, Cenario::corner, Cenario::header, Cenario::keeper_save})
        for (Elenco e : {Elenco::mais_barato, Elenco::melhor})
            for (bool m : {true, false}) linhas.push_back({c, e, m, 0, 0, 0, 0, 0, {}});
    std::atomic<std::size_t> proxima{0};
    // hardware_concurrency may return 0 when the count is unknown, so at least one thread is made.
    const unsigned fios = std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), 16));
    std::vector<std::thread> trabalho;
    if (const char* so = std::getenv("HFC_SOAK_LINE")) {
        const std::size_t k = std::strtoul(so, nullptr, 10);
        // Must happen before the threads start, as they hold references into this vector. An index
        // past the end leaves all rows in place.
        if (k < linhas.size()) linhas = {linhas[k]};
    }
    for (unsigned t = 0; t < fios; ++t)
        trabalho.emplace_back([&] {
            // The atomic increment gives each index to one thread, so rows need no lock. Seeds
            // depend on the row, not the thread: row 2 gets 1062 however the work is shared out.
            for (std::size_t i = proxima++; i < linhas.size(); i = proxima++) jogar(linhas[i], n, 1000 + i * 31);
        });
    for (std::thread& t : trabalho) t.join();
    bool falhou = false;
    std::printf("scene squad bot plays goal miss goal_contra stuck\n");
    for (const Linha& l : linhas) {
        std::printf("%s %s %s %d %d %d %d %d\n", kNomeCenario[int(l.cenario)],
                    l.elenco == Elenco::mais_barato ? "cheapest" : "best", l.mira ? "aim" : "random", l.jogos, l.goal,
                    l.miss, l.goal_contra, l.stuck);
        for (const std::string& e : l.erros) {
            // Errors go to stderr, so the table on stdout stays easy to parse.
            std::fprintf(stderr, "  %s\n", e.c_str());
            falhou = true;
        }
        // Catches rows that stopped early.
        if (l.jogos != n) falhou = true;
    }
    // Called whether or not a row has already failed, so its scenes are played too.
    if (!hfc::soak::jogar_cenas2(n)) falhou = true;
    return falhou ? 1 : 0;
}

// The soak rows of the free-kick room's three modes, the shoot-out and the two joystick scenes: each is played
// through pointer input alone, by a bot that aims as a player would and by one that presses at random.
#include "soak_scenes2.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "match/banner.h"
#include "scenes/attacker/attacker_scene.h"
#include "scenes/defender/defender_scene.h"
#include "scenes/free_kick/free_kick_scene.h"
#include "scenes/scene_fixture.h"
#include "scenes/shootout/shootout_scene.h"

namespace hfc::soak {

namespace {

using test::Driver;
using test::Elenco;

constexpr int kLimiteQuadros = 40000;  // a play longer than this (11 minutes) is stuck
constexpr int kLimiteDisputa = 200000;

enum class Cena2 { free_kick, wing_cross, penalty, shootout, defender, attacker };
constexpr const char* kNome[] = {"free_kick", "wing_cross", "penalty", "shootout", "defender", "attacker"};
enum class Jeito { aim, random, still };
constexpr const char* kJeito[] = {"aim", "random", "still"};

struct Linha {
    Cena2 cena;
    Elenco elenco;
    Jeito jeito;
    int jogos = 0, goal = 0, miss = 0, goal_contra = 0, stuck = 0;
    std::vector<std::string> erros;
};

struct Acao {
    enum class Tipo { esperar, apertar, mover, soltar } tipo = Tipo::esperar;
    Vec2 at;
    int toque = 0;
};

// The kick's flight, frame by frame, until `cada` says stop.
template <typename Fn>
void simular(Vec2 de, double rumo, double v, double s, Fn&& cada) {
    Instance bola;
    bola.pos = de;
    Voo voo;
    voo.grav = kGravidadeFalta;
    chutar_bola(bola, voo, rumo, v, s, 0);
    for (int i = 0; i < 600; ++i) {
        passo_de_voo(bola, voo, 0);
        bola.pos = bola.pos + bola.velocity();
        if (!cada(bola.pos, voo.height, bola.speed)) return;
    }
}

struct Chute {
    double rumo = 90, forca = 0, altura = 30;
    bool ok = false;
};

// A shot at the corner away from the keeper, over any wall, under the bar.
Chute mirar_gol(const World& w, Vec2 bola, double chute, Random& dado) {
    const GoleiroFrente* g = w.first<GoleiroFrente>();
    const double gx = g ? g->pos.x : 494;
    const Vec2 alvo{gx > 494 ? 404.0 + dado.real(0, 20) : 584.0 - dado.real(0, 20), 118};
    std::vector<Vec2> parede;
    for (const Barreira* b : w.all<Barreira>()) parede.push_back(b->pos);
    Chute melhor;
    const double rumo = direction_to(bola, alvo);
    for (double f = 1.0; f >= 0.55 && !melhor.ok; f -= 0.15)
        for (double altura = 30; altura <= 120 && !melhor.ok; altura += 5) {
            const double v = chute / 2 * f, s = altura / 26;
            bool passa = true, chega = false;
            simular(bola, rumo, v, s, [&](Vec2 p, double h, double vel) {
                for (Vec2 b : parede)
                    if (std::abs(p.x - b.x) < 14 && p.y > b.y - 56 && p.y < b.y + 4 && h < 64) passa = false;
                if (p.y <= boca::kLinha + 4) {
                    chega = h >= 4 && h <= 58;
                    return false;
                }
                return vel > 0.1;
            });
            if (passa && chega) melhor = {rumo, 2 * v, altura, true};
        }
    if (!melhor.ok) melhor = {rumo, chute * 0.8, 40, false};
    melhor.rumo += dado.real(-2, 2);
    melhor.altura += dado.real(-4, 4);
    return melhor;
}

// A cross that comes down at the forward nearest the goal.
Chute cruzar(const World& w, Vec2 bola, double chute, Random& dado) {
    const AtacanteFalta* alvo = nullptr;
    for (const AtacanteFalta* a : w.all<AtacanteFalta>())
        if (!alvo || distance(a->pos, {494, 120}) < distance(alvo->pos, {494, 120})) alvo = a;
    Chute c;
    if (!alvo) return c;
    const Vec2 para = alvo->pos + Vec2{dado.real(-8, 8), dado.real(-8, 8)};
    const double d = distance(bola, para);
    c.rumo = direction_to(bola, para);
    for (double altura = 30; altura <= 120; altura += 5) {
        const double s = altura / 26, t = s / kGravidadeFalta, v = d / (2 * t);
        if (2 * v <= chute) {
            c = {c.rumo, 2 * v, altura, true};
            break;
        }
    }
    if (!c.ok) c = {c.rumo, chute, 30, false};
    return c;
}

// The drag and the picker press of a kick in the free-kick room or the shoot-out.
void gesto(std::deque<Acao>& fila, Vec2 bola, const Chute& c, double chute, double arrasto) {
    const double len = chute > 0 ? std::min(arrasto * 1.02, arrasto * c.forca / chute) : 0;
    const Vec2 fim = bola + along(c.rumo + 180, len);
    fila.push_back({Acao::Tipo::apertar, bola});
    for (int i = 1; i <= 6; ++i) fila.push_back({Acao::Tipo::mover, bola + (fim - bola) * (i / 6.0)});
    fila.push_back({Acao::Tipo::soltar, {}});
    fila.push_back({});
    fila.push_back({Acao::Tipo::apertar, {500, 250 - std::clamp((c.altura - 30) * 1.33, 0.0, 125.0)}});
    fila.push_back({Acao::Tipo::soltar, {}});
}

class Bot {
  public:
    Bot(Jeito jeito, std::uint64_t semente) : jeito_(jeito), dado_(semente) {}

    void passo(Driver& d) {
        if (fila_.empty()) planejar(d);
        if (fila_.empty()) fila_.push_back({});
        const Acao a = fila_.front();
        fila_.pop_front();
        switch (a.tipo) {
            case Acao::Tipo::esperar:
                d.wait(1);
                break;
            case Acao::Tipo::apertar:
                d.press(a.at, a.toque);
                break;
            case Acao::Tipo::mover:
                d.move(a.at, a.toque);
                break;
            case Acao::Tipo::soltar:
                d.release(a.toque);
                break;
        }
    }
    void nova_cena(Driver& d) {
        fila_.clear();
        segurando_ = false;
        carregando_ = 0;
        d.release(0);
        d.release(1);
    }

  private:
    void esperar(int n) {
        for (int i = 0; i < n; ++i) fila_.push_back({});
    }

    void planejar(Driver& d) {
        const World& w = d.game().world();
        if (jeito_ == Jeito::still) return;
        if (jeito_ == Jeito::random) return ao_acaso(w);
        const int sala = d.room();
        if (sala == static_cast<int>(Room::falta)) falta(w);
        if (sala == static_cast<int>(Room::disputa_penalti)) disputa(w);
        if (sala == static_cast<int>(Room::defesa_zagueiro)) defesa(d, w);
        if (sala == static_cast<int>(Room::atacante)) ataque(d, w);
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
        fila_.push_back({Acao::Tipo::apertar, at, toque});
        const Vec2 para = at + Vec2{dado_.real(-150, 150), dado_.real(-150, 150)};
        const int n = dado_.whole(1, 40);
        for (int i = 1; i <= n; ++i) fila_.push_back({Acao::Tipo::mover, at + (para - at) * (double(i) / n), toque});
        fila_.push_back({Acao::Tipo::soltar, {}, toque});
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
            fila_.push_back({Acao::Tipo::apertar, kAreaDisputa + Vec2{x, dado_.real(-30, 30)}});
            fila_.push_back({Acao::Tipo::soltar, {}});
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
        fila_.push_back({Acao::Tipo::apertar, {500, 220}});
        fila_.push_back({Acao::Tipo::soltar, {}});
    }

    // Holds the joystick toward `rumo`.
    void dirigir(Driver& d, Vec2 centro, double rumo) {
        const Vec2 at = centro + along(rumo, 60);
        if (!segurando_) {
            fila_.push_back({Acao::Tipo::apertar, at});
            segurando_ = true;
        } else {
            fila_.push_back({Acao::Tipo::mover, at});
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
            fila_.push_back({});
        if (!z->carrinho && distance(z->pos, bola->pos) < 10 + 12 * fecha) {
            fila_.push_back({Acao::Tipo::apertar, {700, 300}, 1});
            fila_.push_back({Acao::Tipo::soltar, {}, 1});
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
            if (--carregando_ == 0) fila_.push_back({Acao::Tipo::soltar, {}, 1});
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
            fila_.push_back({Acao::Tipo::apertar, {700, 400}, 1});
            carregando_ = static_cast<int>(30 / 1.4) + 2;
        }
    }

    Jeito jeito_;
    Random dado_;
    std::deque<Acao> fila_;
    bool segurando_ = false;
    bool marcou_ = false;
    int carregando_ = 0;
};

Cena cena_do_relogio(Cena2 c) {
    switch (c) {
        case Cena2::free_kick:
            return Cena::falta;
        case Cena2::wing_cross:
            return Cena::cruzamento;
        case Cena2::penalty:
            return Cena::penalti;
        case Cena2::defender:
            return Cena::defesa_zagueiro;
        default:
            return Cena::atacante;
    }
}

ModoFalta modo_de(Cena2 c) {
    return c == Cena2::wing_cross ? ModoFalta::jogada : c == Cena2::penalty ? ModoFalta::penalti : ModoFalta::falta;
}

void jogar_partida(Linha& linha, int n, std::uint64_t semente) {
    Driver d(semente, test::arquivos_com_elenco(linha.elenco, 4));
    test::ir_para_a_partida(d);
    Bot bot(linha.jeito, semente * 7919 + 13);
    const int jogo = static_cast<int>(Room::jogo);
    for (int i = 0; i < n; ++i) {
        World& w = d.game().world();
        Cronometro* relogio = w.first<Cronometro>();
        if (!relogio || d.room() != jogo) {
            linha.erros.push_back("not in the match room before play " + std::to_string(i));
            return;
        }
        relogio->modo = modo_de(linha.cena);
        const int gol0 = d.game().context().slot->career.valores.gol;
        const int contra0 = relogio->gol_adversario;
        test::abrir(d, cena_do_relogio(linha.cena));
        bot.nova_cena(d);
        std::set<std::uint64_t> vistos;
        std::optional<DesfechoCena> resultado;
        std::string traco;
        int quadros = 0;
        while (d.room() != jogo && quadros < kLimiteQuadros) {
            bot.passo(d);
            quadros += 1;
            for (const Banner* b : d.game().world().all<Banner>()) {
                vistos.insert((std::uint64_t(b->handle().slot) << 32) | b->handle().generation);
                if (!resultado) {
                    resultado = b->desfecho;
                    const World& mw = d.game().world();
                    char buf[300];
                    if (const BolaDeGol* bg = mw.first<BolaDeGol>())
                        std::snprintf(buf, sizeof buf,
                                      "f%d ball (%.0f,%.0f) h%.0f v%.2f gol %d volt %d seg %d saiu %d vg %d", quadros,
                                      bg->pos.x, bg->pos.y, bg->voo.height, bg->speed, bg->gol, bg->voltando,
                                      bg->segurou, bg->saiuRoom, bg->verificou_goleiro);
                    if (const Atacante* at = mw.first<Atacante>())
                        std::snprintf(buf + std::strlen(buf), sizeof buf - std::strlen(buf),
                                      " desarmou %d chutar %d pos (%.0f,%.0f)", at->desarmou, at->chutar, at->pos.x,
                                      at->pos.y);
                    traco = buf;
                }
            }
        }
        linha.jogos += 1;
        if (std::getenv("HFC_SOAK_TRACE"))
            std::fprintf(stderr, "%s %s: %s\n", kNome[int(linha.cena)], kJeito[int(linha.jeito)], traco.c_str());
        if (d.room() != jogo) {
            linha.stuck += 1;
            linha.erros.push_back(std::string(kNome[int(linha.cena)]) + ": play " + std::to_string(i) + " did not end");
            return;
        }
        if (vistos.size() != 1 || !resultado) {
            linha.erros.push_back("play " + std::to_string(i) + ": " + std::to_string(vistos.size()) + " banners");
            continue;
        }
        const int gols = d.game().context().slot->career.valores.gol - gol0;
        const int contra = d.game().world().first<Cronometro>()->gol_adversario - contra0;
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

// n series of a level cup tie; each must end in the bracket with a result that is not level.
void jogar_disputas(Linha& linha, int n, std::uint64_t semente) {
    auto arquivos = test::arquivos_com_elenco(linha.elenco, 2);
    Driver d(semente, arquivos);
    d.click({500, 320});
    d.click({500, 170});
    Bot bot(linha.jeito, semente * 7919 + 13);
    const int chave = static_cast<int>(Room::copa2_class);
    for (int i = 0; i < n; ++i) {
        Career& c = d.game().context().slot->career;
        c.valores.copa = 2;
        c.valores.caiu = false;
        c.eliminatoria = {3, 1, 1, true};
        go_to(d.game().world(), Room::disputa_penalti);
        d.wait(1);
        bot.nova_cena(d);
        std::set<std::uint64_t> vistos;
        int quadros = 0;
        while (d.room() == static_cast<int>(Room::disputa_penalti) && quadros < kLimiteDisputa) {
            bot.passo(d);
            quadros += 1;
            for (const Banner* b : d.game().world().all<Banner>()) {
                const std::uint64_t h = (std::uint64_t(b->handle().slot) << 32) | b->handle().generation;
                if (vistos.insert(h).second) {
                    linha.jogos += 1;
                    (b->desfecho == DesfechoCena::goal ? linha.goal : linha.miss) += 1;
                }
            }
        }
        if (d.room() != chave) {
            linha.stuck += 1;
            linha.erros.push_back("shootout: series " + std::to_string(i) + " did not end in the bracket");
            return;
        }
        const Eliminatoria& e = d.game().context().slot->career.eliminatoria;
        if (e.parar || e.eu + e.voce != 1)
            linha.erros.push_back("shootout: series " + std::to_string(i) + " left the tie undecided");
    }
}

}  // namespace

bool jogar_cenas2(int n) {
    std::vector<Linha> linhas;
    for (Cena2 c :
         {Cena2::free_kick, Cena2::wing_cross, Cena2::penalty, Cena2::shootout, Cena2::defender, Cena2::attacker})
        for (Elenco e : {Elenco::mais_barato, Elenco::melhor}) {
            for (Jeito j : {Jeito::aim, Jeito::random}) linhas.push_back({c, e, j, 0, 0, 0, 0, 0, {}});
            if (c == Cena2::defender) linhas.push_back({c, e, Jeito::still, 0, 0, 0, 0, 0, {}});
        }
    std::atomic<std::size_t> proxima{0};
    const unsigned fios = std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), 16));
    std::vector<std::thread> trabalho;
    for (unsigned t = 0; t < fios; ++t)
        trabalho.emplace_back([&] {
            for (std::size_t i = proxima++; i < linhas.size(); i = proxima++) {
                Linha& l = linhas[i];
                if (l.cena == Cena2::shootout)
                    jogar_disputas(l, std::max(1, n / 4), 5000 + i * 31);
                else
                    jogar_partida(l, n, 5000 + i * 31);
            }
        });
    for (std::thread& t : trabalho) t.join();
    bool ok = true;
    for (const Linha& l : linhas) {
        std::printf("%s %s %s %d %d %d %d %d\n", kNome[int(l.cena)],
                    l.elenco == Elenco::mais_barato ? "cheapest" : "best", kJeito[int(l.jeito)], l.jogos, l.goal,
                    l.miss, l.goal_contra, l.stuck);
        for (const std::string& e : l.erros) {
            std::fprintf(stderr, "  %s\n", e.c_str());
            ok = false;
        }
        if (l.cena != Cena2::shootout && l.jogos != n) ok = false;
    }
    // Defending must pay: over both squads, clearly fewer goals against (at most three quarters) than a defender
    // who stands still.
    int jogando = 0, parado = 0;
    for (const Linha& l : linhas) {
        if (l.cena != Cena2::defender) continue;
        if (l.jeito == Jeito::aim) jogando += l.goal_contra;
        if (l.jeito == Jeito::still) parado += l.goal_contra;
    }
    if (parado > 0 && jogando * 4 > parado * 3) {
        std::fprintf(stderr, "  defender: playing conceded %d, standing still %d\n", jogando, parado);
        ok = false;
    }
    return ok;
}

}  // namespace hfc::soak

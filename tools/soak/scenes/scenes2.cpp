// The soak rows of the free-kick room's three modes, the shoot-out and the two joystick scenes: each is played
// through pointer input alone, by a bot that aims as a player would and by one that presses at random.
#include "soak/scenes/scenes2.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "soak/bots/front_bot.h"
#include "support/routes.h"
#include "scenes/shootout/shootout_scene.h"
#include "match/banner.h"

namespace hfc::soak {

namespace {

using test::Driver;
using test::Elenco;

constexpr int kLimiteDisputa = 200000;  // frames a whole shoot-out may take

enum class Cena2 { free_kick, wing_cross, penalty, shootout, defender, attacker };
constexpr const char* kNome[] = {"free_kick", "wing_cross", "penalty", "shootout", "defender", "attacker"};
constexpr const char* kJeito[] = {"aim", "random", "still"};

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

void jogar_partida(Cena2 cena, Jeito jeito, Linha& linha, int n, std::uint64_t semente) {
    Driver d(semente, test::arquivos_com_elenco(linha.elenco, 4));
    test::ir_para_a_partida(d);
    BotDeFrente bot(jeito, semente * 7919 + 13);
    jogar_tentativas(
        linha, d, n,
        [&](Driver& dd) {
            dd.game().world().first<Cronometro>()->modo = modo_de(cena);
            test::abrir(dd, cena_do_relogio(cena));
            bot.nova_cena(dd);
        },
        [&](Driver& dd) { bot.passo(dd); });
}

// n series of a level cup tie; each must end in the bracket with a result that is not level.
void jogar_disputas(Jeito jeito, Linha& linha, int n, std::uint64_t semente) {
    Driver d(semente, test::arquivos_com_elenco(linha.elenco, 2));
    hfc::test::open_slot(d);
    BotDeFrente bot(jeito, semente * 7919 + 13);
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
        while (d.room() == Room::disputa_penalti && quadros < kLimiteDisputa) {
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
        if (d.room() != Room::copa2_class) {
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

void tarefas_cenas2(std::vector<Tarefa>& tarefas, int n) {
    for (Cena2 c :
         {Cena2::free_kick, Cena2::wing_cross, Cena2::penalty, Cena2::shootout, Cena2::defender, Cena2::attacker})
        for (Elenco e : {Elenco::mais_barato, Elenco::melhor}) {
            std::vector<Jeito> jeitos{Jeito::aim, Jeito::random};
            if (c == Cena2::defender) jeitos.push_back(Jeito::still);
            for (Jeito j : jeitos) {
                Linha l;
                l.cena = kNome[int(c)];
                l.elenco = e;
                l.bot = kJeito[int(j)];
                if (c == Cena2::shootout)
                    tarefas.push_back(
                        {l,
                         [j](Linha& linha, int k, std::uint64_t s) { jogar_disputas(j, linha, std::max(1, k / 4), s); },
                         0});
                else
                    tarefas.push_back(
                        {l, [c, j](Linha& linha, int k, std::uint64_t s) { jogar_partida(c, j, linha, k, s); }, n});
            }
        }
}

bool defender_compensa(const std::vector<Tarefa>& tarefas) {
    int jogando = 0, parado = 0;
    for (const Tarefa& t : tarefas) {
        if (t.linha.cena != kNome[int(Cena2::defender)]) continue;
        if (t.linha.bot == kJeito[int(Jeito::aim)]) jogando += t.linha.goal_contra;
        if (t.linha.bot == kJeito[int(Jeito::still)]) parado += t.linha.goal_contra;
    }
    if (parado > 0 && jogando * 4 > parado * 3) {
        std::fprintf(stderr, "  defender: playing conceded %d, standing still %d\n", jogando, parado);
        return false;
    }
    return true;
}

}  // namespace hfc::soak

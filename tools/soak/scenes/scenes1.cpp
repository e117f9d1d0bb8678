// The soak rows of the open-play shot, the corner, the header and the keeper save: each played through pointer
// input alone, by a bot that aims as a player would and by one that presses at random.
#include "soak/scenes/scenes1.h"

#include <vector>

#include "soak/bots/aim_bot.h"

namespace hfc::soak {

namespace {

using test::Driver;
using test::Elenco;

enum class Cenario { shot, corner, header, keeper_save };
constexpr const char* kNomeCenario[] = {"shot", "corner", "header", "keeper_save"};

void abrir_cenario(Driver& d, Cenario c) {
    switch (c) {
        case Cenario::shot:
            test::abrir(d, Cena::partida);
            break;
        case Cenario::corner:
            test::abrir(d, Cena::escanteio);
            break;
        case Cenario::header:
            test::abrir(d, Cena::nenhuma, true);
            break;
        case Cenario::keeper_save:
            test::abrir(d, Cena::defesa_partida);
            break;
    }
}

void jogar(Cenario c, bool mira, Linha& linha, int n, std::uint64_t semente) {
    Driver d(semente, test::arquivos_com_elenco(linha.elenco, c == Cenario::shot ? 2 : 4));
    test::ir_para_a_partida(d);
    BotDeMira bot(semente * 7919 + 13, mira);
    jogar_tentativas(
        linha, d, n,
        [&](Driver& dd) {
            abrir_cenario(dd, c);
            // Let go of anything the last play still held, inside the new scene: a frame in the match room would
            // let the clock tick on.
            dd.release();
            bot.nova_cena();
        },
        [&](Driver& dd) { bot.passo(dd); });
}

}  // namespace

void tarefas_cenas1(std::vector<Tarefa>& tarefas, int n) {
    for (Cenario c : {Cenario::shot, Cenario::corner, Cenario::header, Cenario::keeper_save})
        for (Elenco e : {Elenco::mais_barato, Elenco::melhor})
            for (bool mira : {true, false}) {
                Linha l;
                l.cena = kNomeCenario[int(c)];
                l.elenco = e;
                l.bot = mira ? "aim" : "random";
                tarefas.push_back(
                    {l, [c, mira](Linha& linha, int k, std::uint64_t s) { jogar(c, mira, linha, k, s); }, n});
            }
}

}  // namespace hfc::soak

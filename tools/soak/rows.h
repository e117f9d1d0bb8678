// The machinery of heirloom-soak scenes N that every scene's row shares: the loop that opens an attempt from the
// match room and checks how it ended, and the run of the whole table on threads with its printout.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "soak/bots/actions.h"
#include "scenes/scene_fixture.h"

namespace hfc::soak {

// One row of the table: scene squad bot plays goal miss goal_contra stuck.
struct Linha {
    std::string cena;
    test::Elenco elenco = test::Elenco::mais_barato;
    std::string bot;
    int jogos = 0, goal = 0, miss = 0, goal_contra = 0, stuck = 0;
    std::vector<std::string> erros;
};

// How a row is played: n attempts (or series) with a seed.
struct Tarefa {
    Linha linha;
    std::function<void(Linha&, int n, std::uint64_t semente)> jogar;
    int jogos_esperados = 0;  // plays the row must count; 0 for any
};

// n attempts of a scene, each opened by `abrir` from the match room and played by `quadro` one frame at a time until
// the game is back in the match room. Counts each by its banner; an attempt that does not end, shows other than one
// banner, or moves the score otherwise than its banner says is an error of the row.
void jogar_tentativas(Linha& linha, test::Driver& d, int n, const std::function<void(test::Driver&)>& abrir,
                      const std::function<void(test::Driver&)>& quadro);

// Plays the rows on threads (only the k-th with HFC_SOAK_LINE=k), prints the table and each row's errors, and
// returns false when a row has errors or fewer plays than it must.
bool rodar_tabela(std::vector<Tarefa>& tarefas, int n);

}  // namespace hfc::soak

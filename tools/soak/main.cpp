// heirloom-soak scenes N: plays each action scene N times through pointer input alone, with the cheapest and the best
// squad, by a bot that aims and by one that presses at random, and prints one row for each:
//   scene squad bot plays goal miss goal_contra stuck
// It exits non-zero when a scene does not end, shows two banners, or leaves a score that differs from its banner.
// HFC_SOAK_LINE=k plays only the k-th row of the table (the rows of scenes/scenes1 first, then those of
// scenes/scenes2). Also heirloom-soak career and monkey, the whole-game runs.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "soak/career/career.h"
#include "soak/monkey/monkey.h"
#include "soak/scenes/scenes1.h"
#include "soak/scenes/scenes2.h"

int main(int argc, char** argv) {
    const std::string modo = argc > 1 ? argv[1] : "";
    if (modo == "career" && (argc == 3 || argc == 4))
        return hfc::soak::jogar_carreira(std::strtoull(argv[2], nullptr, 10), argc == 4 ? std::atoi(argv[3]) : 40);
    if (modo == "monkey" && argc == 4)
        return hfc::soak::jogar_macaco(std::strtoull(argv[2], nullptr, 10), std::atol(argv[3]));
    if (argc != 3 || modo != "scenes") {
        std::fprintf(stderr, "usage: heirloom-soak scenes N | career SEED [SEASONS] | monkey SEED FRAMES\n");
        return 2;
    }
    const int n = std::atoi(argv[2]);
    if (n <= 0) {
        std::fprintf(stderr, "heirloom-soak: N must be a positive number\n");
        return 2;
    }
    std::vector<hfc::soak::Tarefa> tarefas;
    hfc::soak::tarefas_cenas1(tarefas, n);
    hfc::soak::tarefas_cenas2(tarefas, n);
    bool ok = hfc::soak::rodar_tabela(tarefas, n);
    if (!hfc::soak::defender_compensa(tarefas)) ok = false;
    return ok ? 0 : 1;
}

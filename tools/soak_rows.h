// The machinery of heirloom-soak scenes N that every scene's row shares: the queue of pointer actions a bot plays one
// a frame, the loop that opens an attempt from the match room and checks how it ended, and the run of the whole
// table on threads with its printout.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "scenes/scene_fixture.h"

namespace hfc::soak {

// Pointer input, one action a frame.
struct Acao {
    enum class Tipo { esperar, apertar, mover, soltar } tipo = Tipo::esperar;
    Vec2 at;
    int toque = 0;
};

class FilaDeAcoes {
  public:
    [[nodiscard]] bool vazia() const { return acoes_.empty(); }
    void limpar() { acoes_.clear(); }
    void esperar(int quadros = 1);
    void apertar(Vec2 at, int toque = 0) { acoes_.push_back({Acao::Tipo::apertar, at, toque}); }
    void mover(Vec2 at, int toque = 0) { acoes_.push_back({Acao::Tipo::mover, at, toque}); }
    void soltar(int toque = 0) { acoes_.push_back({Acao::Tipo::soltar, {}, toque}); }
    // Press, `quadros` moves along the way to `para`, release.
    void arrastar(Vec2 de, Vec2 para, int quadros, int toque = 0);
    // The kick input's gesture: a drag from the ball at `bola` to `fim`, a frame, the picker pressed at `seletor`.
    void chutar(Vec2 bola, Vec2 fim, Vec2 seletor);
    // Plays the next action, or a frame of waiting when there is none.
    void passo(test::Driver& d);

  private:
    std::deque<Acao> acoes_;
};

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

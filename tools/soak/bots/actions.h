// The queue of pointer actions a scene bot plays one a frame: the soak runs' bots and the gallery's played scenes.
#pragma once

#include <deque>

#include "support/driver.h"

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

}  // namespace hfc::soak

// The pointer queue of the scene bots.
#include "soak/bots/actions.h"

namespace hfc::soak {

void FilaDeAcoes::esperar(int quadros) {
    // An empty `Acao` is a wait by its default type; zero or less queues nothing.
    for (int i = 0; i < quadros; ++i) acoes_.push_back({});
}

void FilaDeAcoes::arrastar(Vec2 de, Vec2 para, int quadros, int toque) {
    apertar(de, toque);
    // Starts at 1 since the press already stands at `de`: with 6, the moves fall at 1/6 to 6/6 of
    // the way. Zero skips the loop, and so the division.
    for (int i = 1; i <= quadros; ++i) mover(de + (para - de) * (double(i) / quadros), toque);
    soltar(toque);
}

// Queues 11 actions: 8 for the drag, 1 wait, 2 for the picker.
void FilaDeAcoes::chutar(Vec2 bola, Vec2 fim, Vec2 seletor) {
    arrastar(bola, fim, 6);
    esperar();
    apertar(seletor);
    soltar();
}

void FilaDeAcoes::passo(test::Driver& d) {
    if (acoes_.empty()) {
        d.wait(1);
        return;
    }
    // A copy, because `pop_front` destroys the element.
    const Acao a = acoes_.front();
    acoes_.pop_front();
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

}  // namespace hfc::soak

// Opening the action scenes.
#include "match/scene_entry.h"

#include "gamestate/context.h"

namespace hfc {

// Falta, cruzamento and penalti all lead to the same room, so the room alone does not tell which
// of them is being played. Nenhuma breaks out of the switch to the final return, Room::jogo.
Room sala_da_cena(Cena cena) {
    switch (cena) {
        case Cena::falta:
        case Cena::cruzamento:
        case Cena::penalti:
            return Room::falta;
        case Cena::escanteio:
            return Room::partida_escanteio;
        case Cena::atacante:
            return Room::atacante;
        case Cena::partida:
            return Room::partida;
        case Cena::defesa_zagueiro:
            return Room::defesa_zagueiro;
        case Cena::defesa_partida:
            return Room::defesa_partida;
        case Cena::nenhuma:
            break;
    }
    return Room::jogo;
}

void abrir_cena(World& world, Cronometro& relogio, Cena cena) {
    switch (cena) {
        case Cena::partida:
        case Cena::escanteio:
        case Cena::defesa_partida:
        case Cena::falta:
        case Cena::cruzamento:
        case Cena::penalti:
        case Cena::atacante:
        case Cena::defesa_zagueiro:
            // The clock stops just before the room change, and only for a real scene; nenhuma
            // leaves both the clock and the room as they are.
            relogio.stop = true;
            go_to(world, sala_da_cena(cena));
            break;
        case Cena::nenhuma:
            break;
    }
}

}  // namespace hfc

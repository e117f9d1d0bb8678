// What sets the six shops apart on screen: their room, heading, the texts of their questions and notices and
// where their place cards stand. Everything else about a shop works alike for all six.
#pragma once

#include <array>

#include "gamestate/familia.h"
#include "gamestate/rooms.h"
#include "ui/tri.h"
#include "runtime/vec2.h"

namespace hfc {

struct LojaInfo {
    Familia familia;
    Room sala;                   // the shop's room
    Tri titulo;                  // heading over the squad panel, as the hub's button names the shop
    Tri aviso_limite;            // every place is taken
    Tri pergunta_compra;         // followed by the price
    Tri pergunta_venda;          // followed by half the price
    std::array<Vec2, 3> cartas;  // centres of the place cards, places 0 .. lugares-1
};

[[nodiscard]] const LojaInfo& loja(Familia f);

// The shop whose room is `sala`, or nullptr for any other room.
[[nodiscard]] const LojaInfo* loja_da_sala(Room sala);

// The money notice, the same in every shop.
inline constexpr Tri kSemDinheiro{"You do not have enough money.", "Voce nao tem dinheiro suficiente.",
                                  "Usted no tiene suficiente dinero."};

// Card places of a six-card shop page and of the stadium shop's two-card page, in the view.
inline constexpr std::array<Vec2, 6> kLugaresPagina{
    {{96, 113}, {278, 113}, {459, 113}, {96, 324}, {278, 324}, {459, 324}}};
inline constexpr std::array<Vec2, 2> kLugaresPaginaEstadio{{{269, 110}, {269, 315}}};

}  // namespace hfc

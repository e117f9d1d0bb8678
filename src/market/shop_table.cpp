// The six shops' own texts and layouts.
#include "market/shop_table.h"

namespace hfc {

namespace {

// Keeps one constant row of texts and card places per shop and hands rows out in two ways. loja
// takes the Familia value straight as an index, so it depends on the order of the rows;
// loja_da_sala searches by room and does not. Both give access to the table itself, which lives as
// long as the program, so callers may keep the result and must not free it.
constexpr std::array<Vec2, 3> kUmLugar{{{773, 400}, {773, 400}, {773, 400}}};
// Two cards stand side by side and the third is centred below them: (654 + 891) / 2 = 772.5, taken
// as 773.
constexpr std::array<Vec2, 3> kTresLugares{{{654, 240}, {891, 240}, {773, 451}}};
// cartas has a fixed size of three, so a shop with a single place repeats its centre to fill the
// array.
constexpr std::array<Vec2, 3> kLugarEstadio{{{776, 254}, {776, 254}, {776, 254}}};

// Rows must stand in the order of the Familia values, counted from 0. A new family needs its row
// at that position and a larger array size.
const std::array<LojaInfo, 6> kLojas{{
    {Familia::goleiro,
     Room::loja_goleiro,
     {"GOALKEPPER", "GOLEIRO", "PORTERO"},
     {"You already have a goalkeeper. Sell it first.", "Voce ja tem um goleiro. Primeiramente venda ele.",
      "Ya tiene un portero, Primera venta."},
     {"Would you like to buy this goalkeeper? Price: ", "Voce gostaria de comprar esse goleiro? Preco: ",
      "Le gustaria comprar este portero? Precio: "},
     {"Would you like to sell this goalkeeper? Price: ", "Voce gostaria de vender esse goleiro? Preco: ",
      "Le gustaria vender este portero Precio :?"},
     kUmLugar},
    {Familia::defesa,
     Room::loja_defesa,
     {"DEFENSE", "DEFESA", "DEFENSA"},
     {"you already have three defenders. Sell it first.", "Voce ja tem 3 zagueiros. Primeiramente venda um.",
      "Ya tiene tres defensas. Primera venta."},
     {"Would you like to buy this defender? Price: ", "Voce gostaria de comprar esse defensor? Preco: ",
      "Le gustaria comprar esta defensor? Precio: "},
     {"Would you like to sell this defender? Price: ", "Voce gostaria de vender esse defensor? Preco: ",
      "Quieres vender esta defensa? Precio: "},
     kTresLugares},
    {Familia::meio,
     Room::loja_meio,
     {"MID", "MEIO", "MEDIO"},
     {"you already have three midfield. Sell it first.", "Voce ja tem três meias. Primeiramente venda um.",
      "Ya tiene tres centro del campo. Primera venta."},
     {"Would you like to buy this midfield? Price: ", "Voce gostaria de comprar esse meia? Preco: ",
      "Le gustaria comprar este medio? Precio: "},
     {"Would you like to sell this midfield? Price: ", "Voce gostaria de vender esse meia? Preco: ",
      "Quieres vender este medio? Precio: "},
     kTresLugares},
    {Familia::ataque,
     Room::loja_ataque,
     {"ATTACK", "ATAQUE", "ATAQUE"},
     {"you already have three forward. Sell it first.", "Voce ja tem três atacantes. Primeiramente venda um.",
      "Ya tiene tres delanteros. Primera venta."},
     {"Would you like to buy this forward? Price: ", "Voce gostaria de comprar esse atacante? Preco: ",
      "Le gustaria comprar este atacante? Precio: "},
     {"Would you like to sell this forward? Price: ", "Voce gostaria de vender esse atacante? Preco: ",
      "Quieres vender este atacante? Precio: "},
     kTresLugares},
    {Familia::tecnico,
     Room::loja_tecnico,
     {"COACH", "TECNICO", "ENTRENADOR"},
     {"you already have a coach. Sell it first.", "Voce ja tem um tecnico. Primeiramente venda ele.",
      "Ya tiene un entrenador. En primer lugar venderlo."},
     {"Would you like to buy this coach? Price: ", "Voce gostaria de comprar esse tecnico? Preco: ",
      "Le gustaria comprar este entrenador? Precio: "},
     {"Would you like to sell this coach? Price: ", "Voce gostaria de vender esse tecnico? Preco: ",
      "Quieres vender este entrenador? Precio: "},
     kUmLugar},
    {Familia::estadio,
     Room::loja_estadio,
     {"STADIUM", "ESTADIO", "ESTADIO"},
     {"you already have a stadium. Sell it first.", "Voce ja tem um estadio. Primeiramente venda ele.",
      "Ya tiene un estadio. En primer lugar venderlo."},
     {"Would you like to buy this stadium? Price: ", "Voce gostaria de comprar esse estadio? Preco: ",
      "Le gustaria comprar este estadio? Precio: "},
     {"Would you like to sell this stadium? Price: ", "Voce gostaria de vender esse estadio? Preco: ",
      "Quieres vender esta estadio? Precio: "},
     kLugarEstadio},
}};

}  // namespace

// There is no range check, so f must be one of the six families; a value of 2 picks the third row.
const LojaInfo& loja(Familia f) { return kLojas[static_cast<std::size_t>(f)]; }

const LojaInfo* loja_da_sala(Room sala) {
    // The loop goes by reference because the address of l is returned; a copy would be gone after
    // the return.
    for (const LojaInfo& l : kLojas)
        if (l.sala == sala) return &l;
    // Callers must test for this result before reading a row.
    return nullptr;
}

}  // namespace hfc

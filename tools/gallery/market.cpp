// The gallery's market screens: the squad and the six shops, with their questions and notices.
#include "gallery/reach.h"
#include "support/saves.h"
#include "market/deal.h"

namespace gallery {
namespace {

// A founded club that has bought a goalkeeper, two defenders, three midfielders, three forwards and a coach, and
// with `stadium` a stadium too.
Files bought(bool stadium = false) {
    using hfc::Familia;
    static constexpr std::pair<Familia, int> kSquad[] = {
        {Familia::goleiro, 14}, {Familia::defesa, 3}, {Familia::defesa, 9},  {Familia::meio, 1},
        {Familia::meio, 3},     {Familia::meio, 31},  {Familia::ataque, 30}, {Familia::ataque, 16},
        {Familia::ataque, 2},   {Familia::tecnico, 5}};
    return {{"save1.ini", hfc::test::founded_save([stadium](hfc::Career& c) {
                 c.valores.Money = 9000000;
                 for (auto [f, k] : kSquad) hfc::comprar(c, f, k, 0);
                 if (stadium) hfc::comprar(c, Familia::estadio, 9, 0);
                 c.valores.Money = 1234567.5;
             })}};
}

// A shop of the hub's left column (0 goalkeepers .. 4 coaches) or right column (0 squad, 1 stadiums), then clicks.
Reach shop(double x, int row, const std::vector<Vec2>& clicks = {}) {
    return [=](Driver& d) {
        open_slot(d);
        d.click({x, places::kHubRow.at(static_cast<std::size_t>(row))});
        for (Vec2 at : clicks) d.click(at);
    };
}

constexpr Vec2 kNextPage = places::kNextPage;

}  // namespace

std::vector<Screen> market_screens() {
    return {
        {"room_menu", shop(875, 0), bought()},
        {"room_menu-ataque", shop(875, 0, {{932, 120}}), bought()},
        {"room_loja_goleiro", shop(125, 0), founded()},
        {"room_loja_goleiro-buy", shop(125, 0, {{278, 113}}), founded()},
        {"room_loja_defesa", shop(125, 1), bought()},
        {"room_loja_defesa-sell", shop(125, 1, {{891, 240}}), bought()},
        {"room_loja_meio-last", shop(125, 2, {kNextPage, kNextPage, kNextPage, kNextPage, kNextPage}), bought()},
        {"room_loja_ataque-full", shop(125, 3, {kNextPage, {278, 324}, {400, 365}}), bought()},
        {"room_loja_tecnico", shop(125, 4), bought()},
        {"room_loja_tecnico-money", shop(125, 4, {kNextPage, kNextPage, {96, 113}, {400, 365}}), founded()},
        {"room_loja_estadio", shop(875, 1), founded()},
        {"room_loja_estadio-sell", shop(875, 1, {{776, 254}}), bought(true)},
    };
}

}  // namespace gallery

// Building a shop: the screen, its pager and page buttons, the family's place cards, the status bar and the way
// back to the hub.
#include "market/shop.h"

#include "market/pager.h"
#include "market/place_card.h"
#include "market/shop_table.h"
#include "market/status_bar.h"
#include "gamestate/back_buttons.h"
#include "gamestate/context.h"
#include "ui/label.h"
#include "art/market/market_art.h"

namespace hfc {

namespace {

constexpr Vec2 kOffView{-200, 0};  // where the screen's own instance stands, outside every area

}  // namespace

ShopScreen::ShopScreen(Familia familia) : familia_(familia) { depth = 1000; }

void ShopScreen::draw(const World& world, DrawList& out) const {
    const Vec2 v = world.view_pos();
    out.picture(pictures::shop_backdrop(), 0, v);
    TextStyle style = centred(Font::button, 30, pictures::kOuro);
    style.fit_width = 340;
    out.text(std::string(loja(familia_).titulo.in(context(world).settings.idioma)), style, v + Vec2{773, 110});
}

void build_shop(World& world, Familia f) {
    const Vec2 v = world.view_pos();
    world.create<ShopScreen>(v + kOffView, f);
    const Handle pager = world.create<Pager>(v + kOffView, f).handle();
    world.create<PageButton>(v + kPreviousPageAt, pager, -1);
    world.create<PageButton>(v + kNextPageAt, pager, +1);
    create_place_cards(world, f);
    create_status_bar(world);
    create_back_to_hub(world);
}

void build_loja_goleiro(World& world) { build_shop(world, Familia::goleiro); }
void build_loja_defesa(World& world) { build_shop(world, Familia::defesa); }
void build_loja_meio(World& world) { build_shop(world, Familia::meio); }
void build_loja_ataque(World& world) { build_shop(world, Familia::ataque); }
void build_loja_tecnico(World& world) { build_shop(world, Familia::tecnico); }
void build_loja_estadio(World& world) { build_shop(world, Familia::estadio); }

}  // namespace hfc

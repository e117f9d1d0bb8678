// Place cards. They hold no copy of the place: every draw and release reads the career.
#include "market/place_card.h"

#include "market/card.h"
#include "market/message_box.h"
#include "market/places.h"
#include "market/shop_table.h"
#include "gamestate/context.h"
#include "art/market/market_art.h"

namespace hfc {

namespace {

// `full` draws the card with its values, `faint` draws it at 0.7 opacity without them.
enum class Look { nothing, full, faint };

Look look_in(Room room, Familia f) {
    switch (room) {
        case Room::inicial:
        case Room::nome_time:
        case Room::calendar:
        case Room::trofeus:
            return Look::nothing;
        case Room::menu:
        case Room::controle_time:
        case Room::eventos:
            return Look::full;
        // In the rooms not named above, a family is full only in its own shop: in the defenders'
        // shop the defenders are full and the midfielders faint. Stadium cards never ask, as draw
        // handles them earlier.
        default:
            return room == loja(f).sala ? Look::full : Look::faint;
    }
}

}  // namespace

PlaceCard::PlaceCard(Familia familia, int lugar) : familia_(familia), lugar_(lugar) {
    picture = familia == Familia::estadio ? &pictures::stadium_card() : &pictures::place_slot();
    clickable = true;
    depth = kPlaceCardDepth;
}

void PlaceCard::on_release(World& world, int touch, Vec2) {
    if (touch != 0 || current_room(world) != loja(familia_).sala) return;
    // The card must be the very instance under the pointer, and no box may be open, or a second
    // one would be stacked on it. The slot is tested before career() is used below.
    if (!(world.under_pointer() == handle()) || message_open(world) || !context(world).slot) return;
    if (indice_no_lugar(career(world), familia_, lugar_) == 0) return;
    open_sale_question(world, familia_, lugar_);
}

void PlaceCard::draw(const World& world, DrawList& out) const {
    const Context& ctx = context(world);
    if (!ctx.slot) return;
    // Read afresh at each draw, so a deal shows without the card being told.
    const int indice = indice_no_lugar(ctx.slot->career, familia_, lugar_);
    if (familia_ == Familia::estadio) {
        // The owned stadium, or its empty place, and only in the stadium shop.
        if (current_room(world) == Room::loja_estadio) out.picture(*picture, indice, pos);
        return;
    }
    const Look look = look_in(current_room(world), familia_);
    if (look == Look::nothing) return;
    // The slot behind is drawn without the fade; only the person or the empty-place picture over
    // it is dimmed.
    out.picture(*picture, 0, pos);
    const double fade = look == Look::full ? 1 : 0.7;
    if (indice == 0) {
        out.picture(pictures::empty_place(), 0, pos, {1, 1}, 0, fade);
        return;
    }
    const CardLook card = person_card(familia_, CardUse::lugar);
    out.picture(*card.picture, card.frame, pos, {1, 1}, 0, fade);
    if (look == Look::full) draw_person_values(out, ctx.settings.idioma, familia_, indice, pos, 1, CardUse::lugar);
}

void create_place_cards(World& world, Familia f) {
    const LojaInfo& l = loja(f);
    // The shop's table must hold a position for each place of the family, as `p` indexes it
    // directly.
    for (int p = 0; p < familia_info(f).lugares; ++p)
        world.create<PlaceCard>(world.view_pos() + l.cartas[static_cast<std::size_t>(p)], f, p);
}

}  // namespace hfc

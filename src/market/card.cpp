// Entry cards. The owned look comes from the owned-entry mirrors; whether a card asks anything, from the squad
// places, so an entry in the squad is never offered twice.
#include "market/card.h"

#include <string>

#include "market/catalogue.h"
#include "market/message_box.h"
#include "market/places.h"
#include "market/shop_table.h"
#include "gamestate/context.h"
#include "ui/label.h"
#include "art/market/market_art.h"

namespace hfc {

namespace {

// Draws catalogue entries as cards and turns a release into a buy question. An EntryCard fixes its
// picture and frame when constructed but looks up the entry's values again at each draw, so it
// stores nothing but family and index. person_card and draw_person_values take a CardUse, which
// lets place cards share the look. Drawing asks marcado for the owned look, while on_release asks
// no_elenco before opening the question.
constexpr double kOwnedAlpha = 0.3;

// The callers give `fit` for names and worded values, whose length varies, and leave it at 0 for
// numbers.
void card_text(DrawList& out, std::string s, Vec2 at, double alpha, double fit = 0) {
    TextStyle style = centred(Font::card, 16.5, kBlack);
    style.fit_width = fit;
    out.text(std::move(s), style, at, alpha);
}

std::string whole(int n) { return std::to_string(n); }

}  // namespace

CardLook person_card(Familia f, CardUse use) {
    if (f == Familia::tecnico) return {&pictures::coach_card(), 0};
    // The goalkeeper's place has a frame of its own, to match the two values left out in
    // draw_person_values.
    if (f == Familia::goleiro && use == CardUse::lugar) return {&pictures::player_card(), pictures::kCartaLugarGoleiro};
    // The family's enum value is the frame number, so the order of Familia and the frames of the
    // player card must change together.
    return {&pictures::player_card(), static_cast<int>(f)};
}

void draw_person_values(DrawList& out, int idioma, Familia f, int indice, Vec2 at, double alpha, CardUse use) {
    const Vec2 face_at = at + Vec2{f == Familia::ataque && use == CardUse::lugar ? -17.0 : -20.0, -33};
    if (f == Familia::tecnico) {
        const Tecnico* t = entrada_tecnico(indice);
        // An index outside the table yields nullptr, and then not even the face is drawn.
        if (!t) return;
        out.picture(pictures::face(), t->spr, face_at, {1, 1}, 0, alpha);
        card_text(out, std::string(t->nome), at + Vec2{0, -88}, alpha, 150);
        card_text(out, whole(t->preco), at + Vec2{5, 90}, alpha);
        card_text(out, whole(t->ataque), at + Vec2{-21, 23}, alpha);
        card_text(out, whole(t->defesa), at + Vec2{53, 23}, alpha);
        card_text(out, std::string(t->estilo.in(idioma)), at + Vec2{17, 45}, alpha, 96);
        card_text(out, std::string(t->temp.in(idioma)), at + Vec2{17, 67}, alpha, 96);
        return;
    }
    const Jogador* j = entrada_jogador(f, indice);
    if (!j) return;
    // Both conditions are needed: a goalkeeper's catalogue card still shows attack and kick.
    const bool place_of_keeper = f == Familia::goleiro && use == CardUse::lugar;
    out.picture(pictures::face(), j->spr, face_at, {1, 1}, 0, alpha);
    card_text(out, std::string(j->nome), at + Vec2{0, -88}, alpha, 150);
    card_text(out, whole(j->preco), at + Vec2{5, 90}, alpha);
    if (!place_of_keeper) card_text(out, whole(j->ataque), at + Vec2{-21, 23}, alpha);
    card_text(out, whole(j->defesa), at + Vec2{53, 23}, alpha);
    if (!place_of_keeper) card_text(out, whole(j->chute_mostrado()), at + Vec2{-21, 45}, alpha);
    card_text(out, whole(j->habilidade), at + Vec2{53, 45}, alpha);
    card_text(out, whole(j->range), at + Vec2{-12, 67}, alpha);
    card_text(out, whole(j->velocidade_mostrada()), at + Vec2{53, 67}, alpha);
}

EntryCard::EntryCard(Familia familia, int indice) : familia_(familia), indice_(indice) {
    if (familia == Familia::estadio) {
        picture = &pictures::stadium_card();
        // A stadium's index picks its frame directly, while a person's frame depends on the family
        // and not on the entry.
        frame = indice;
    } else {
        const CardLook look = person_card(familia, CardUse::catalogo);
        picture = look.picture;
        frame = look.frame;
    }
    clickable = true;
}

void EntryCard::on_release(World& world, int touch, Vec2) {
    // Only touch 0 counts, only on the card that is under the pointer, and not while a message box
    // is open.
    if (touch != 0 || !(world.under_pointer() == handle()) || message_open(world)) return;
    // The slot is checked here, before the next line reads the career.
    if (current_room(world) != loja(familia_).sala || !context(world).slot) return;
    // An entry already in the squad ends here without a question.
    if (no_elenco(career(world), familia_, indice_)) return;
    open_buy_question(world, familia_, indice_);
}

void EntryCard::draw(const World& world, DrawList& out) const {
    // Cards put out nothing at all in this room.
    if (current_room(world) == Room::inicial) return;
    const Context& ctx = context(world);
    const int idioma = ctx.settings.idioma;
    out.picture(*picture, shown_frame(), pos);
    if (familia_ == Familia::estadio) {
        const Estadio* e = entrada_estadio(indice_);
        if (!e) return;
        // The two lines stand on the page's upper or lower text row, whatever the card's position.
        const double y = e->linha_superior ? 205 : 410;
        TextStyle style;
        style.font = font_id(Font::button);
        style.size = 20;
        style.valign = VAlign::middle;
        const Vec2 v = world.view_pos();
        out.text(std::string(texto_preco_estadio.in(idioma)) + whole(e->preco) + "$", style, v + Vec2{125, y}, 0.7);
        out.text(std::string(texto_capacidade_estadio) + whole(e->capacidade), style, v + Vec2{302, y}, 0.7);
        return;
    }
    // Without a slot nothing counts as owned, so the values are drawn at full strength.
    const bool owned = ctx.slot && marcado(ctx.slot->career, familia_, indice_);
    // For an owned entry only the face and texts fade to 0.3; the card picture above is already
    // drawn at full strength.
    draw_person_values(out, idioma, familia_, indice_, pos, owned ? kOwnedAlpha : 1, CardUse::catalogo);
}

}  // namespace hfc

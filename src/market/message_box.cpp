// The message box and its buttons. One release does one thing: the world hands a release to the topmost
// instance alone, and the box and its buttons stand in front of every card.
#include "market/message_box.h"

#include <string>

#include "market/deal.h"
#include "market/places.h"
#include "market/shop_table.h"
#include "gamestate/context.h"
#include "ui/label.h"
#include "ui/number_text.h"
#include "art/market/market_art.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"

namespace hfc {

namespace {

constexpr Tri kPremio{"You win ", "Voce ganhou ", "Ganaste "};
constexpr Tri kSim{"YES", "SIM", "SI"};
constexpr Tri kNao{"NO", "NAO", "NO"};
constexpr double kButtonScale = 0.65;
constexpr Vec2 kYesOffset{-100, 84};  // YES at (400, 365) and NO at (600, 365) of the view
constexpr Vec2 kNoOffset{100, 84};

// The box position is fixed in the view, so the view's own position is added to place it in the
// world. `premio` stays 0 for every box but the prize.
BoxAvisos& open(World& world, BoxAvisos::Tipo tipo, Familia f, int indice, int lugar, double premio = 0) {
    const Vec2 at = world.view_pos() + (tipo == BoxAvisos::Tipo::premio ? kPrizeBoxAt : kBoxAt);
    return world.create<BoxAvisos>(at, tipo, f, indice, lugar, premio);
}

// Box and buttons know each other by handle: a button passes its release to the box, and the box
// removes both buttons when answered. Only questions get them, so the handles of other boxes are
// never set.
void add_buttons(World& world, BoxAvisos& box) {
    box.yes = world.create<DialogButton>(box.pos + kYesOffset, box.handle(), true).handle();
    box.no = world.create<DialogButton>(box.pos + kNoOffset, box.handle(), false).handle();
}

}  // namespace

BoxAvisos::BoxAvisos(Tipo tipo, Familia familia, int indice, int lugar, double premio)
    : tipo_(tipo), familia_(familia), indice_(indice), lugar_(lugar), premio_(premio) {
    picture = &pictures::message_box();
    // Both questions share one frame and both notices another; the prize has its own.
    frame = tipo == Tipo::compra || tipo == Tipo::venda ? pictures::kCaixaPergunta
            : tipo == Tipo::premio                      ? pictures::kCaixaPremio
                                                        : pictures::kCaixaAviso;
    clickable = true;
    depth = kBoxDepth;
}

void BoxAvisos::on_release(World& world, int touch, Vec2) {
    if (touch != 0) return;
    // A notice goes, silently, with a release on it; a question stays until YES or NO.
    if (tipo_ == Tipo::limite || tipo_ == Tipo::dinheiro) world.destroy(*this);
}

void BoxAvisos::on_release_anywhere(World& world, int touch, Vec2) {
    // The alive() test keeps a box that is already destroyed from paying a second time. Without a
    // slot there is no career to pay into, so the box stays open.
    if (touch != 0 || tipo_ != Tipo::premio || !alive() || !context(world).slot) return;
    career(world).valores.Money += premio_;
    world.destroy(*this);
}

void BoxAvisos::answer(World& world, bool sim) {
    // A second answer to a box already closed is ignored, so one question cannot make two deals.
    if (!alive()) return;
    for (Handle h : {yes, no})
        if (Instance* b = world.get(h)) world.destroy(*b);
    // The box goes before the deal is made, so a notice opened by a refusal does not share the
    // screen with the question. The members are still read below, which counts on destroy not
    // freeing the instance at once.
    world.destroy(*this);
    Context& ctx = context(world);
    if (!sim || !ctx.slot) return;
    Career& c = ctx.slot->career;
    if (tipo_ == Tipo::compra) {
        // comprar checks everything again, so the outcome rests on the career as it is now, not as
        // it was when the question opened.
        switch (comprar(c, familia_, indice_, ctx.settings.idioma)) {
            case Desfecho::feito:
                play_sound(world, Som::dinheiro);
                break;
            case Desfecho::sem_lugar:
                show_limit_notice(world, familia_);
                break;
            case Desfecho::sem_dinheiro:
                show_money_notice(world);
                break;
            // Nothing was changed and no notice follows; the question has simply closed.
            case Desfecho::recusado:
                break;
        }
    } else if (tipo_ == Tipo::venda && vender(c, familia_, lugar_) == Desfecho::feito) {
        play_sound(world, Som::dinheiro);
    }
}

void BoxAvisos::draw(const World& world, DrawList& out) const {
    const Vec2 v = world.view_pos();
    // The order of drawing matters: the dark veil covers the whole view first, then the box
    // picture and its text go over it.
    out.rect(Box{v, v + world.geometry().view_size}, kBlack, 0.4);
    Instance::draw(world, out);
    const int idioma = context(world).settings.idioma;
    // The money notice and the prize carry goleiro only to fill the field; their texts take
    // nothing from this row.
    const LojaInfo& l = loja(familia_);
    std::string text;
    switch (tipo_) {
        case Tipo::compra:
            text = std::string(l.pergunta_compra.in(idioma)) + std::to_string(preco(familia_, indice_));
            break;
        case Tipo::venda:
            // A price of 700 asks about 350, the same sum vender pays.
            text = std::string(l.pergunta_venda.in(idioma)) + std::to_string(preco(familia_, indice_) / 2);
            break;
        case Tipo::limite:
            text = l.aviso_limite.in(idioma);
            break;
        case Tipo::dinheiro:
            text = kSemDinheiro.in(idioma);
            break;
        // The prize has a single larger line fitted to a width, so it returns before the wrapped
        // style the other boxes share.
        case Tipo::premio: {
            TextStyle style = centred(Font::notice, 30);
            style.fit_width = 420;
            shadowed_text(out, std::string(kPremio.in(idioma)) + number_to_text(premio_) + "$", style,
                          pos + Vec2{0, 10});
            return;
        }
    }
    TextStyle style = centred(Font::notice, 24);
    style.wrap = 350;
    style.line_spacing = 1.25;  // 35 units from line to line
    style.fit_height = 150;
    shadowed_text(out, text, style, pos + Vec2{0, -20});
}

DialogButton::DialogButton(Handle box, bool sim) : box_(box), sim_(sim) {
    picture = &pictures::dialog_button(sim);
    scale = {kButtonScale, kButtonScale};
    clickable = true;
    // A lower depth lies further in front, so the button at -30000001 stands before its box at
    // -30000000 and gets the release.
    depth = kBoxDepth - 1;
}

void DialogButton::on_press(World& world, int touch, Vec2) {
    if (touch != 0) return;
    frame = 1;
    play_sound(world, Som::click);
}

// A press that slides off the button brings back the resting frame without answering.
void DialogButton::on_leave(World&) { frame = 0; }

void DialogButton::on_release(World& world, int touch, Vec2) {
    if (touch != 0) return;
    frame = 0;
    if (auto* box = world.get<BoxAvisos>(box_)) {
        // answer destroys this button along with the box, so nothing should follow this call. If
        // the box is already gone, the button removes itself instead.
        box->answer(world, sim_);
    } else {
        world.destroy(*this);
    }
}

void DialogButton::draw(const World& world, DrawList& out) const {
    Instance::draw(world, out);
    TextStyle style = centred(Font::button, 24);
    style.fit_width = 100;
    // The label moves down 2 units with the pressed frame.
    const Vec2 press_shift = shown_frame() == 1 ? Vec2{0, 2} : Vec2{0, 0};
    shadowed_text(out, (sim_ ? kSim : kNao).in(context(world).settings.idioma), style, pos + press_shift);
}

void open_buy_question(World& world, Familia f, int indice) {
    // The place is passed as 0 and never used: comprar finds the first free one itself.
    add_buttons(world, open(world, BoxAvisos::Tipo::compra, f, indice, 0));
}

void open_sale_question(World& world, Familia f, int lugar) {
    // The index is needed for the price in the text; the sale itself goes by `lugar`. The career
    // is read here, so a slot must be loaded.
    const int indice = indice_no_lugar(career(world), f, lugar);
    add_buttons(world, open(world, BoxAvisos::Tipo::venda, f, indice, lugar));
}

void show_limit_notice(World& world, Familia f) { open(world, BoxAvisos::Tipo::limite, f, 0, 0); }

void show_money_notice(World& world) { open(world, BoxAvisos::Tipo::dinheiro, Familia::goleiro, 0, 0); }

void show_prize(World& world, double premio) { open(world, BoxAvisos::Tipo::premio, Familia::goleiro, 0, 0, premio); }

// The prize box counts too, as it is of the same class.
bool message_open(const World& world) { return world.exists<BoxAvisos>(); }

}  // namespace hfc

// The status bar: black numbers on paper pills, at fixed points of the view.
#include "market/status_bar.h"

#include "gamestate/context.h"
#include "ui/label.h"
#include "ui/number_text.h"
#include "art/market/market_art.h"

namespace hfc {

namespace {

void number(DrawList& out, std::string s, Vec2 at) {
    TextStyle style = centred(Font::notice, 22, kBlack);
    style.fit_width = 78;
    out.text(std::move(s), style, at);
}

}  // namespace

DrawStatusJogadores::DrawStatusJogadores() { depth = -50; }

void DrawStatusJogadores::draw(const World& world, DrawList& out) const {
    const Context& ctx = context(world);
    if (!ctx.slot) return;
    const Valores& v = ctx.slot->career.valores;
    const Vec2 view = world.view_pos();
    const bool estadio = current_room(world) == Room::loja_estadio;
    out.picture(pictures::status_bar(), estadio ? 1 : 0, view + Vec2{0, pictures::kBarraTopo});
    // Only the cash can hold a fraction, and it is shown rounded down.
    if (estadio) {
        number(out, floor_text(v.Money), view + Vec2{280, 532});
        number(out, number_to_text(v.torcida), view + Vec2{514, 532});
        number(out, number_to_text(v.capacidade), view + Vec2{798, 532});
    } else {
        number(out, floor_text(v.Money), view + Vec2{88, 536});
        number(out, number_to_text(v.ataque), view + Vec2{272, 536});
        number(out, number_to_text(v.defesa), view + Vec2{452, 536});
    }
}

// It stands below the shops' card area and left of the squad screen's place-card area, so that neither a page
// change nor a tab press takes it away.
void create_status_bar(World& world) {
    world.create<DrawStatusJogadores>(world.view_pos() + Vec2{0, pictures::kBarraTopo});
}

}  // namespace hfc

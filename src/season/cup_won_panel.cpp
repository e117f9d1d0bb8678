// The cup prize and its panel.
#include "season/cup_won_panel.h"

#include <algorithm>

#include "story/letters.h"
#include "gamestate/context.h"
#include "ui/label.h"
#include "ui/number_text.h"
#include "art/paint/fonts.h"
#include "art/season/season_art.h"

namespace hfc {

// Pays the prize for a won cup and shows it on a panel. A final is due while the stage is 9 and
// the club leads; releasing the panel pays it, asks for a save and, on a cup screen, goes to the
// events screen. Payment resets the stage, so the same win cannot be paid again.
PremioCopa premio_copa(int nivel) {
    static constexpr PremioCopa kPremios[6] = {{2000, 100000}, {4000, 200000}, {6000, 300000},
                                               {8000, 500000}, {9000, 700000}, {10000, 1000000}};
    if (nivel < 1 || nivel > 6) return {};
    return kPremios[nivel - 1];
}

bool final_de_copa_pendente(const Career& c) {
    return c.eliminatoria.copa == 9 && c.eliminatoria.eu > c.eliminatoria.voce;
}

void pagar_copa(Career& c, int nivel) {
    if (!final_de_copa_pendente(c) || nivel < 1 || nivel > 6) return;
    Valores& v = c.valores;
    const PremioCopa p = premio_copa(nivel);
    v.torcida += p.torcida;
    v.Money += p.dinheiro;
    c.trofeus.copa[static_cast<std::size_t>(nivel - 1)] = true;
    // Winning level 5 or 6 sets the cup level to 6.
    if (nivel >= 5) {
        v.copa = 6;
        desbloquear_copa_vencida(c, nivel);
    }
    v.ganhou = true;
    // Ends the pending state, so this must come after the check at the top.
    c.eliminatoria.eu = 0;
    c.eliminatoria.voce = 0;
    c.eliminatoria.copa = 1;
}

// The level is clamped to 1 to 6, which keeps the frame within 0 to 5 and the prize defined.
FinalCopa::FinalCopa(int nivel, bool na_copa) : nivel_(std::clamp(nivel, 1, 6)), na_copa_(na_copa) {
    picture = &pictures::cup_won_panel();
    frame = nivel_ - 1;
    clickable = true;
    depth = -600;
}

void FinalCopa::on_release(World& world, int touch, Vec2) {
    // Only the first touch counts, and a panel already destroyed does nothing.
    if (touch != 0 || !alive()) return;
    Context& ctx = context(world);
    pagar_copa(ctx.slot->career, nivel_);
    // Stored at once, so that no way of ending the program loses the prize or pays it twice.
    ctx.slot->salvar = true;
    if (na_copa_) go_to(world, Room::eventos);
    world.destroy(*this);
}

void FinalCopa::draw(const World& world, DrawList& out) const {
    Instance::draw(world, out);
    TextStyle s = centred(Font::notice, 40);
    out.text(money_text(premio_copa(nivel_).dinheiro), s, pos + Vec2{0, 158}, 0.9);
}

FinalCopa& create_cup_won_panel(World& world, Vec2 at, int nivel, bool na_copa) {
    return world.create<FinalCopa>(at, nivel, na_copa);
}

bool cup_won_open(const World& world) { return world.exists<FinalCopa>(); }

}  // namespace hfc

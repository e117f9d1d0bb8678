// The squad screen. It opens on the goalkeeper's tab; the tabs and everything else but the place cards stand
// outside the place-card area, so a tab press hides the place cards alone.
#include "market/squad_screen.h"

#include <array>

#include "market/place_card.h"
#include "market/places.h"
#include "market/shop_table.h"
#include "market/status_bar.h"
#include "gamestate/back_buttons.h"
#include "gamestate/context.h"
#include "ui/label.h"
#include "art/market/market_art.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"

namespace hfc {

namespace {

constexpr Tri kTitulo{"TEAM", "TIME", "EQUIPO"};
constexpr std::array<Familia, 4> kPosicoes{Familia::goleiro, Familia::defesa, Familia::meio, Familia::ataque};
// The tabs' feet (y 134) stay clear of the upper place cards, whose tops stand at y 138.
constexpr double kTabsY = 106;
constexpr std::array<double, 4> kTabsX{614, 720, 826, 932};

// The ten places on the tactics board, the goal on the left: one line per position, places top to bottom.
Vec2 marker_at(Familia f, int lugar) {
    if (f == Familia::goleiro) return {100, 312};
    const double x = f == Familia::defesa ? 196 : f == Familia::meio ? 302 : 410;
    return {x, 216.0 + 96 * lugar};
}

}  // namespace

SquadScreen::SquadScreen() : mostrada(Familia::goleiro) { depth = 1000; }

void SquadScreen::draw(const World& world, DrawList& out) const {
    const Context& ctx = context(world);
    const Vec2 v = world.view_pos();
    out.picture(pictures::squad_backdrop(), 0, v);
    TextStyle title = centred(Font::chalk, 34, 0xf4efe2);
    title.fit_width = 300;
    out.text(std::string(kTitulo.in(ctx.settings.idioma)), title, v + Vec2{281, 124}, 0.9);
    if (!ctx.slot) return;
    for (Familia f : kPosicoes) {
        const bool shown = mostrada == f;
        for (int p = 0; p < familia_info(f).lugares; ++p) {
            const bool filled = indice_no_lugar(ctx.slot->career, f, p) != 0;
            const int look = shown ? (filled ? 2 : 3) : (filled ? 1 : 0);
            out.picture(pictures::place_marker(), look, v + marker_at(f, p));
        }
    }
}

BotaoEscolha::BotaoEscolha(Handle screen, Familia posicao) : screen_(screen), posicao_(posicao) {
    picture = &pictures::position_tab();
    clickable = true;
}

// Takes the place cards shown so far out of play, and everything else in the place-card area with them.
void BotaoEscolha::hide_place_cards(World& world) const {
    const Vec2 v = world.view_pos();
    world.deactivate_region(Box{v + kAreaLugaresMin, v + kAreaLugaresMax});
    if (auto* screen = world.get<SquadScreen>(screen_)) screen->mostrada.reset();
}

void BotaoEscolha::on_press(World& world, int touch, Vec2) {
    if (touch != 0) return;
    frame = 1;
    play_sound(world, Som::click);
    hide_place_cards(world);
}

void BotaoEscolha::on_release(World& world, int touch, Vec2) {
    if (touch != 0) return;
    frame = 0;
    // A press begun off the tabs hid nothing, so the release clears the area itself: one set of cards at a time.
    hide_place_cards(world);
    create_place_cards(world, posicao_);
    if (auto* screen = world.get<SquadScreen>(screen_)) screen->mostrada = posicao_;
}

void BotaoEscolha::on_leave(World&) { frame = 0; }

void BotaoEscolha::draw(const World& world, DrawList& out) const {
    const auto* screen = world.get<SquadScreen>(screen_);
    const bool shown = screen && screen->mostrada == posicao_;
    const int f = shown_frame() == 1 ? 1 : shown ? 2 : 0;
    out.picture(*picture, f, pos);
    TextStyle style = centred(Font::small, 17);
    style.fit_width = 86;
    const Vec2 at = pos + Vec2{0, f == 1 ? 5.0 : f == 2 ? 0.0 : 2.0};
    shadowed_text(out, loja(posicao_).titulo.in(context(world).settings.idioma), style, at);
}

void build_menu(World& world) {
    const Vec2 v = world.view_pos();
    const Handle screen = world.create<SquadScreen>(v + Vec2{-200, 0}).handle();
    for (std::size_t i = 0; i < kPosicoes.size(); ++i)
        world.create<BotaoEscolha>(v + Vec2{kTabsX[i], kTabsY}, screen, kPosicoes[i]);
    create_place_cards(world, Familia::goleiro);
    create_status_bar(world);
    create_back_to_hub(world);
}

}  // namespace hfc

// The country screen: a heading and three flag cards.
#include "gamestate/new_game/country_screen.h"

#include "gamestate/context.h"
#include "gamestate/new_game/heading.h"
#include "ui/decor.h"
#include "ui/label.h"
#include "art/front/new_game_art.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"

namespace hfc {

namespace {

// Lays out the country choice of a new game and stores the answer. One number per card selects its
// picture, its name and the value written to the career, after which the club-name room opens. A
// slot must already be open, because the release writes straight into its career.
constexpr Tri kTitle{"Select your league", "Escolha sua liga", "Elige tu liga"};
// Indexed by `pais`, so the order must match the numbers stored in the career.
constexpr Tri kCountries[] = {
    {"Brazil", "Brasil", "Brasil"},
    {"England", "Inglaterra", "Inglaterra"},
    {"Spain", "Espanha", "Espana"},
};

}  // namespace

CountryButton::CountryButton(const Settings& settings, int pais_) : pais(pais_), settings_(settings) {
    picture = &pictures::country_button(pais_);
    clickable = true;
}

void CountryButton::on_press(World& world, int touch, Vec2) {
    if (touch == 0) play_sound(world, Som::click);
}

void CountryButton::on_release(World& world, int touch, Vec2) {
    if (touch != 0) return;
    // Replaces the 3 that stands for no country; until then started() refuses the slot.
    career(world).valores.pais = pais;
    go_to(world, Room::nome_time);
}

void CountryButton::draw(const World& world, DrawList& out) const {
    Instance::draw(world, out);
    TextStyle style = centred(Font::button, 34);
    // Keeps a long name within the card's width.
    style.fit_width = picture->size.x;
    // The name stands 80 units above the card, its black copy one right and two down.
    shadowed_text(out, kCountries[pais].in(settings_.idioma), style, pos - Vec2{0, 80});
}

void build_country_screen(World& world) {
    Context& ctx = context(world);
    world.create<Decor>({0, 0}, pictures::country_backdrop());
    world.create<Heading>({505, 130}, ctx.settings, kTitle, 44, 400);
    // The cards stand at x 215, 505 and 795, so the middle one lines up with the heading.
    for (int p = 0; p < 3; ++p) world.create<CountryButton>({215.0 + 290 * p, 360}, ctx.settings, p);
}

}  // namespace hfc

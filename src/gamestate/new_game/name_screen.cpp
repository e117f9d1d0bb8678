// The club-name screen's layout and its START button.
#include "gamestate/new_game/name_screen.h"

#include "gamestate/back_buttons.h"
#include "gamestate/context.h"
#include "gamestate/new_game/heading.h"
#include "gamestate/new_game/keyboard.h"
#include "gamestate/new_game/name_field.h"
#include "ui/decor.h"
#include "art/front/new_game_art.h"
#include "art/front/ui_pictures.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"

namespace hfc {

namespace {

constexpr Tri kPrompt{"Type the name of your team:", "Digite o nome do seu time:", "Escriba el nombre de su equipo:"};
constexpr Tri kStart{"START", "START", "START"};

bool named(const std::string& nome) { return !nome.empty() && nome != kPlaceholderName; }

void start(World& world) {
    play_sound(world, Som::click);
    if (named(career(world).valores.nome)) go_to(world, Room::historia);
}

}  // namespace

StartButton::StartButton(const Settings& settings)
    : Button(settings, pictures::lead_button(), kStart, start, Feel::quiet) {
    label_style.size = 32;
}

void StartButton::on_update(World& world) {
    visible = named(career(world).valores.nome);
    clickable = visible;
}

void build_name_screen(World& world) {
    Context& ctx = context(world);
    world.create<Decor>({0, 0}, pictures::name_backdrop());
    // The keyboard fills the view's width and hangs its keys from the top, so the prompt stands below them.
    world.create<Heading>({505, 268}, ctx.settings, kPrompt, 32, 600);
    world.create<NameField>({505, 372});
    auto& go = world.create<StartButton>({505, 482}, ctx.settings);
    go.visible = go.clickable = false;
    world.create<Keyboard>({0, 0});
    // Back to the country screen; the usual return place lies on the keys' top row.
    world.create<BackButton>({950, 512}, ctx.settings, [](World& w) { go_to(w, Room::pais); });
}

}  // namespace hfc

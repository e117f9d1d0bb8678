// The title screen's buttons and backdrop. Entering it frees the cached pictures.
#include "gamestate/title_screen.h"

#include "gamestate/context.h"
#include "gamestate/front_buttons.h"
#include "ui/button.h"
#include "ui/decor.h"
#include "art/front/title_art.h"
#include "art/front/ui_pictures.h"

namespace hfc {

namespace {

// Entering the screen releases the textures before any button is made, then lays the backdrop and
// places the buttons over it. START and TUTORIAL only change room, so no slot is opened from here.
constexpr Tri kStart{"START", "INICIAR", "INICIO"};
constexpr Tri kTutorial{"TUTORIAL", "TUTORIAL", "TUTORIAL"};

}  // namespace

void build_title_screen(World& world) {
    Context& ctx = context(world);
    world.release_textures();
    world.create<Decor>({0, 0}, pictures::title_backdrop());
    world.create<Button>({500, 320}, ctx.settings, pictures::lead_button(), kStart,
                         [](World& w) { go_to(w, Room::escolha_save); });
    world.create<Button>({500, 395}, ctx.settings, pictures::button(), kTutorial,
                         [](World& w) { go_to(w, Room::tutorial); });
    world.create<BotaoMudo>({950, 42}, ctx.settings);
    // The centres fall at x 410, 500 and 590, which keeps the row centred under the two buttons at
    // 500.
    for (int i = 0; i < 3; ++i) world.create<LanguageButton>({410.0 + 90 * i, 492}, ctx.settings, i);
}

}  // namespace hfc

// The tutorial menu's layout: the topics in a column under the board's heading.
#include "gamestate/tutorial/tutorial_menu.h"

#include "gamestate/back_buttons.h"
#include "gamestate/context.h"
#include "gamestate/tutorial/topicos.h"
#include "ui/button.h"
#include "ui/decor.h"
#include "art/front/tutorial_art.h"
#include "art/front/ui_pictures.h"

namespace hfc {

namespace {

// Sets up the topic menu: the chalkboard backdrop, one button per entry of topicos() from top to
// bottom at a fixed step, and last the way back to the title.
constexpr double kColumnX = 500;
constexpr double kFirstY = 172;
constexpr double kStep = 75;

}  // namespace

void build_tutorial_menu(World& world) {
    Context& ctx = context(world);
    world.create<Decor>({0, 0}, pictures::chalkboard()).frame = static_cast<int>(pictures::Quadro::menu);
    double y = kFirstY;
    for (const Topic& t : topicos()) {
        // The handler runs long after this loop, so it captures its own copy of the room and needs
        // nothing of the loop's variables.
        const Room room = t.room;
        world.create<Button>({kColumnX, y}, ctx.settings, pictures::button(), t.botao,
                             [room](World& w) { go_to(w, room); });
        y += kStep;
    }
    create_back_to_title(world);
}

}  // namespace hfc

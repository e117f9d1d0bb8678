// The topic screens share one layout; each builder names its topic.
#include "gamestate/tutorial/topic_screens.h"

#include "gamestate/back_buttons.h"
#include "gamestate/context.h"
#include "gamestate/tutorial/tutorial_drawer.h"
#include "ui/decor.h"

namespace hfc {

namespace {

void build_topic(World& world, Topico topico) {
    world.create<Decor>({0, 0}, pictures::chalkboard()).frame = static_cast<int>(topic(topico).quadro);
    world.create<TutorialDrawer>({0, 0}, topico);
    // The tutorial back button: to the menu, with the back click.
    world.create<BackButton>(kReturnPlace, context(world).settings, [](World& w) { go_to(w, Room::tutorial); });
}

}  // namespace

void build_tutorial_jogadores(World& world) { build_topic(world, Topico::jogadores); }
void build_tutorial_estadios(World& world) { build_topic(world, Topico::estadios); }
void build_tutorial_treinadores(World& world) { build_topic(world, Topico::treinadores); }
void build_tutorial_geral(World& world) { build_topic(world, Topico::geral); }
void build_tutorial_jogo(World& world) { build_topic(world, Topico::jogo); }

}  // namespace hfc

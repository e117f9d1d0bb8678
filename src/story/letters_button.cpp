// The button's two looks follow the new-letter flag every frame; its release opens the letters without a sound.
#include "story/letters_button.h"

#include "gamestate/context.h"
#include "art/story/story_art.h"

namespace hfc {

namespace {

class BotaoCartas : public Instance {
  public:
    BotaoCartas() {
        picture = &pictures::letters_button();
        clickable = true;
    }
    void on_create(World& world) override { on_update(world); }
    void on_update(World& world) override { frame = career(world).cartas.existe_carta ? 1 : 0; }
    void on_release(World& world, int touch, Vec2) override {
        if (touch == 0) go_to(world, Room::carta);
    }
};

}  // namespace

void create_letters_button(World& world) { world.create<BotaoCartas>(world.view_pos() + kPosicaoBotaoCartas); }

}  // namespace hfc

// The events screen's buttons at their fixed places, and the tips box of the first weeks. The bank and wheel
// buttons act at the release alone.
#include "app/events_screen.h"

#include "season/next_match.h"
#include "story/letters_button.h"
#include "gamestate/back_buttons.h"
#include "gamestate/context.h"
#include "gamestate/tutorial/tips_box.h"
#include "ui/decor.h"
#include "art/season/bank_art.h"

namespace hfc {

namespace {

// An icon button of the board: it opens its screen on release, and may light up.
class BotaoIcone : public Instance {
  public:
    using Aceso = bool (*)(const Career&);
    BotaoIcone(const Picture& p, Room sala, Aceso aceso) : sala_(sala), aceso_(aceso) {
        picture = &p;
        clickable = true;
    }
    void on_update(World& world) override {
        if (aceso_) frame = aceso_(career(world)) ? 1 : 0;
    }
    void on_release(World& world, int touch, Vec2) override {
        if (touch == 0) go_to(world, sala_);
    }

  private:
    Room sala_;
    Aceso aceso_;
};

}  // namespace

void build_eventos(World& world) {
    world.create<Decor>({0, 0}, pictures::events_backdrop());
    world.create<BotaoIcone>({250, 200}, pictures::bank_icon_button(), Room::banco, nullptr);
    // Lit while a spin is available.
    world.create<BotaoIcone>({500, 200}, pictures::wheel_icon_button(), Room::roleta,
                             [](const Career& c) { return c.status.rodadas_falta == 0; });
    create_letters_button(world);
    BotaoJogarImportante& proximo = create_next_match_button(world, {500, 380});
    proximo.scale = {1.3, 1.3};
    proximo.label_style.size = 32;
    create_back_to_hub(world);
    create_tips_box(world);
}

}  // namespace hfc

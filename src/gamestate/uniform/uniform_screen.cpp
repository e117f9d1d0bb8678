// The uniform screen's layout: the shirt on the left, its layers in depth order, the panel of rows on the right.
#include "gamestate/uniform/uniform_screen.h"

#include "gamestate/back_buttons.h"
#include "gamestate/context.h"
#include "gamestate/uniform/crest_name_label.h"
#include "gamestate/uniform/uniform_arrow.h"
#include "gamestate/uniform/uniform_picker.h"
#include "gamestate/uniform/uniform_row.h"
#include "ui/decor.h"
#include "ui/label.h"
#include "art/front/uniform_art.h"

namespace hfc {

namespace {

// Builds the screen from separate instances and writes the result back when it is left. Pickers,
// arrows and rows hold no pointers to each other; they meet through the Peca they share, looked up
// in the world. The chosen designs live in the pickers until store_uniform copies them into the
// slot.
constexpr Vec2 kShirtAt{380, 292};
constexpr Vec2 kPanelAt{650, 96};
constexpr Vec2 kHeadingAt{810, 138};
constexpr double kFirstRowY = 206;
constexpr double kRowStep = 84;
constexpr double kMinusX = 700;
constexpr double kPlusX = 920;
constexpr double kRowX = 810;

constexpr Tri kHeading{"UNIFORM", "UNIFORME", "UNIFORME"};
constexpr Colour kHeadingGold = 0xe2a81b;

// Far to near: the shirt, the details, the collar, the crest, the folds over all of them, then the name.
struct Layer {
    Peca peca;
    // The greater depth lies further back.
    int depth;
};
constexpr Layer kLayers[] = {{Peca::camisa, 60}, {Peca::adorno2, 59}, {Peca::adorno1, 58}, {Peca::escudo, 57}};
// Falls between the crest at 57 and the name label, which sets its own depth to 55.
constexpr int kFoldsDepth = 56;

// The rows, top to bottom.
constexpr Peca kRows[] = {Peca::camisa, Peca::escudo, Peca::adorno1, Peca::adorno2};

class Heading : public Instance {
  public:
    void draw(const World& world, DrawList& out) const override {
        TextStyle style = centred(Font::button, 34, kHeadingGold);
        // A longer heading is shrunk to this width, so a translation cannot run past it.
        style.fit_width = 260;
        shadowed_text(out, kHeading.in(context(world).settings.idioma), style, pos);
    }
};

}  // namespace

void build_uniform_screen(World& world) {
    world.create<Decor>({0, 0}, pictures::dressing_room());
    for (const Layer& layer : kLayers) {
        // The crest is placed by its own offset; the other layers share the shirt's position.
        const Vec2 at = layer.peca == Peca::escudo ? kShirtAt + pictures::kCrestOnShirt : kShirtAt;
        world.create<UniformPicker>(at, layer.peca).depth = layer.depth;
    }
    world.create<Decor>(kShirtAt, pictures::uniform_folds(), kFoldsDepth);
    // The offsets chain from shirt to crest to ribbon, so moving kShirtAt moves the name along
    // with the layers.
    world.create<CrestNameLabel>(kShirtAt + pictures::kCrestOnShirt + pictures::kRibbonOnCrest);

    world.create<Decor>(kPanelAt, pictures::uniform_panel(), 900);
    world.create<Heading>(kHeadingAt);
    for (int i = 0; i < 4; ++i) {
        // The rows stand at 206, 290, 374 and 458.
        const double y = kFirstRowY + kRowStep * i;
        const Peca peca = kRows[i];
        world.create<UniformArrow>({kMinusX, y}, peca, -1);
        world.create<UniformArrow>({kPlusX, y}, peca, +1);
        world.create<UniformRow>({kRowX, y}, peca);
    }
    // store_uniform is handed over as the action of the way back, not called here.
    create_back_to_hub(world, store_uniform);
}

void store_uniform(World& world) {
    Context& ctx = context(world);
    // Without a slot there is no Status to write to and nothing to save.
    if (!ctx.slot) return;
    for (const UniformPicker* picker : world.all<UniformPicker>())
        status_field(ctx.slot->career.status, picker->peca()) = picker->numero();
    // This only raises the flag; the saving itself is not done here.
    ctx.slot->salvar = true;
}

}  // namespace hfc

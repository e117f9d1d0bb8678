// Settings: the sound and language buttons of the title, and the two speed buttons.
#include "gamestate/settings_screen.h"

#include "gamestate/back_buttons.h"
#include "gamestate/context.h"
#include "gamestate/front_buttons.h"
#include "ui/button.h"
#include "ui/decor.h"
#include "ui/label.h"
#include "art/front/front_art.h"
#include "art/front/ui_pictures.h"

namespace hfc {

namespace {

constexpr Tri kLanguage{"Language", "Linguagem", "idioma"};
constexpr Tri kSpeed{"Speed of the game", "Veloc idade  do  jogo", "La velocidad del juego"};

// The two captions. The language is looked up at each drawing, so a language chosen on this screen
// shows without rebuilding it.
class Headings : public Instance {
  public:
    explicit Headings(const Settings& s) : settings_(s) { depth = 100; }
    void draw(const World&, DrawList& out) const override {
        const TextStyle style = centred(Font::button, 30);
        shadowed_text(out, kLanguage.in(settings_.idioma), style, {500, 40});
        shadowed_text(out, kSpeed.in(settings_.idioma), style, {500, 300});
    }

  private:
    // A reference, so the settings must outlive this object; the builder passes the context's own.
    const Settings& settings_;
};

// A speed button shows its chosen frame while its speed is the game's.
class BotaoVelocidade : public Button {
  public:
    // The base button gets an empty action, because the work is done in on_release.
    BotaoVelocidade(const Settings& s, Tri label_, double value)
        : Button(s, pictures::button(), label_, {}), value_(value) {
        label_style = centred(Font::panel, 30);
        label_style.fit_width = 200;
        scale = {0.8, 1};  // two side by side, apart, within the panel
    }
    // The exact comparison holds because 1.0 and 0.5 have exact binary forms. With any other speed
    // neither button would show as chosen.
    void on_create(World& world) override { escolhido = career(world).valores.velocidade_jogo == value_; }
    // Only the first touch counts. After the base's own handling the speed is stored, and the loop
    // marks this button and unmarks the other, so one at most is chosen.
    void on_release(World& world, int touch, Vec2 at) override {
        if (touch != 0) return;
        Button::on_release(world, touch, at);
        career(world).valores.velocidade_jogo = value_;
        for (BotaoVelocidade* other : world.all<BotaoVelocidade>()) other->escolhido = other == this;
    }
    void draw(const World&, DrawList& out) const override {
        // Frame 2 wins over the button's usual frame, but the label below still drops two units
        // whenever shown_frame() is 1, chosen or not.
        DrawPicture look{picture, escolhido ? 2 : shown_frame(), pos, scale, 0, alpha, kWhite};
        out.commands.emplace_back(look);
        shadowed_text(out, label.in(settings_.idioma), label_style, pos + Vec2{0, shown_frame() == 1 ? 2.0 : 0.0});
    }
    bool escolhido = false;

  private:
    double value_;
};

}  // namespace

void build_settings_screen(World& world) {
    Context& ctx = context(world);
    world.create<Decor>({0, 0}, pictures::settings_backdrop());
    world.create<Headings>({0, 0}, ctx.settings);
    // Centres at x = 380, 500 and 620, the outer two in line with the speed buttons below.
    for (int i = 0; i < 3; ++i) world.create<LanguageButton>({380.0 + 120 * i, 150}, ctx.settings, i);
    world.create<BotaoMudo>({500, 215}, ctx.settings);
    world.create<BotaoVelocidade>({380, 400}, ctx.settings, Tri{"1X", "1X", "1X"}, 1.0);
    // The stored value runs against the label: 2X stores half of what 1X stores.
    world.create<BotaoVelocidade>({620, 400}, ctx.settings, Tri{"2X", "2X", "2X"}, 0.5);
    // Leaving only raises the request flag; the save service writes at its update. The slot is
    // dereferenced unchecked, so this screen needs an open one.
    create_back_to_hub(world, [](World& w) { context(w).slot->salvar = true; });
}

}  // namespace hfc

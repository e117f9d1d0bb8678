// Sound and language buttons.
#include "gamestate/front_buttons.h"

#include "art/front/ui_pictures.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"
#include "runtime/world.h"

namespace hfc {

// Lets the player switch sound and language directly in the shared Settings. The buttons keep a
// reference to it, so it must outlive them, and their updates derive the frame from it again,
// which keeps the picture right when something else changes the setting.
BotaoMudo::BotaoMudo(Settings& settings) : settings_(settings) {
    picture = &pictures::sound_button();
    clickable = true;
}

void BotaoMudo::on_update(World&) { frame = settings_.musica == 0 ? 1 : 0; }

void BotaoMudo::on_release(World& world, int touch, Vec2) {
    if (touch != 0) return;
    // `musica` is 0 while sound is on. The flip must come before master_gain below, which reads
    // the new value: 0 to 1 gives gain 0.
    settings_.musica = settings_.musica == 0 ? 1 : 0;
    frame = settings_.musica == 0 ? 1 : 0;
    world.set_master_gain(master_gain(settings_));
}

LanguageButton::LanguageButton(Settings& settings, int idioma) : settings_(settings), idioma_(idioma) {
    picture = &pictures::language_button(idioma);
    clickable = true;
    frame = settings.idioma == idioma ? 1 : 0;
}

// Choosing one language unlights the other buttons here, at their next update.
void LanguageButton::on_update(World&) { frame = settings_.idioma == idioma_ ? 1 : 0; }

void LanguageButton::on_press(World& world, int touch, Vec2) {
    if (touch == 0) play_sound(world, Som::click);
}

void LanguageButton::on_release(World&, int touch, Vec2) {
    if (touch != 0) return;
    settings_.idioma = idioma_;
    frame = 1;
}

}  // namespace hfc

// The buttons of the title and settings screens that change a program-wide setting: sound and language.
#pragma once

#include "ui/settings.h"
#include "runtime/instance.h"

namespace hfc {

// Shows frame 1 while sound is on; a release mutes or unmutes and sets the master gain.
class BotaoMudo : public Instance {
  public:
    explicit BotaoMudo(Settings& settings);
    void on_update(World& world) override;
    void on_release(World& world, int touch, Vec2 at) override;

  private:
    Settings& settings_;
};

// Shows frame 1 while its language is the current one; a press clicks, a release chooses it.
class LanguageButton : public Instance {
  public:
    LanguageButton(Settings& settings, int idioma);
    void on_update(World& world) override;
    void on_press(World& world, int touch, Vec2 at) override;
    void on_release(World& world, int touch, Vec2 at) override;

  private:
    Settings& settings_;
    int idioma_;
};

// The master gain that a sound setting asks for.
[[nodiscard]] inline double master_gain(const Settings& s) { return s.musica == 0 ? 1.0 : 0.0; }

}  // namespace hfc

// The club-name field: it shows the name as the keys type it, blinking, and cuts it to ten characters.
#pragma once

#include "runtime/instance.h"

namespace hfc {

inline constexpr int kNameLimit = 10;  // characters, not bytes

// Puts the placeholder into `nome` at its creation; from the first press on the screen it copies the first ten
// characters of the typed-text buffer into `nome` at every update, leaving the buffer as it is.
class NameField : public Instance {
  public:
    NameField();
    void on_create(World& world) override;
    void on_timer(World& world, int timer) override;
    void on_press(World& world, int touch, Vec2 at) override;
    void on_update(World& world) override;
    void draw(const World& world, DrawList& out) const override;

    int pisca = 1;    // 1 while shown, 0 while blanked by the blink
    int tamanho = 0;  // characters of `nome` at the start of the last update; the keys hide at kNameLimit

    static constexpr int kShownFrames = 6;
    static constexpr int kBlankFrames = 12;
    static constexpr int kBlinkTimer = 0;
};

}  // namespace hfc

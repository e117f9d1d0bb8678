// The one-message notices of the season: a tie won, the cup lost, a squad that is not full, and the two division
// notices. Each is the shared popup: the two of the tie close at any press, the others at a release.
#pragma once

#include "ui/popup.h"
#include "runtime/world.h"

namespace hfc {

enum class Aviso {
    passou,        // the tie is won
    caiu,          // out of the cup; closing it goes to the events screen
    precisa_time,  // PLAY with an empty player place
    copa1,         // the first-division notice (English only)
    copa2,         // the second-division notice (English only)
};

class AvisoPopup : public Popup {
  public:
    AvisoPopup(const Settings& settings, Aviso tipo);
    [[nodiscard]] Aviso tipo() const { return tipo_; }

  private:
    Aviso tipo_;
};

// The notice's text in a language.
[[nodiscard]] std::string texto_aviso(Aviso tipo, int idioma);

// Shows the notice at the middle of the view, unless one of its kind is up already.
void mostrar_aviso(World& world, Aviso tipo);
[[nodiscard]] bool aviso_aberto(const World& world, Aviso tipo);

}  // namespace hfc

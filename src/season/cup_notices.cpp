// The notices' texts and what closing each one does.
#include "season/cup_notices.h"

#include "season/club_records.h"
#include "gamestate/context.h"

namespace hfc {

namespace {

// Shows the season's notices and carries out what follows when one is closed. A notice is created
// only if none of its kind is up, and its popup is given a closing action that remembers the kind.
// Closing a won tie clears both scores; closing a lost cup also returns the stage to 1, asks for a
// new draw of the cup opponents and goes to the events screen. The other kinds change nothing on
// closing.
void fechar(World& world, Aviso tipo) {
    Context& ctx = context(world);
    if (!ctx.slot) return;
    Eliminatoria& e = ctx.slot->career.eliminatoria;
    if (tipo == Aviso::passou) {
        e.eu = 0;
        e.voce = 0;
    } else if (tipo == Aviso::caiu) {
        e.eu = 0;
        e.voce = 0;
        e.copa = 1;
        clubes(world).pedir_sorteio_copa();
        go_to(world, Room::eventos);
    }
}

}  // namespace

std::string texto_aviso(Aviso tipo, int idioma) {
    switch (tipo) {
        case Aviso::passou:
            return std::string(Tri{"You passed, congratulations!", "Voce passou de fase, parabens!",
                                   "Usted paso de la etapa, parabenos!"}
                                   .in(idioma));
        case Aviso::caiu:
            return std::string(
                Tri{"You lost the cup.", "Voce foi eliminado da copa", "Usted ha sido eliminado de la Copa"}.in(
                    idioma));
        case Aviso::precisa_time:
            return std::string(
                Tri{"You need a full team!", "Voce precisa de um time completo!", "Se necesita un equipo completo!"}.in(
                    idioma));
        case Aviso::copa1:
            // The two division notices ignore the language.
            return "You need to be in# the first division";
        case Aviso::copa2:
            return "You need to be in# the second division# or more.";
    }
    // Reached only by a value outside the enum.
    return {};
}

AvisoPopup::AvisoPopup(const Settings& settings, Aviso tipo)
    : Popup(
          settings, texto_aviso(tipo, settings.idioma), [tipo](World& w) { fechar(w, tipo); },
          tipo == Aviso::passou || tipo == Aviso::caiu ? Closes::on_press : Closes::on_release),
      tipo_(tipo) {}

void mostrar_aviso(World& world, Aviso tipo) {
    // Repeated requests do not stack copies, though notices of different kinds can be up together.
    if (aviso_aberto(world, tipo)) return;
    world.create<AvisoPopup>(world.view_pos() + Vec2{500, 281}, context(world).settings, tipo);
}

bool aviso_aberto(const World& world, Aviso tipo) {
    for (const AvisoPopup* a : world.all<AvisoPopup>())
        if (a->tipo() == tipo) return true;
    return false;
}

}  // namespace hfc

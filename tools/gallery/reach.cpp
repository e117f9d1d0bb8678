// Steps and prepared saves that the screens of several subsystems share.
#include "gallery/reach.h"

#include <string>

#include "support/saves.h"

namespace gallery {

Files founded() { return {{"save1.ini", hfc::test::founded_save()}}; }

Files match_day(const std::function<void(hfc::Career&)>& edit) {
    return {{"save1.ini", hfc::test::founded_save([edit](hfc::Career& c) {
                 hfc::test::full_squad(c);
                 c.valores.ataque = 160;
                 c.valores.defesa = 140;
                 // Runs last, so an edit can override the squad and both strengths. The default
                 // argument is an empty function, which would throw if called.
                 if (edit) edit(c);
             })}};
}

Reach hub_click(Vec2 at) {
    return [=](Driver& d) {
        open_slot(d);
        d.click(at);
    };
}

void tap_keys(Driver& d, std::string_view keys) {
    for (char c : keys) {
        // "^Rio ^" taps caps, R, i, o, space and caps, in that order.
        if (c == '^')
            d.click(places::kCaps);
        else if (c == ' ')
            d.click(places::kSpace);
        else
            d.click_label(std::string(1, c));
    }
}

std::function<void(hfc::Career&)> cup_at(int nivel, int fase, double eu, double voce, bool decidir, int pais) {
    return [=](hfc::Career& c) {
        c.valores.copa = nivel;
        c.valores.pais = pais;
        // Levels 1, 2 and 3 give divisions 4, 3 and 2; level 4 and above give 1.
        c.valores.divisao = nivel >= 4 ? 1 : 5 - nivel;
        c.valores.calendario = 3;
        c.eliminatoria.copa = fase;
        c.eliminatoria.eu = eu;
        c.eliminatoria.voce = voce;
        // Stored the other way round: a tie still to be decided has parar false.
        c.eliminatoria.parar = !decidir;
        c.valores.ataque = 230;
        c.valores.defesa = 205;
    };
}

Reach scene(hfc::Cena cena, const Reach& then) {
    return [=](Driver& d) {
        hfc::test::ir_para_a_cena(d, cena);
        // Lets the pointer go before `then`, so that a press there begins a new one.
        d.release();
        then(d);
    };
}

}  // namespace gallery

// The events screen: its three icon buttons lead to the bank, the wheel and the letters, and the wheel and the
// letters light up while a spin is available or a new letter waits.
#include <gtest/gtest.h>

#include "support/driver.h"
#include "support/routes.h"
#include "support/saves.h"
#include "gamestate/context.h"
#include "art/season/bank_art.h"
#include "art/story/story_art.h"

namespace hfc {
namespace {

int quadro(const test::Driver& d, const Picture& p) {
    for (const DrawCommand& c : d.frame().draw.commands)
        if (const auto* pic = std::get_if<DrawPicture>(&c); pic && pic->picture == &p) return pic->frame;
    return -1;
}

void abrir_eventos(test::Driver& d) { test::open_events(d); }

TEST(EventsScreen, TheIconButtonsLeadToTheirScreensAndLightUpByState) {
    test::Driver fresco(1, {{"save1.ini", test::founded_save()}});
    abrir_eventos(fresco);
    ASSERT_EQ(fresco.room(), Room::eventos);
    EXPECT_EQ(quadro(fresco, pictures::wheel_icon_button()), 1);  // a new game has a spin
    EXPECT_EQ(quadro(fresco, pictures::letters_button()), 1);     // and letter 1 waits

    test::Driver lido(1, {{"save1.ini", test::founded_save([](Career& c) {
                               c.status.rodadas_falta = 2;
                               c.status.pode_girar = false;
                               c.cartas.existe_carta = false;
                           })}});
    abrir_eventos(lido);
    EXPECT_EQ(quadro(lido, pictures::wheel_icon_button()), 0);
    EXPECT_EQ(quadro(lido, pictures::letters_button()), 0);

    const std::pair<Vec2, Room> botoes[] = {
        {{250, 200}, Room::banco}, {{500, 200}, Room::roleta}, {{750, 200}, Room::carta}};
    for (const auto& [onde, sala] : botoes) {
        lido.click(onde);
        EXPECT_EQ(lido.room(), sala);
        go_to(lido.game().world(), Room::eventos);
        lido.wait();
    }
}

}  // namespace
}  // namespace hfc

// The gallery's front-end screens: title, save slots, hub, settings, the new-game flow, tutorial and uniform.
#include <filesystem>

#include "gallery/reach.h"
#include "support/saves.h"
#include "gamestate/new_game/name_field.h"

namespace gallery {
namespace {

// Waits until the blinking name plate stays shown over the gallery's last two frames.
void plate_shown(Driver& d) {
    for (int i = 0; i < 20; ++i) {
        const auto* field = d.game().world().first<hfc::NameField>();
        if (!field || (field->pisca == 1 && field->timers[hfc::NameField::kBlinkTimer] > 2)) return;
        d.wait();
    }
}

// The club-name screen after typing `keys`.
Reach name_typed(std::string_view keys) {
    return [=](Driver& d) {
        reach_name_screen(d);
        tap_keys(d, keys);
        plate_shown(d);
    };
}

// The tutorial's topic screen n (0 to 4), from the title.
Reach topic(int n) {
    return [=](Driver& d) {
        d.click(places::kTutorial);
        d.click({500, 172.0 + 75 * n});
    };
}

}  // namespace

std::vector<Screen> front_end_screens() {
    return {
        {"room_inicial", [](Driver&) {}},
        {"room_inicial-muted", [](Driver& d) { d.click(places::kSound); }},
        {"room_escolha_save", [](Driver& d) { d.click(places::kStart); }},
        {"room_escolha_save-saved", [](Driver& d) { d.click(places::kStart); }, founded()},
        {"room_escolha_save-reset",
         [](Driver& d) {
             d.click(places::kStart);
             d.click(places::kSlotReset[0]);
         },
         founded()},
        {"room_controle_time", [](Driver& d) { open_slot(d); }, founded()},
        {"room_controle_time-saved", hub_click(places::kManualSave), founded()},
        {"room_controle_time-settings-unstored",
         [](Driver& d) {
             // A folder where the settings file should be: the slot saves, the settings cannot.
             const std::string settings = d.dir() + "/save_geral.ini";
             std::filesystem::remove(settings);
             std::filesystem::create_directory(settings);
             hub_click(places::kManualSave)(d);
         },
         founded()},
        {"room_configuracoes", hub_click(places::kSettings), founded()},
        {"room_dificuldade", [](Driver& d) { open_slot(d); }},
        {"room_pais", hub_click({680, 340})},
        {"room_nome_time", name_typed("")},
        {"room_nome_time-letters", name_typed("^Lions")},
        {"room_nome_time-capitals", name_typed("^Rio ^")},
        {"room_nome_time-digits",
         [](Driver& d) {
             reach_name_screen(d);
             tap_keys(d, "^Club ");
             d.click({120, 195});
             tap_keys(d, "1952");
             plate_shown(d);
         }},
        {"room_nome_time-held",
         [](Driver& d) {
             reach_name_screen(d);
             tap_keys(d, "^Gol");
             Vec2 at;
             if (!d.find_label("d", at)) return;
             d.press(at);
             d.wait(34);
             plate_shown(d);
         }},
        {"room_nome_time-max", name_typed("^Porto ^Alto")},
        {"room_tutorial", [](Driver& d) { d.click(places::kTutorial); }},
        // The topics stand in a column on the menu: players, stadium, coach, general, game.
        {"room_tutorial_jogadores", topic(0)},
        {"room_tutorial_estadios", topic(1)},
        {"room_tutorial_treinadores", topic(2)},
        {"room_tutorial_geral", topic(3)},
        {"room_tutorial_jogo", topic(4)},
        {"room_uniforme", hub_click(places::kUniform), founded()},
        {"room_uniforme-dressed",
         [](Driver& d) {
             hub_click(places::kUniform)(d);
             // Shirt +1, crest +3, collar +2, details -1: rows at y 206, 290, 374, 458; minus x 700, plus x 920.
             for (const auto& [at, times] : {std::pair{Vec2{920, 206}, 1}, std::pair{Vec2{920, 290}, 3},
                                             std::pair{Vec2{920, 374}, 2}, std::pair{Vec2{700, 458}, 1}})
                 for (int i = 0; i < times; ++i) d.click(at);
         },
         {{"save1.ini", hfc::test::founded_save([](hfc::Career& c) { c.valores.nome = "Wanderlust"; })}}},
    };
}

}  // namespace gallery

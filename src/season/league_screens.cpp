// What stands on the league screens.
#include "season/league_screens.h"

#include <algorithm>
#include <string>

#include "season/club_records.h"
#include "season/cup_won_panel.h"
#include "season/league_controller.h"
#include "season/league_table.h"
#include "season/play_button.h"
#include "season/season_end.h"
#include "gamestate/back_buttons.h"
#include "gamestate/context.h"
#include "ui/decor.h"
#include "ui/label.h"
#include "art/paint/fonts.h"
#include "art/season/season_art.h"

namespace hfc {

namespace {

constexpr Tri kLiga{" League", " Divisao", " Division"};
constexpr Tri kSemana{"Week ", "Rodada ", "Semana "};

// The division's badge, its frame the division in force.
class DivisionBadge : public Instance {
  public:
    // The size is a scale for both axes: 0.5 on the pre-match screen, 1.6 on the table screen.
    explicit DivisionBadge(double size) {
        picture = &pictures::division_badge();
        scale = {size, size};
        depth = 60;
    }
    // Divisions 1 .. 4 map to frames 0 .. 3, and the clamp keeps any other value on an existing
    // frame. Set on each update, so the badge follows a season change while the screen stands.
    void on_update(World& world) override { frame = std::clamp(career(world).valores.divisao, 1, 4) - 1; }
};

// The heading of the table screen: the division and the week.
class TableHeading : public Instance {
  public:
    TableHeading() { depth = 60; }
    void draw(const World& world, DrawList& out) const override {
        const Career& c = career(world);
        const int idioma = context(world).settings.idioma;
        TextStyle s = centred(Font::panel, 44);
        // The limit also holds for the week below, since the same style is reused with only font
        // and size changed.
        s.fit_width = 300;
        shadowed_text(out, std::to_string(c.valores.divisao) + std::string(kLiga.in(idioma)), s, pos);
        s.font = font_id(Font::notice);
        s.size = 28;
        // The week runs on to 19 after the last round, and 20 triggers the season change; the
        // heading stays at 18 meanwhile.
        shadowed_text(out, std::string(kSemana.in(idioma)) + std::to_string(std::min(c.tabela.cont2, 18)), s,
                      pos + Vec2{0, 54});
    }
};

// Both screens hand this test to their back button.
bool panel_open(const World& w) { return season_end_open(w) || cup_won_open(w); }

}  // namespace

void build_times(World& world) {
    // The result is dropped: the call is made for its effect on the world, before the controller
    // and the table ask for the records.
    clubes(world);
    world.create<Decor>({0, 0}, pictures::league_backdrop());
    world.create<DivisionBadge>({108, 66}, 0.5);
    // The controller looks up the LeagueTable on each update and not when it is made, so it can be
    // created ahead of the table.
    world.create<ControlTimes>({0, 0}, true);
    world.create<LeagueTable>({645, 65});
    create_play_button(world, {240, 460});
    create_back_to_events(world, {}, panel_open);
}

void build_classificacao(World& world) {
    clubes(world);
    world.create<Decor>({0, 0}, pictures::league_backdrop()).frame = 1;
    world.create<DivisionBadge>({300, 190}, 1.6);
    world.create<TableHeading>({300, 330});
    // With false it draws no sheet but still plays the computer's round, changes the season and
    // drives the table, which has no other caller for its step.
    world.create<ControlTimes>({0, 0}, false);
    world.create<LeagueTable>({645, 65});
    create_back_to_events(world, {}, panel_open);
}

}  // namespace hfc

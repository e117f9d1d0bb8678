// The hub's buttons at their fixed places.
#include "app/hub_screen.h"

#include "market/status_bar.h"
#include "gamestate/back_buttons.h"
#include "gamestate/context.h"
#include "gamestate/manual_save.h"
#include "ui/button.h"
#include "ui/decor.h"
#include "ui/label.h"
#include "art/front/front_art.h"
#include "art/front/ui_pictures.h"
#include "art/season/season_art.h"
#include "art/sounds/play_sound.h"
#include "art/sounds/sounds.h"

namespace hfc {

namespace {

// Lays out the club hub: two columns of five buttons from a table, a larger PLAY button, the
// club's name between two badges, and the settings, save and back buttons. build_hub_screen
// creates the objects once, and from then on each works for itself: the badges copy the career
// into their frame in on_update, the name is read in draw, and a release leaves the room through
// go_to. The way back to the title spans two events, since its press raises the slot's save flag
// and its release looks at how that save went before asking for a restart.
struct HubButton {
    // English, Portuguese and Spanish, in that order; a new entry must keep it.
    Tri label;
    Room room;
    Vec2 at;
};

// Both columns share these rows, 71 apart: 148 + 4 * 71 = 432. The columns stand at x = 125 and x
// = 875, each 375 from the middle at 500.
constexpr double kRows[5] = {148, 219, 290, 361, 432};

constexpr HubButton kButtons[] = {
    {{"GOALKEPPER", "GOLEIRO", "PORTERO"}, Room::loja_goleiro, {125, kRows[0]}},
    {{"DEFENSE", "DEFESA", "DEFENSA"}, Room::loja_defesa, {125, kRows[1]}},
    {{"MID", "MEIO", "MEDIO"}, Room::loja_meio, {125, kRows[2]}},
    {{"ATTACK", "ATAQUE", "ATAQUE"}, Room::loja_ataque, {125, kRows[3]}},
    {{"COACH", "TECNICO", "ENTRENADOR"}, Room::loja_tecnico, {125, kRows[4]}},
    {{"TEAM", "TIME", "EQUIPO"}, Room::menu, {875, kRows[0]}},
    {{"STADIUM", "ESTADIO", "ESTADIO"}, Room::loja_estadio, {875, kRows[1]}},
    {{"UNIFORM", "UNIFORME", "UNIFORME"}, Room::uniforme, {875, kRows[2]}},
    {{"CALENDAR", "CALENDARIO", "CALENDARIO"}, Room::calendar, {875, kRows[3]}},
    {{"TROPHIES", "TROFEUS", "TROFEOS"}, Room::trofeus, {875, kRows[4]}},
};

constexpr Tri kPlay{"PLAY", "JOGAR", "JUGAR"};

// The club's name on the plate between the badges, one line as typed.
class ClubName : public Instance {
  public:
    ClubName() {
        picture = &pictures::hub_title_plate();
        depth = 10;
    }
    void draw(const World& world, DrawList& out) const override {
        Instance::draw(world, out);
        TextStyle style;
        style.font = font_id(Font::notice);
        style.size = 40;
        style.align = Align::centre;
        style.valign = VAlign::middle;
        style.fit_width = 220;
        // Copied once the font, size and fit are set, so both texts break and scale alike and
        // differ in colour alone.
        TextStyle shadow = style;
        shadow.colour = kBlack;
        const std::string& name = career(world).valores.nome;
        // The shadow goes out before the name, one unit right and two down, so that the name
        // covers it.
        out.text(name, shadow, pos + Vec2{1, 2});
        out.text(name, style, pos);
    }
};

// Its press asks for a save; its release restarts the game only once that save has been written.
class BackToTitle : public BackButton {
  public:
    explicit BackToTitle(const Settings& s) : BackButton(s, {}) {}
    void on_press(World& world, int touch, Vec2) override {
        if (touch == 0) context(world).slot->salvar = true;
    }
    void on_release(World& world, int touch, Vec2 at) override {
        BackButton::on_release(world, touch, at);
        // The slot must hold a value here, so a slot has to be chosen before this screen opens. A
        // flag still raised means the save is still pending, and the player then stays in the hub.
        const Slot& slot = *context(world).slot;
        if (touch == 0 && !slot.salvar && !slot.save_failed) world.request_restart();
    }
};

// The division badge shows the division; a release opens the league table.
class BotaoRoomTimes : public Instance {
  public:
    BotaoRoomTimes() {
        picture = &pictures::division_badge();
        clickable = true;
    }
    // Divisions count from 1 and frames from 0, so division 1 shows frame 0.
    void on_update(World& world) override { frame = career(world).valores.divisao - 1; }
    void on_press(World& world, int touch, Vec2) override {
        if (touch == 0) play_sound(world, Som::click);
    }
    void on_release(World& world, int touch, Vec2) override {
        if (touch == 0) go_to(world, Room::classificacao);
    }
};

// The cup badge shows the cup level; grey and inert once the club is out, inert once the cup is won.
class BotaoRoomCopa1 : public Instance {
  public:
    BotaoRoomCopa1() {
        picture = &pictures::cup_badge();
        clickable = true;
    }
    void on_update(World& world) override {
        const Valores& v = career(world).valores;
        frame = v.copa - 1;
        // Both branches are set at each update, so the badge regains its colour by itself once the
        // club is back in.
        tint = v.caiu ? 0x808080 : kWhite;
        alpha = v.caiu ? 0.8 : 1;
    }
    void on_press(World& world, int touch, Vec2) override {
        if (touch == 0) play_sound(world, Som::click);
    }
    void on_release(World& world, int touch, Vec2) override {
        const Valores& v = career(world).valores;
        // The press still clicks on an inert badge; only the change of room is held back.
        if (touch != 0 || v.caiu || v.ganhou) return;
        go_to(world, sala_chave(v.copa));
    }
};

}  // namespace

void build_hub_screen(World& world) {
    Context& ctx = context(world);
    world.create<Decor>({0, 0}, pictures::hub_backdrop());
    world.create<Decor>({12, 104}, pictures::hub_side_panel(), 900);
    world.create<Decor>({762, 104}, pictures::hub_side_panel(), 900);
    for (const HubButton& b : kButtons) {
        // A copy of the room for the lambda to keep, since the button uses it long after this loop
        // has ended.
        const Room room = b.room;
        auto& button =
            world.create<Button>(b.at, ctx.settings, pictures::button(), b.label, [room](World& w) { go_to(w, room); });
        button.scale = {0.78, 0.9};
        button.label_style.size = 22;
    }
    auto& play = world.create<Button>({500, 462}, ctx.settings, pictures::lead_button(), kPlay,
                                      [](World& w) { go_to(w, Room::eventos); });
    play.scale = {1.1, 1.25};
    play.label_style.size = 32;
    world.create<ClubName>({500, 48});
    world.create<BotaoRoomTimes>({342, 48});
    world.create<BotaoRoomCopa1>({658, 46});
    world.create<Button>(
        {50, 42}, ctx.settings, pictures::settings_button(), Tri{}, [](World& w) { go_to(w, Room::configuracoes); },
        Button::Feel::quiet);
    world.create<ManualSaveButton>({130, 42});
    world.create<BackToTitle>(kReturnPlace, ctx.settings);
    create_status_bar(world);
}

}  // namespace hfc

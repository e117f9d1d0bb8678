// Dates, routing and the calendar screen.
#include "season/calendar.h"

#include <string>

#include "season/club_records.h"
#include "season/cup_screens.h"
#include "gamestate/back_buttons.h"
#include "gamestate/context.h"
#include "ui/decor.h"
#include "ui/label.h"
#include "art/paint/fonts.h"
#include "art/season/season_art.h"

namespace hfc {

namespace {

// Turns the career's date counter into the picture of the calendar and into the destination of the
// next match. Both rest on the one division of dates into league and cup, so a change there moves
// marks, labels and routes together. The marks read the career again at each update, while a
// rebuild of the whole screen is requested through a flag held in the club records.
constexpr Tri kAno{"Year: ", "Ano: ", "Ano: "};
constexpr Tri kTemporada{"Season: ", "Temporada: ", "Temporada: "};

// The mark of one date of the calendar: its frame follows the date.
class MarcaCalendar : public Instance {
  public:
    explicit MarcaCalendar(int data) : data_(data) {
        picture = &pictures::calendar_mark();
        // The frame rule never yields 2 by itself, it only hands back the frame a mark already
        // has. A mark that has left 2 therefore needs to be made anew to show a date to come,
        // which is what the rebuild achieves.
        frame = 2;
        depth = 50;
    }
    void on_update(World& world) override {
        const Valores& v = career(world).valores;
        frame = quadro_marca(data_, v.calendario, v.caiu, shown_frame());
    }

  private:
    int data_;
};

// What the calendar draws besides its marks: the year, the season, the date labels and the rebuild on a new season.
class ControlMarcas : public Instance {
  public:
    ControlMarcas() { depth = 40; }
    // Marks made with this screen are already fresh, so a request raised earlier is dropped here
    // instead of entering the room a second time.
    void on_create(World& world) override { clubes(world).reset = false; }
    void on_update(World& world) override {
        ClubRecords& r = clubes(world);
        if (!r.reset) return;
        r.reset = false;
        go_to(world, Room::calendar);
    }
    void draw(const World& world, DrawList& out) const override {
        const int idioma = context(world).settings.idioma;
        const int temporada = career(world).valores.temporada;
        const Vec2 v = world.view_pos();
        TextStyle s = centred(Font::notice, 26);
        out.text(std::string(kAno.in(idioma)) + std::to_string(temporada + 2015), s, v + Vec2{340, 526});
        out.text(std::string(kTemporada.in(idioma)) + std::to_string(temporada), s, v + Vec2{632, 526});
        const int rotulo = idioma == 0 ? 0 : 1;
        TextStyle numero = centred(Font::button, 24, kBlack);
        for (int d = 1; d <= kDatas; ++d) {
            const Vec2 at = pictures::posicao_marca(d);
            const bool copa = tipo_data(d) == TipoData::copa;
            out.picture(copa ? pictures::cup_label() : pictures::league_label(), rotulo, at);
            out.text(std::to_string(d), numero, at + pictures::kNumeroMarca);
        }
    }
};

}  // namespace

TipoData tipo_data(int d) {
    switch (d) {
        case 3:
        case 6:
        case 10:
        case 12:
        case 15:
        case 19:
        case 22:
        case 25:
            return TipoData::copa;
        default:
            return d >= 1 && d <= kDatas ? TipoData::liga : TipoData::nenhuma;
    }
}

RotaProximoJogo rota_proximo_jogo(int calendario, int copa, bool caiu, bool final_pendente) {
    if (copa < 1 || copa > 6) return {std::nullopt, calendario};
    // Tested before the date, so the bracket is reached whatever the calendar says, even past date
    // 26.
    if (final_pendente) return {sala_chave(copa), calendario};
    switch (tipo_data(calendario)) {
        case TipoData::liga:
            return {Room::times, calendario};
        case TipoData::copa:
            if (!caiu) return {sala_copa(copa), calendario};
            // No two cup dates are neighbours and the last is 25, so one step always lands on a
            // league date: from 3 to 4, from 25 to 26.
            return {Room::times, calendario + 1};
        case TipoData::nenhuma:
            break;
    }
    return {std::nullopt, calendario};
}

int quadro_marca(int data, int calendario, bool caiu, int antes) {
    // Comes before the test for the current date: once out of the cup, date 6 shows 0 even while
    // the calendar stands at 6.
    if (tipo_data(data) == TipoData::copa && caiu) return 0;
    if (calendario == data) return 1;
    if (calendario > data) return 0;
    return antes;
}

void build_calendar(World& world) {
    clubes(world);
    world.create<Decor>({0, 0}, pictures::calendar_backdrop());
    for (int d = 1; d <= kDatas; ++d) world.create<MarcaCalendar>(pictures::posicao_marca(d), d);
    world.create<ControlMarcas>({0, 0});
    create_back_to_hub(world);
}

}  // namespace hfc

// Every club name of every list, and the widest name a club of the player's can have, set as the screens set it:
// each stands inside every plate, strip and box it is drawn on, in all three countries. The styles are read from
// what the screens draw, and the names measured with the game's own text setter.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "scenes/shootout/shootout_scene.h"
#include "season/cup_names.h"
#include "season/cup_screens.h"
#include "season/league_cup_fixture.h"
#include "season/league_names.h"
#include "season/league_table.h"
#include "art/match/match_art.h"
#include "art/paint/raster.h"
#include "art/scenes/scene_art.h"
#include "art/season/season_art.h"

namespace hfc::test {
namespace {

constexpr const char* kOwnName = "WWWWWWWWWW";  // ten wide letters: the most a club's own name can hold

std::vector<std::string> every_name() {
    std::vector<std::string> out = {kOwnName, "MMMMMMMMMM"};
    for (int pais = 0; pais < 3; ++pais)
        for (int divisao = 1; divisao <= 4; ++divisao)
            for (int n = 2; n <= 10; ++n) out.emplace_back(nome_time_liga(pais, divisao, n));
    for (int n = 2; n <= 5; ++n)
        for (int lista = 0; lista < 14; ++lista)
            for (std::string_view nome : lista_adversario_copa(n, lista)) out.emplace_back(nome);
    for (int copa = 1; copa <= 6; ++copa)
        for (int pais = 0; pais < 3; ++pais) {
            const ChaveCopa* chave = chave_copa(copa, pais);
            if (!chave) continue;
            for (std::string_view nome : chave->avulso) out.emplace_back(nome);
            for (const ParFixo& par : chave->par) {
                out.emplace_back(par.cima);
                out.emplace_back(par.baixo);
            }
        }
    return out;
}

// What a name may fill: from `left` to `right` and from `top` to `bottom`, in view units.
struct Space {
    const char* where;
    double left, right, top, bottom;
};

// The text drawn at `at` in the view, as the screen styled it.
std::optional<DrawText> drawn_at(const Season& s, Vec2 at) {
    for (DrawText t : s.texts()) {
        t.pos = t.pos - s.d->frame().view.min;
        if (std::abs(t.pos.x - at.x) < 1e-6 && std::abs(t.pos.y - at.y) < 1e-6) return t;
    }
    return std::nullopt;
}

// Walks every name through a drawn text's style and place.
void every_name_fits(const std::optional<DrawText>& drawn, const Space& room) {
    SCOPED_TRACE(room.where);
    ASSERT_TRUE(drawn.has_value());
    const TextStyle& style = drawn->style;
    for (const std::string& nome : every_name()) {
        if (nome.empty()) continue;
        const Vec2 s = measure_text(nome, style);
        double left = drawn->pos.x;
        if (style.align == Align::centre) left -= s.x / 2;
        if (style.align == Align::right) left -= s.x;
        double top = drawn->pos.y;
        if (style.valign == VAlign::middle) top -= s.y / 2;
        if (style.valign == VAlign::bottom) top -= s.y;
        EXPECT_GE(left, room.left) << nome;
        EXPECT_LE(left + s.x, room.right) << nome;
        EXPECT_GE(top, room.top) << nome;
        EXPECT_LE(top + s.y, room.bottom) << nome;
    }
}

Space inside(const char* where, const Box& b, Vec2 shift = {0, 0}) {
    return {where, b.min.x + shift.x, b.max.x + shift.x, b.min.y + shift.y, b.max.y + shift.y};
}

std::function<void(Career&)> own_name(const std::function<void(Career&)>& more = {}) {
    return [more](Career& c) {
        c.valores.nome = kOwnName;
        c.tabela.cont = 4;
        c.tabela.cont2 = 5;
        c.valores.calendario = 5;
        if (more) more(c);
    };
}

TEST(NameFit, EveryNameStaysOnThePreMatchSheetsPlates) {
    Season s(own_name());
    s.go(Room::times);
    every_name_fits(drawn_at(s, pictures::kPlacaClube.middle()), inside("club", pictures::kPlacaClube));
    every_name_fits(drawn_at(s, pictures::kPlacaAdversario.middle()), inside("opponent", pictures::kPlacaAdversario));
    for (int i = 0; i < 4; ++i) {
        const Vec2 dy{0, pictures::kEntreJogos * i};
        every_name_fits(drawn_at(s, pictures::kJogoCasa.middle() + dy), inside("home", pictures::kJogoCasa, dy));
        every_name_fits(drawn_at(s, pictures::kJogoFora.middle() + dy), inside("away", pictures::kJogoFora, dy));
    }

    Season copa(own_name());
    copa.go(Room::copa1);
    every_name_fits(drawn_at(copa, pictures::kPlacaClubeCopa.middle()), inside("cup club", pictures::kPlacaClubeCopa));
    every_name_fits(drawn_at(copa, pictures::kPlacaAdversarioCopa.middle()),
                    inside("cup opponent", pictures::kPlacaAdversarioCopa));
}

TEST(NameFit, EveryNameStaysOnItsLineOfTheTableAndInsideItsTieBox) {
    Season s(own_name());
    s.go(Room::classificacao);
    const LeagueTable* tabela = s.world().first<LeagueTable>();
    ASSERT_NE(tabela, nullptr);
    const std::vector<DrawPicture> faixa = s.pictures(pictures::table_row_plate());
    ASSERT_EQ(faixa.size(), 1u);
    const Vec2 at = faixa.front().pos - s.d->frame().view.min;
    // Clear of the points column; on the club's strip, the second stroke too.
    every_name_fits(drawn_at(s, at), {"table", at.x, at.x + pictures::kLarguraNomeTabela - 0.7, at.y - 3, at.y + 31});
    EXPECT_LT(pictures::kLarguraNomeTabela, kColunaPontos);

    Season chave(own_name([](Career& c) { c.eliminatoria.copa = 7; }));  // at the final: every box is drawn
    chave.go(sala_chave(1), 3);
    const double half = pictures::tie_box().size.x / 2;
    for (const Vec2 box : pictures::kCaixasChave) {
        // The box's top is 22 above its position and its middle 14 below: a name to each half.
        const Space cima{"tie top", box.x - half + pictures::kFaixaCaixa, box.x + half, box.y - 22, box.y + 14};
        const Space baixo{"tie bottom", box.x - half + pictures::kFaixaCaixa, box.x + half, box.y + 14, box.y + 50};
        every_name_fits(drawn_at(chave, box + Vec2{0, -13}), cima);
        every_name_fits(drawn_at(chave, box + Vec2{0, 22}), baixo);
    }
}

TEST(NameFit, EveryNameStaysOnTheScoreboardsPlatesAndTheShootOutsBoxes) {
    Season s(own_name());
    s.go(Room::jogo);
    for (const Box& placa : {pictures::kPlacaNomeTime, pictures::kPlacaNomeAdversario}) {
        const Vec2 at{placa.min.x + pictures::kRecuoNome, placa.middle().y};
        every_name_fits(drawn_at(s, at), inside("scoreboard", placa));
    }

    Season disputa(own_name());
    disputa.go(Room::disputa_penalti);
    int boxes = 0;
    for (const BoxMarcaPenalti* box : disputa.world().all<BoxMarcaPenalti>()) {
        const Vec2 at = box->pos - disputa.d->frame().view.min;
        every_name_fits(drawn_at(disputa, at), inside("shoot-out box", pictures::kFaixaNomePlacar, at));
        ++boxes;
    }
    EXPECT_EQ(boxes, 2);
}

}  // namespace
}  // namespace hfc::test

// Ranking, the club's place and the way to the season end.
#include "season/league_table.h"

#include <algorithm>

#include "season/club_records.h"
#include "season/cup_won_panel.h"
#include "season/season_end.h"
#include "gamestate/context.h"
#include "ui/number_text.h"
#include "art/paint/fonts.h"
#include "art/season/season_art.h"

namespace hfc {

namespace {

constexpr Colour kAzulTabela = 0x276d89;  // rgb(39, 109, 137)

}  // namespace

std::array<int, 10> classificar(const Tabela& tabela) {
    std::array<int, 10> linhas{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::stable_sort(linhas.begin(), linhas.end(), [&](int a, int b) {
        return tabela.pontos[static_cast<std::size_t>(a - 1)] > tabela.pontos[static_cast<std::size_t>(b - 1)];
    });
    return linhas;
}

int posicao_do_clube(const std::array<int, 10>& linhas) {
    for (int i = 0; i < 10; ++i)
        if (linhas[static_cast<std::size_t>(i)] == 1) return i;
    return 0;
}

LeagueTable::LeagueTable() { depth = 50; }

void LeagueTable::passo(World& world) {
    Career& c = career(world);
    if (carregar) {
        // Always from the creation order, so that clubs level on points keep it whatever the order before the round.
        linhas = classificar(c.tabela);
        if (++cont >= 2) carregar = false;
    }
    lugar = posicao_do_clube(linhas);
    if (c.tabela.cont2 != 19 || !parada) return;
    const Vec2 at = world.view_pos() + Vec2{300, 280};
    if (final_de_copa_pendente(c)) {
        // A won final is paid before the season can end; the season-end panel follows once it is.
        if (!world.exists<FinalCopa>()) create_cup_won_panel(world, at + Vec2{200, 0}, c.valores.copa, false);
        return;
    }
    if (world.exists<FinalCopa>()) return;
    world.create<FinalLiga>(at);
    parada = false;
}

void LeagueTable::draw(const World& world, DrawList& out) const {
    const Career& c = career(world);
    const ClubRecords* records = clubes_se_existem(world);
    TextStyle style;
    style.font = font_id(Font::chalk);
    style.size = 26;
    style.fit_width = pictures::kLarguraNomeTabela - 1;  // with the club's second stroke, 0.7 to the right
    for (int i = 0; i < 10; ++i) {
        const int n = linhas[static_cast<std::size_t>(i)];
        const std::string nome = n == 1 ? c.valores.nome : records ? records->time(n).nome : std::string();
        const Vec2 at = pos + Vec2{0, kLinhaTabela * i};
        TextStyle s = style;
        double opacidade = 0.7;
        if (nome == c.valores.nome) {
            // The club's own row: its blue on a light strip, at full strength so that it reads.
            out.picture(pictures::table_row_plate(), 0, at);
            s.colour = kAzulTabela;
            opacidade = 1;
        }
        out.text(nome, s, at, opacidade);
        if (opacidade == 1) out.text(nome, s, at + Vec2{0.7, 0}, opacidade);  // chalk strokes are thin on paper
        TextStyle p = style;
        p.fit_width = 0;
        out.text(number_to_text(c.tabela.pontos[static_cast<std::size_t>(n - 1)]), p, at + Vec2{kColunaPontos, 0}, 0.7);
    }
}

}  // namespace hfc

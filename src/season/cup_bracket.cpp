// Which names each tie box shows, and when.
#include "season/cup_bracket.h"

#include "season/club_records.h"
#include "season/cup_names.h"
#include "gamestate/context.h"
#include "art/paint/fonts.h"
#include "art/season/season_art.h"

namespace hfc {

namespace {

// Draws the cup bracket from two sources: fixed club names, looked up once when a box is made, and
// the club with its drawn opponents, read from the career and the records at each draw. A side
// code per place decides which source applies. Code 0 takes the fixed name and any other code
// ignores it, so the table of codes and the table of fixed names have to agree box by box.
constexpr Colour kAzulChave = 0x276d89;      // rgb(39, 109, 137)
constexpr Colour kVermelhoChave = 0x9d1425;  // rgb(157, 20, 37)

// Which drawn club stands in a box's top or bottom place: 1 the club, 2 .. 5 timeNCOPA, 0 a fixed club.
struct Lados {
    int cima;
    int baixo;
};

// A drawn opponent stands in each box on its way to the club, as if it won every earlier tie.
// Number 5 is in TabelaOitavasPCDIREITA4, TabelaQuartasPCDir and TabelaSemiPCDir before it meets
// the club in tabelaFinal; number 2 appears only in tabelaOitavas.
Lados lados(CaixaChave c) {
    switch (c) {
        case CaixaChave::tabelaOitavas:
            return {1, 2};
        case CaixaChave::TabelaOitavasPC1:
            return {0, 3};
        case CaixaChave::TabelaOitavasPC:
            return {0, 4};
        case CaixaChave::TabelaOitavasPCDIREITA4:
            return {0, 5};
        case CaixaChave::tabelaQuartas:
            return {1, 3};
        case CaixaChave::tabelaQuartasPC:
            return {4, 0};
        case CaixaChave::TabelaQuartasPCDir:
            return {0, 5};
        case CaixaChave::tabelaSemi:
            return {1, 4};
        case CaixaChave::TabelaSemiPCDir:
            return {0, 5};
        case CaixaChave::tabelaFinal:
            return {1, 5};
        default:
            return {0, 0};
    }
}

}  // namespace

bool caixa_do_clube(CaixaChave c) {
    return c == CaixaChave::tabelaOitavas || c == CaixaChave::tabelaQuartas || c == CaixaChave::tabelaSemi ||
           c == CaixaChave::tabelaFinal;
}

// Each round spans two stages, so at stage 4 the quarter-final boxes show and the semi-final ones
// do not.
int caixa_desde(CaixaChave c) {
    switch (c) {
        case CaixaChave::tabelaQuartas:
        case CaixaChave::tabelaQuartasPC:
        case CaixaChave::TabelaQuartasPCDir:
        case CaixaChave::TabelaQuartasPCdir2:
            return 3;
        case CaixaChave::tabelaSemi:
        case CaixaChave::TabelaSemiPCDir:
            return 5;
        case CaixaChave::tabelaFinal:
            return 7;
        default:
            return 1;
    }
}

std::pair<std::string, std::string> nomes_fixos(CaixaChave c, int nivel, int pais) {
    const ChaveCopa* k = chave_copa(nivel, pais);
    // Without a table for this level and country both names stay empty; places with a drawn club
    // are still filled.
    if (!k) return {};
    auto s = [](std::string_view v) { return std::string(v); };
    const auto& par = k->par;
    switch (c) {
        case CaixaChave::TabelaOitavasPC1:
            return {s(k->avulso[0]), ""};
        case CaixaChave::TabelaOitavasPC:
            return {s(k->avulso[1]), ""};
        case CaixaChave::TabelaOitavasPCDIREITA4:
            return {s(k->avulso[2]), ""};
        case CaixaChave::TabelaOitavasPC2:
            return {s(par[0].cima), s(par[0].baixo)};
        case CaixaChave::TabelaOitavasPCDIREITA:
            return {s(par[1].cima), s(par[1].baixo)};
        case CaixaChave::TabelaOitavasPCDIREITA2:
            return {s(par[2].cima), s(par[2].baixo)};
        case CaixaChave::TabelaOitavasPCDIREITA3:
            return {s(par[3].cima), s(par[3].baixo)};
        case CaixaChave::tabelaQuartasPC:
            return {"", s(par[0].vencedor())};
        case CaixaChave::TabelaQuartasPCDir:
            return {s(par[3].vencedor()), ""};
        case CaixaChave::TabelaQuartasPCdir2:
            return {s(par[1].vencedor()), s(par[2].vencedor())};
        case CaixaChave::TabelaSemiPCDir:
            return {s(k->vencedor_quartas()), ""};
        // The club's own four boxes end here, since neither of their places holds a fixed club.
        default:
            return {};
    }
}

TieBox::TieBox(CaixaChave caixa, int nivel, int pais) : caixa_(caixa), fixos_(nomes_fixos(caixa, nivel, pais)) {
    picture = &pictures::tie_box();
    frame = caixa_do_clube(caixa) ? 1 : 0;
    depth = 45;
}

void TieBox::draw(const World& world, DrawList& out) const {
    const Career& c = career(world);
    // Checked at each draw, so a box appears as soon as the saved stage reaches its round, without
    // being made again.
    if (c.eliminatoria.copa < caixa_desde(caixa_)) return;
    Instance::draw(world, out);
    const ClubRecords* records = clubes_se_existem(world);
    const Lados l = lados(caixa_);
    auto nome = [&](int lado, const std::string& fixo) -> std::string {
        if (lado == 1) return c.valores.nome;
        // The name is blank while the records do not exist or the opponent has not been drawn yet.
        if (lado >= 2) return records ? records->adversario(lado).nome : std::string();
        return fixo;
    };
    const bool proprio = caixa_do_clube(caixa_);
    TextStyle s;
    s.font = font_id(Font::notice);
    s.size = 17;
    s.align = Align::centre;
    s.valign = VAlign::top;
    s.fit_width = pictures::tie_box().size.x - 2 * (pictures::kFaixaCaixa + 1);  // clear of the colour strip
    s.colour = proprio ? kAzulChave : kWhite;
    out.text(nome(l.cima, fixos_.first), s, pos + Vec2{0, -13});
    // The style is shared by both texts, so this change has to fall between them. The club is on
    // top in each of its own boxes and gets the blue, its opponent the red; in other boxes both
    // names stay white.
    if (proprio) s.colour = kVermelhoChave;
    out.text(nome(l.baixo, fixos_.second), s, pos + Vec2{0, 22});
}

void create_bracket(World& world, int nivel) {
    const int pais = career(world).valores.pais;
    // The index serves as both position and box, so kCaixasChave has to keep the order of the
    // enumerators.
    for (int i = 0; i < kCaixas; ++i)
        world.create<TieBox>(pictures::kCaixasChave[static_cast<std::size_t>(i)], static_cast<CaixaChave>(i), nivel,
                             pais);
}

}  // namespace hfc

// The two deals. Every check runs before the first change, so a refused deal leaves the career as it was.
#include "market/deal.h"

#include <algorithm>
#include <string>

#include "market/catalogue.h"
#include "market/places.h"

namespace hfc {

namespace {

// Gives the record itself, so the deals can overwrite it in place. Goalkeepers fall to the default
// and ignore `lugar`, as they have the single record Gol0. The index is not checked here: both
// deals pass a place already found valid.
AtributosJogador& registro(ControleHabilidades& h, Familia f, int lugar) {
    const auto i = static_cast<std::size_t>(lugar);
    switch (f) {
        case Familia::defesa:
            return h.Def[i];
        case Familia::meio:
            return h.Meio[i];
        case Familia::ataque:
            return h.Ata[i];
        default:
            return h.Gol0;
    }
}

// The values are matched by position, defence before attack, the reverse of the catalogue row. All
// are doubles, so a swapped pair would still compile.
AtributosJogador copia(const Jogador& j) {
    return AtributosJogador{std::string(j.nome),
                            std::to_string(j.spr),
                            j.chute,
                            j.velocidade,
                            static_cast<double>(j.range),
                            static_cast<double>(j.habilidade),
                            static_cast<double>(j.defesa),
                            static_cast<double>(j.ataque)};
}

// The texts are settled in `idioma` at the purchase. Attack comes before defence here, unlike in
// the player copy.
AtributosTecnico copia(const Tecnico& t, int idioma) {
    return AtributosTecnico{std::string(t.nome),
                            std::to_string(t.spr),
                            std::string(t.estilo.in(idioma)),
                            std::string(t.temp.in(idioma)),
                            static_cast<double>(t.ataque),
                            static_cast<double>(t.defesa)};
}

// preco gives 0 for an index outside the catalogue, so a price above 0 stands for a real entry.
// The index 0 of an empty place fails the same way.
bool existe(Familia f, int indice) { return preco(f, indice) > 0; }

}  // namespace

Desfecho comprar(Career& c, Familia f, int indice, int idioma) {
    if (!existe(f, indice) || no_elenco(c, f, indice)) return Desfecho::recusado;
    // The place is looked for before the cash, so a full family answers sem_lugar even when the
    // money is short too.
    const int lugar = primeiro_lugar_livre(c, f);
    if (lugar < 0) return Desfecho::sem_lugar;
    const double custo = preco(f, indice);
    // A price equal to the cash passes and leaves 0.
    if (custo > c.valores.Money) return Desfecho::sem_dinheiro;

    LugaresFamilia& lugares = c.lugares(f);
    const auto i = static_cast<std::size_t>(lugar);
    lugares.lugar[i] = Lugar{indice, 1};
    c.valores.Money -= custo;
    switch (f) {
        case Familia::estadio:
            // existe has found the row, so the pointer is not null. The return skips the mirror
            // write below, as this family keeps no mirrors.
            c.valores.capacidade += entrada_estadio(indice)->capacidade;
            return Desfecho::feito;
        case Familia::tecnico: {
            const Tecnico& t = *entrada_tecnico(indice);
            c.valores.ataque += t.ataque;
            c.valores.defesa += t.defesa;
            c.habilidades.Tec0 = copia(t, idioma);
            break;
        }
        default: {
            const Jogador& j = *entrada_jogador(f, indice);
            c.valores.ataque += j.ataque;
            c.valores.defesa += j.defesa;
            registro(c.habilidades, f, lugar) = copia(j);
            break;
        }
    }
    lugares.comprado[i] = indice;
    return Desfecho::feito;
}

Desfecho vender(Career& c, Familia f, int lugar) {
    const int indice = indice_no_lugar(c, f, lugar);
    if (!existe(f, indice)) return Desfecho::recusado;

    LugaresFamilia& lugares = c.lugares(f);
    const auto i = static_cast<std::size_t>(lugar);
    // A price of 500 gives back 250. The sale question shows a whole-number half, which agrees
    // with this only while prices are even.
    c.valores.Money += preco(f, indice) / 2.0;  // every price is even, so the half is whole
    switch (f) {
        case Familia::estadio:
            // Never below 0, which a damaged file could otherwise bring about and the next load would refuse.
            c.valores.capacidade = std::max(0.0, c.valores.capacidade - entrada_estadio(indice)->capacidade);
            break;
        case Familia::tecnico: {
            const Tecnico& t = *entrada_tecnico(indice);
            // The catalogue row, not the copied record, says what to take off, so it matches what
            // the purchase added.
            c.valores.ataque -= t.ataque;
            c.valores.defesa -= t.defesa;
            c.habilidades.Tec0 = AtributosTecnico{};
            lugares.comprado[i] = 0;
            break;
        }
        default: {
            const Jogador& j = *entrada_jogador(f, indice);
            c.valores.ataque -= j.ataque;
            c.valores.defesa -= j.defesa;
            registro(c.habilidades, f, lugar) = AtributosJogador{};
            lugares.comprado[i] = 0;
            break;
        }
    }
    lugares.lugar[i] = Lugar{};
    return Desfecho::feito;
}

}  // namespace hfc

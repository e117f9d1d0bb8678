// The attributes copied from the squad record, the speeds by division and the start spots.
#include "match/scene_attributes.h"

namespace hfc {

void FichaJogador::copiar(const AtributosJogador& a) {
    nome = a.Nome;
    chute = a.Chute;
    velocidade = a.Vel;
    range = a.Range;
    habilidade = a.Hab;
    defesa = a.Def;
    ataque = a.Ata;
}

double velocidade_por_divisao(Random& dado, int divisao, const VelocidadePorDivisao& faixas) {
    if (divisao < 1 || divisao > 4) return 0;
    const FaixaVelocidade& f = faixas.at(static_cast<std::size_t>(divisao - 1));
    return dado.real(f.de, f.ate);
}

Vec2 ponto_ao_acaso(Random& dado, const ZonaInicial& f) {
    const int x = dado.whole(f.x0, f.x1);
    return {static_cast<double>(x), static_cast<double>(dado.whole(f.y0, f.y1))};
}

}  // namespace hfc

// League club strengths and the per-season draw.
#include "season/league_clubs.h"

#include <array>

#include "season/league_names.h"

namespace hfc {

namespace {

// kForca[divisao - 1][dificuldade]
constexpr std::array<std::array<ForcaClube, 2>, 4> kForca = {{
    {{{{600, 800}, {500, 600}}, {{900, 1200}, {750, 1000}}}},
    {{{{320, 380}, {260, 350}}, {{350, 440}, {300, 400}}}},
    {{{{140, 190}, {120, 170}}, {{160, 220}, {150, 180}}}},
    {{{{80, 110}, {60, 100}}, {{100, 140}, {90, 120}}}},
}};

}  // namespace

std::optional<ForcaClube> forca_liga(int divisao, int dificuldade) {
    // Checked before the subtraction that turns division 1 .. 4 into row 0 .. 3, so no index
    // leaves the table. Division 2 at difficulty 1 gives attack 350 .. 440 and defence 300 .. 400.
    if (divisao < 1 || divisao > 4 || dificuldade < 0 || dificuldade > 1) return std::nullopt;
    return kForca[static_cast<std::size_t>(divisao - 1)][static_cast<std::size_t>(dificuldade)];
}

void atributos_times(Clube& clube, int divisao, int dificuldade, Random& random) {
    const auto f = forca_liga(divisao, dificuldade);
    if (!f) return;
    // Attack is drawn before defence; swapping the two lines would give other strengths from the
    // same random sequence.
    clube.ataque = random.whole(f->ataque.min, f->ataque.max);
    clube.defesa = random.whole(f->defesa.min, f->defesa.max);
}

void redesenhar_time(ClubRecords& records, int n, const Valores& valores, Random& random) {
    // With the flag up nothing is drawn, so the controller can call this every frame and strengths
    // hold until mudar_temporada lowers the flag.
    if (records.parar(n)) return;
    Clube& clube = records.time(n);
    if (const std::string_view nome = nome_time_liga(valores.pais, valores.divisao, n); !nome.empty())
        clube.nome = std::string(nome);
    atributos_times(clube, valores.divisao, valores.dificuldade, random);
    records.parar(n) = true;
}

void redesenhar_liga(ClubRecords& records, const Valores& valores, Random& random) {
    // Starts at 2 because record 1 is the player's own club.
    for (int n = 2; n <= 10; ++n) redesenhar_time(records, n, valores, random);
}

}  // namespace hfc

// Cup opponent strengths and their draw.
#include "season/cup_opponents.h"

#include <array>

#include "season/cup_names.h"

namespace hfc {

namespace {

// kForca[n - 2][copa - 1][dificuldade]
constexpr std::array<std::array<std::array<ForcaClube, 2>, 6>, 4> kForca = {{
    {{
        {{{{60, 100}, {60, 70}}, {{80, 150}, {80, 100}}}},
        {{{{110, 160}, {90, 140}}, {{150, 200}, {130, 180}}}},
        {{{{180, 220}, {140, 200}}, {{200, 310}, {160, 240}}}},
        {{{{400, 470}, {400, 470}}, {{500, 570}, {500, 570}}}},
        {{{{500, 600}, {500, 600}}, {{650, 770}, {650, 770}}}},
        {{{{600, 700}, {600, 700}}, {{770, 850}, {770, 850}}}},
    }},
    {{
        {{{{70, 100}, {60, 70}}, {{100, 110}, {60, 90}}}},
        {{{{110, 160}, {100, 140}}, {{130, 190}, {120, 175}}}},
        {{{{200, 240}, {160, 200}}, {{180, 260}, {170, 240}}}},
        {{{{425, 500}, {425, 500}}, {{510, 650}, {510, 650}}}},
        {{{{600, 680}, {600, 680}}, {{770, 830}, {770, 830}}}},
        {{{{680, 750}, {680, 750}}, {{850, 900}, {850, 900}}}},
    }},
    {{
        {{{{70, 100}, {60, 80}}, {{100, 120}, {80, 100}}}},
        {{{{120, 150}, {100, 150}}, {{150, 220}, {150, 200}}}},
        {{{{220, 280}, {160, 210}}, {{200, 240}, {200, 230}}}},
        {{{{500, 560}, {500, 550}}, {{650, 750}, {650, 750}}}},
        {{{{650, 700}, {650, 700}}, {{830, 900}, {830, 900}}}},
        {{{{700, 800}, {700, 800}}, {{900, 970}, {900, 950}}}},
    }},
    {{
        {{{{70, 100}, {70, 100}}, {{110, 140}, {110, 140}}}},
        {{{{120, 160}, {105, 160}}, {{130, 180}, {130, 180}}}},
        {{{{230, 300}, {200, 270}}, {{185, 240}, {185, 240}}}},
        {{{{570, 620}, {570, 620}}, {{750, 880}, {750, 880}}}},
        {{{{730, 775}, {730, 775}}, {{900, 1000}, {900, 1000}}}},
        {{{{800, 850}, {800, 850}}, {{900, 1050}, {900, 1050}}}},
    }},
}};

}  // namespace

// The table counts rounds and levels from 0, the arguments from 2 and 1. Record 3 at level 2 and
// difficulty 1 reads kForca[1][1][1], the ranges 130 to 190 and 120 to 175.
std::optional<ForcaClube> forca_copa(int n, int copa, int dificuldade) {
    if (n < 2 || n > 5 || copa < 1 || copa > 6 || dificuldade < 0 || dificuldade > 1) return std::nullopt;
    return kForca[static_cast<std::size_t>(n - 2)][static_cast<std::size_t>(copa - 1)]
                 [static_cast<std::size_t>(dificuldade)];
}

// Name and strengths are drawn independently. Strengths do not depend on the country, so an
// unknown country keeps the old name but still gets new strengths.
void sortear_adversario(Clube& clube, int n, int copa, int pais, int dificuldade, Random& random) {
    const auto nomes = nomes_adversario_copa(n, copa, pais);
    if (!nomes.empty()) {
        // The last index is size - 1, so the empty list must be ruled out first; a list of one
        // name gives 0 to 0.
        const int i = random.whole(0, static_cast<int>(nomes.size()) - 1);
        clube.nome = std::string(nomes[static_cast<std::size_t>(i)]);
    }
    if (const auto f = forca_copa(n, copa, dificuldade)) {
        // Attack is drawn before defence; swapping them would change the results for the same
        // random sequence.
        clube.ataque = random.whole(f->ataque.min, f->ataque.max);
        clube.defesa = random.whole(f->defesa.min, f->defesa.max);
    }
}

// valores.copa is the cup level, 1 to 6; the stage within the cup is eliminatoria.copa, which
// plays no part here.
void sortear_adversarios(ClubRecords& records, const Valores& valores, Random& random) {
    for (int n = 2; n <= 5; ++n)
        sortear_adversario(records.adversario(n), n, valores.copa, valores.pais, valores.dificuldade, random);
}

// Two stages share each opponent, through whole-number division: 1 and 2 give 2, 3 and 4 give 3, 7
// and 8 give 5. Zero can serve as "none" because records start at 2.
int adversario_da_fase(int estagio) { return estagio >= 1 && estagio <= 8 ? 2 + (estagio - 1) / 2 : 0; }

}  // namespace hfc

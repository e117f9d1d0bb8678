// Checks of the market catalogues: sizes, names, hand-copied rows and the slot-file keys.
#include "market/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace hfc {
namespace {

// Pins the market catalogues to literal values, so that a change to an entry, a limit or a key
// shows up as a failed test. Two helpers hide that coaches and stadiums have catalogues of their
// own while the four player families share one accessor; the tests loop over the families through
// them and compare the result with the family table and with hand-written numbers. The tests share
// no state and can run in any order. Entry numbers start at 1 throughout, while the places in the
// slot-file keys start at 0.
int tamanho(Familia f) {
    switch (f) {
        case Familia::tecnico:
            return static_cast<int>(catalogo_tecnicos().size());
        case Familia::estadio:
            return static_cast<int>(catalogo_estadios().size());
        default:
            return static_cast<int>(catalogo_jogadores(f).size());
    }
}

// Names of one family in catalogue order. Stadiums have no branch: they would fall to the player
// accessor, which is empty for them, so the caller skips that family.
std::vector<std::string_view> nomes(Familia f) {
    std::vector<std::string_view> out;
    if (f == Familia::tecnico) {
        for (const Tecnico& t : catalogo_tecnicos()) out.push_back(t.nome);
    } else {
        for (const Jogador& j : catalogo_jogadores(f)) out.push_back(j.nome);
    }
    return out;
}

TEST(Catalogue, SizesMatchTheFamilyTableAndPagesHoldEveryEntry) {
    // Indexed by the enum's value, so the order must stay goalkeepers, defenders, midfielders,
    // attackers, coaches, stadiums.
    const int esperado[] = {17, 24, 31, 30, 16, 10};
    for (Familia f : familias) {
        const FamiliaInfo& info = familia_info(f);
        SCOPED_TRACE(std::string(info.controle));
        EXPECT_EQ(info.familia, f);
        EXPECT_EQ(tamanho(f), esperado[static_cast<int>(f)]);
        EXPECT_EQ(info.entradas, tamanho(f));
        // Every page but the last is full, and the last holds at least one card.
        EXPECT_GT(info.entradas, (info.paginas - 1) * info.cartas_pagina);
        // With the one above, this allows a single page count. The 31 midfielders at six cards a
        // page need 6 pages: 31 is more than 5 * 6 and no more than 6 * 6. The 30 attackers fill 5
        // pages exactly.
        EXPECT_LE(info.entradas, info.paginas * info.cartas_pagina);
    }
}

// Entry numbers are what a squad place stores, and 0 there means an empty place, so the accessors
// must count from 1 and give null for 0.
TEST(Catalogue, AccessorsFindEntryKAtIndexKAndNothingOutsideTheCatalogue) {
    for (Familia f : familias) {
        const int n = familia_info(f).entradas;
        for (int k = 1; k <= n; ++k) {
            switch (f) {
                case Familia::tecnico:
                    ASSERT_EQ(entrada_tecnico(k)->index, k);
                    break;
                case Familia::estadio:
                    ASSERT_EQ(entrada_estadio(k)->index, k);
                    break;
                default:
                    ASSERT_EQ(entrada_jogador(f, k)->index, k);
            }
        }
        // Just outside both ends. For coaches and stadiums the player accessor has to answer null
        // whatever the number.
        for (int k : {-1, 0, n + 1}) {
            EXPECT_EQ(entrada_jogador(f, k), nullptr);
        }
    }
    EXPECT_EQ(entrada_tecnico(0), nullptr);
    // One past the last of 16 coaches, and below one past the last of 10 stadiums; these literals
    // move when an entry is added.
    EXPECT_EQ(entrada_tecnico(17), nullptr);
    EXPECT_EQ(entrada_estadio(0), nullptr);
    EXPECT_EQ(entrada_estadio(11), nullptr);
    // 1 is a valid coach number, so it is the family that gets refused here, not the index.
    EXPECT_EQ(entrada_jogador(Familia::tecnico, 1), nullptr);
    EXPECT_TRUE(catalogo_jogadores(Familia::estadio).empty());
    // Entries of different families are different people.
    EXPECT_NE(entrada_defesa(5)->nome, entrada_meio(5)->nome);
}

TEST(Catalogue, NamesKeepToTheirLimitsAreUniqueAndSafeInTextsAndSaves) {
    // The set compares the text itself, so a name used twice, even in two families, is held once.
    std::set<std::string_view> todos;
    int total = 0;
    for (Familia f : familias) {
        if (f == Familia::estadio) continue;
        const FamiliaInfo& info = familia_info(f);
        for (std::string_view nome : nomes(f)) {
            SCOPED_TRACE(std::string(nome));
            EXPECT_GE(static_cast<int>(nome.size()), info.nome_min);
            EXPECT_LE(static_cast<int>(nome.size()), info.nome_max);
            for (char c : nome) {
                // Plain printable ASCII, so size() counts characters; '#' breaks a drawn line and the
                // others would upset a key-value line of the slot file.
                EXPECT_TRUE(c >= ' ' && c <= '~');
                // find gives npos when the character is not in the list, so npos is the passing
                // result.
                EXPECT_EQ(std::string_view("#=[]\";\\").find(c), std::string_view::npos);
            }
            EXPECT_NE(nome.front(), ' ');
            EXPECT_NE(nome.back(), ' ');
            todos.insert(nome);
            ++total;
        }
    }
    EXPECT_EQ(total, 118);
    // 17 + 24 + 31 + 30 + 16 people. A repeated name would leave the total at 118 and make only
    // the set smaller.
    EXPECT_EQ(todos.size(), 118u);
    // The loop measures names against the table's own limits, so a limit loosened there would
    // pass; these literals hold the limits themselves.
    EXPECT_EQ(familia_info(Familia::goleiro).nome_max, 12);
    EXPECT_EQ(familia_info(Familia::defesa).nome_max, 12);
    EXPECT_EQ(familia_info(Familia::meio).nome_min, 3);
    EXPECT_EQ(familia_info(Familia::meio).nome_max, 10);
    EXPECT_EQ(familia_info(Familia::ataque).nome_max, 10);
}

TEST(Catalogue, FacePicturesAreOneEachFrom112To229) {
    std::set<int> faces;
    for (Familia f : {Familia::goleiro, Familia::defesa, Familia::meio, Familia::ataque}) {
        for (const Jogador& j : catalogo_jogadores(f)) faces.insert(j.spr);
    }
    for (const Tecnico& t : catalogo_tecnicos()) faces.insert(t.spr);
    // 229 - 112 + 1 is 118, so 118 different numbers between those ends leave no gap and no face
    // shared. The assertion also stops an empty set from being dereferenced below.
    ASSERT_EQ(faces.size(), 118u);
    EXPECT_EQ(*faces.begin(), 112);
    EXPECT_EQ(*faces.rbegin(), 229);
    // The numbers that break entry order.
    EXPECT_EQ(entrada_defesa(13)->spr, 142);
    // Defenders start at 129, so in entry order 13 would have 141 and 14 would have 142; the two
    // are exchanged.
    EXPECT_EQ(entrada_defesa(14)->spr, 141);
    // Coaches start at 214, so in entry order 11, 15 and 16 would have 224, 228 and 229; the three
    // numbers trade places among themselves.
    EXPECT_EQ(entrada_tecnico(11)->spr, 229);
    EXPECT_EQ(entrada_tecnico(15)->spr, 224);
    EXPECT_EQ(entrada_tecnico(16)->spr, 228);
}

TEST(Catalogue, PricesRiseAndHalveToWholeNumbers) {
    for (Familia f : {Familia::goleiro, Familia::defesa, Familia::meio, Familia::ataque}) {
        // Starts again for each family, since prices rise only within one; the 0 also makes the
        // first price positive.
        int antes = 0;
        for (const Jogador& j : catalogo_jogadores(f)) {
            EXPECT_GT(j.preco, antes) << j.nome;
            // A sale pays half the price, and half of a multiple of 5000 is a whole number:
            // defender 8 sells for 122500, half of 245000.
            EXPECT_EQ(j.preco % 5000, 0) << j.nome;
            antes = j.preco;
        }
    }
    int antes = 0;
    for (const Tecnico& t : catalogo_tecnicos()) {
        EXPECT_GT(t.preco, antes) << t.nome;
        EXPECT_EQ(t.preco % 5000, 0) << t.nome;
        antes = t.preco;
    }
    antes = 0;
    int capacidade = 0;
    for (const Estadio& e : catalogo_estadios()) {
        EXPECT_GT(e.preco, antes);
        EXPECT_GT(e.capacidade, capacidade);
        EXPECT_EQ(e.preco % 10000, 0);
        // Odd entries stand in the upper row and even ones in the lower, so the row follows from
        // the index.
        EXPECT_EQ(e.linha_superior, e.index % 2 == 1);
        antes = e.preco;
        capacidade = e.capacidade;
    }
    for (const Jogador& g : catalogo_jogadores(Familia::goleiro)) {
        EXPECT_EQ(g.chute, 0.0);
        EXPECT_EQ(g.ataque, 0);
    }
}

// One expected row, with kick and speed as the catalogue stores them, before the card scales them.
// The rows are filled by position, so reordering these fields would silently shift the numbers.
struct LinhaJogador {
    Familia familia;
    int index, spr, preco;
    double chute, velocidade;
    int range, habilidade, ataque, defesa;
};

// First and last row of each player catalogue, copied by hand.
TEST(Catalogue, FirstAndLastPlayerRows) {
    const LinhaJogador linhas[] = {
        {Familia::goleiro, 1, 112, 10000, 0, 0.2, 40, 5, 0, 5},
        {Familia::goleiro, 17, 128, 1500000, 0, 0.9, 100, 94, 0, 120},
        {Familia::defesa, 1, 129, 10000, 10, 0.6, 70, 5, 0, 10},
        {Familia::defesa, 24, 152, 1500000, 16.5, 1.81, 120, 70, 46, 123},
        {Familia::meio, 1, 153, 10000, 10, 0.69, 70, 5, 5, 5},
        {Familia::meio, 31, 183, 2000000, 17.5, 1.96, 135, 118, 120, 56},
        {Familia::ataque, 1, 184, 10000, 11.25, 0.7, 70, 3, 10, 0},
        {Familia::ataque, 30, 213, 2500000, 20, 1.97, 140, 125, 180, 13},
    };
    for (const LinhaJogador& l : linhas) {
        const Jogador* j = entrada_jogador(l.familia, l.index);
        // Must come before the trace, which already reads the name through the pointer.
        ASSERT_NE(j, nullptr);
        SCOPED_TRACE(std::string(j->nome));
        EXPECT_EQ(j->spr, l.spr);
        EXPECT_EQ(j->preco, l.preco);
        EXPECT_DOUBLE_EQ(j->chute, l.chute);
        EXPECT_DOUBLE_EQ(j->velocidade, l.velocidade);
        EXPECT_EQ(j->range, l.range);
        EXPECT_EQ(j->habilidade, l.habilidade);
        EXPECT_EQ(j->ataque, l.ataque);
        EXPECT_EQ(j->defesa, l.defesa);
    }
}

TEST(Catalogue, CardScalesKickAndSpeedToTheNearestWholeNumber) {
    struct Caso {
        Familia familia;
        int index, chute_mostrado, velocidade_mostrada;
    };
    // Attacker 16 is stored with kick 17.25 and speed 1.5 and shows 69 and 50, which fits factors
    // of 4 and 33: 1.5 * 33 is 49.5, rounded up. Goalkeeper 9's 16.5 tells rounding half up from
    // rounding half to even, which would give 16; the 46.8 case rules out cutting the fraction
    // off.
    const Caso casos[] = {
        // 8.25
        {.familia = Familia::goleiro, .index = 4, .chute_mostrado = 0, .velocidade_mostrada = 8},
        // 16.5, half-way: up
        {.familia = Familia::goleiro, .index = 9, .chute_mostrado = 0, .velocidade_mostrada = 17},
        // kick 46.8
        {.familia = Familia::defesa, .index = 7, .chute_mostrado = 47, .velocidade_mostrada = 35},
        // kick 48.2
        {.familia = Familia::meio, .index = 10, .chute_mostrado = 48, .velocidade_mostrada = 43},
        // kick 50.2
        {.familia = Familia::meio, .index = 13, .chute_mostrado = 50, .velocidade_mostrada = 48},
        // speed 54.45
        {.familia = Familia::meio, .index = 21, .chute_mostrado = 59, .velocidade_mostrada = 54},
        // kick 47.2
        {.familia = Familia::ataque, .index = 4, .chute_mostrado = 47, .velocidade_mostrada = 30},
        // speed 49.5, half-way: up
        {.familia = Familia::ataque, .index = 16, .chute_mostrado = 69, .velocidade_mostrada = 50},
        // kick 77.2
        {.familia = Familia::ataque, .index = 25, .chute_mostrado = 77, .velocidade_mostrada = 59},
        // kick 79.2
        {.familia = Familia::ataque, .index = 29, .chute_mostrado = 79, .velocidade_mostrada = 64},
    };
    for (const Caso& c : casos) {
        const Jogador* j = entrada_jogador(c.familia, c.index);
        SCOPED_TRACE(std::string(j->nome));
        EXPECT_EQ(j->chute_mostrado(), c.chute_mostrado);
        EXPECT_EQ(j->velocidade_mostrada(), c.velocidade_mostrada);
    }
}

TEST(Catalogue, CoachRowsAndTheirWords) {
    const Tecnico* primeiro = entrada_tecnico(1);
    EXPECT_EQ(primeiro->spr, 214);
    EXPECT_EQ(primeiro->preco, 30000);
    EXPECT_EQ(primeiro->ataque, 10);
    EXPECT_EQ(primeiro->defesa, 20);
    // The number given to in() is the language: 0 English, 1 Portuguese, 2 Spanish.
    EXPECT_EQ(primeiro->estilo.in(0), "Defensive");
    EXPECT_EQ(primeiro->estilo.in(2), "Defensiva");
    EXPECT_EQ(primeiro->temp.in(1), "Amigavel");

    const Tecnico* ultimo = entrada_tecnico(16);
    EXPECT_EQ(ultimo->preco, 1300000);
    EXPECT_EQ(ultimo->ataque, 110);
    EXPECT_EQ(ultimo->defesa, 80);
    EXPECT_EQ(ultimo->estilo.in(0), "Ofensive");
    EXPECT_EQ(ultimo->estilo.in(2), "Ofensivo");
    EXPECT_EQ(ultimo->temp.in(0), "Motivator");

    // Words are compared letter for letter, capitals too: coach 5 has a small m where coach 8 has
    // a capital. A purchase copies the word into the career, so the difference reaches the saved
    // record.
    EXPECT_EQ(entrada_tecnico(5)->temp.in(0), "motivator");
    EXPECT_EQ(entrada_tecnico(5)->temp.in(1), "Motivador");
    EXPECT_EQ(entrada_tecnico(8)->temp.in(0), "Motivator");
    EXPECT_EQ(entrada_tecnico(4)->estilo.in(1), "Neutro");
    EXPECT_EQ(entrada_tecnico(3)->temp.in(2), "Linea dura");
    EXPECT_EQ(entrada_tecnico(12)->temp.in(0), "Explosive");
}

TEST(Catalogue, StadiumRowsAndLabels) {
    EXPECT_EQ(entrada_estadio(1)->preco, 30000);
    EXPECT_EQ(entrada_estadio(1)->capacidade, 3000);
    EXPECT_TRUE(entrada_estadio(1)->linha_superior);
    EXPECT_EQ(entrada_estadio(10)->preco, 3000000);
    EXPECT_EQ(entrada_estadio(10)->capacidade, 125000);
    EXPECT_FALSE(entrada_estadio(10)->linha_superior);
    // The blank at the end belongs to the label, because the number is joined straight on, as in
    // "Price: 30000$".
    EXPECT_EQ(texto_preco_estadio.in(0), "Price: ");
    EXPECT_EQ(texto_preco_estadio.in(1), "Preço: ");
    EXPECT_EQ(texto_preco_estadio.in(2), "Precio: ");
    EXPECT_EQ(texto_capacidade_estadio, "Cap.: ");
}

// These strings name the values inside saved slot files, so a changed key would no longer match
// what existing files hold.
TEST(Catalogue, SlotFileKeysOfThePlaces) {
    EXPECT_EQ(chave_lugar_indice(Familia::goleiro, 0), "goleiro");
    EXPECT_EQ(chave_lugar_contagem(Familia::goleiro, 0), "goleiro1");
    EXPECT_EQ(chave_comprado(Familia::goleiro, 0), "goleiroComprado1");
    // Each place takes two consecutive numbers, 2k for the entry and 2k + 1 for the count, with
    // the 0 left off: place 2 gives "zaga4" and "zaga5".
    const char* zaga[3][2] = {{"zaga", "zaga1"}, {"zaga2", "zaga3"}, {"zaga4", "zaga5"}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(chave_lugar_indice(Familia::defesa, k), zaga[k][0]);
        EXPECT_EQ(chave_lugar_contagem(Familia::defesa, k), zaga[k][1]);
    }
    // Owned marks count from 1, one number per place, so place 2 ends in 3. Defenders use "defesa"
    // here but "zaga" for their places.
    EXPECT_EQ(chave_comprado(Familia::defesa, 2), "defesaComprado3");
    EXPECT_EQ(chave_lugar_indice(Familia::meio, 1), "meio2");
    EXPECT_EQ(chave_lugar_contagem(Familia::ataque, 2), "ataque5");
    EXPECT_EQ(chave_comprado(Familia::tecnico, 0), "tecnicoComprado1");
    EXPECT_EQ(chave_lugar_indice(Familia::estadio, 0), "Estadio");
    EXPECT_EQ(chave_lugar_contagem(Familia::estadio, 0), "Estadio1");
    // Stadiums carry no owned mark, so their key is empty.
    EXPECT_EQ(chave_comprado(Familia::estadio, 0), "");

    const int lugares[] = {1, 3, 3, 3, 1, 1};
    // The same words end the keys of the saved attributes, as in "NomeAta0" and "TempTec0".
    const std::string_view papeis[] = {"Gol", "Def", "Meio", "Ata", "Tec", ""};
    for (Familia f : familias) {
        EXPECT_EQ(familia_info(f).lugares, lugares[static_cast<int>(f)]);
        EXPECT_EQ(familia_info(f).papel, papeis[static_cast<int>(f)]);
    }
}

}  // namespace
}  // namespace hfc

// The market's deals as rules on the career: what a purchase and a sale change, and that a refusal changes nothing.
#include "market/deal.h"

#include <gtest/gtest.h>

#include "support/saves.h"
#include "market/catalogue.h"
#include "market/places.h"

namespace hfc {
namespace {

// The whole career as the slot file would hold it: equal texts mean nothing was changed.
std::string everything(const Career& c) { return test::slot_text(c); }

Career rich() {
    Career c = test::founded_career();
    c.valores.Money = 20000000;
    return c;
}

TEST(Deal, BuyingAndSellingEveryFamilyRestoresTheCareerLessHalfThePrices) {
    Career c = rich();
    const Career before = c;
    struct Buy {
        Familia f;
        int indice;
    };
    const Buy buys[] = {{Familia::goleiro, 17}, {Familia::defesa, 1}, {Familia::defesa, 24}, {Familia::defesa, 7},
                        {Familia::meio, 31},    {Familia::meio, 2},   {Familia::meio, 10},   {Familia::ataque, 16},
                        {Familia::ataque, 30},  {Familia::ataque, 1}, {Familia::tecnico, 5}, {Familia::estadio, 10}};
    double spent = 0, attack = 0, defence = 0;
    for (const Buy& b : buys) {
        ASSERT_EQ(comprar(c, b.f, b.indice, 0), Desfecho::feito);
        spent += preco(b.f, b.indice);
        if (const Jogador* j = entrada_jogador(b.f, b.indice)) attack += j->ataque, defence += j->defesa;
        if (b.f == Familia::tecnico) attack += 40, defence += 30;
    }
    EXPECT_TRUE(elenco_completo(c));
    EXPECT_EQ(c.valores.Money, before.valores.Money - spent);
    EXPECT_EQ(c.valores.ataque, 1 + attack);
    EXPECT_EQ(c.valores.defesa, 1 + defence);
    EXPECT_EQ(c.valores.capacidade, 125000);
    // Places fill in place order and the mirrors follow them.
    EXPECT_EQ(c.lugares(Familia::defesa).lugar[2].indice, 7);
    EXPECT_EQ(c.lugares(Familia::defesa).lugar[2].contagem, 1);
    EXPECT_EQ(c.lugares(Familia::defesa).comprado[2], 7);
    EXPECT_TRUE(marcado(c, Familia::meio, 10));
    EXPECT_FALSE(marcado(c, Familia::estadio, 10));  // stadiums carry no owned mark
    // The record holds the entry's values unscaled, the face number as text.
    const AtributosJogador& ata0 = c.habilidades.Ata[0];
    EXPECT_EQ(ata0.Nome, "J. Mossley");
    EXPECT_EQ(ata0.spr, "199");
    EXPECT_EQ(ata0.Chute, 17.25);
    EXPECT_EQ(ata0.Vel, 1.5);
    EXPECT_EQ(ata0.Range, 100);
    EXPECT_EQ(ata0.Hab, 54);
    EXPECT_EQ(ata0.Ata, 84);
    EXPECT_EQ(ata0.Def, 6);
    EXPECT_EQ(c.habilidades.Gol0.Ata, 0);
    EXPECT_EQ(c.habilidades.Tec0.Temp, "motivator");

    for (Familia f : familias)
        for (int p = familia_info(f).lugares - 1; p >= 0; --p) ASSERT_EQ(vender(c, f, p), Desfecho::feito);
    Career expected = before;
    expected.valores.Money = before.valores.Money - spent / 2;
    EXPECT_EQ(everything(c), everything(expected));
}

TEST(Deal, RefusalsChangeNothing) {
    Career full = rich();
    for (int k : {1, 2, 3}) ASSERT_EQ(comprar(full, Familia::meio, k, 0), Desfecho::feito);
    Career poor = test::founded_career();
    poor.valores.Money = 9999;
    struct Case {
        const char* what;
        Career career;
        bool buy;
        Familia f;
        int arg;  // the entry of a purchase, the place of a sale
        Desfecho expected;
    };
    const Case cases[] = {
        {"every place taken", full, true, Familia::meio, 4, Desfecho::sem_lugar},
        {"one below the price", poor, true, Familia::defesa, 1, Desfecho::sem_dinheiro},
        {"already in the squad", full, true, Familia::meio, 2, Desfecho::recusado},
        {"no such entry", rich(), true, Familia::ataque, 31, Desfecho::recusado},
        {"entry 0", rich(), true, Familia::goleiro, 0, Desfecho::recusado},
        {"an empty place", rich(), false, Familia::tecnico, 0, Desfecho::recusado},
        {"no such place", full, false, Familia::meio, 3, Desfecho::recusado},
        {"a place the family lacks", rich(), false, Familia::goleiro, 1, Desfecho::recusado},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Career c = k.career;
        const Desfecho got = k.buy ? comprar(c, k.f, k.arg, 0) : vender(c, k.f, k.arg);
        EXPECT_EQ(got, k.expected);
        EXPECT_EQ(everything(c), everything(k.career));
    }
}

TEST(Deal, EdgesOfCashPlacesAndTheStadium) {
    Career c = test::founded_career();
    c.valores.Money = 45000;
    ASSERT_EQ(comprar(c, Familia::goleiro, 4, 0), Desfecho::feito);  // the price equal to the cash
    EXPECT_EQ(c.valores.Money, 0);

    // With places 1 and 2 taken the next midfielder goes to place 0.
    c.valores.Money = 1000000;
    for (int k : {1, 2, 3}) ASSERT_EQ(comprar(c, Familia::meio, k, 0), Desfecho::feito);
    ASSERT_EQ(vender(c, Familia::meio, 0), Desfecho::feito);
    EXPECT_EQ(c.habilidades.Meio[0].Nome, "");
    EXPECT_EQ(c.lugares(Familia::meio).comprado[0], 0);
    ASSERT_EQ(comprar(c, Familia::meio, 9, 0), Desfecho::feito);
    EXPECT_EQ(c.lugares(Familia::meio).lugar[0].indice, 9);
    EXPECT_EQ(c.lugares(Familia::meio).comprado[0], 9);
    EXPECT_EQ(c.habilidades.Meio[0].spr, "161");

    // A stadium moves the capacity alone; the fans stay.
    c.valores.torcida = 777;
    const double attack = c.valores.ataque;
    ASSERT_EQ(comprar(c, Familia::estadio, 2, 0), Desfecho::feito);
    ASSERT_EQ(vender(c, Familia::estadio, 0), Desfecho::feito);
    ASSERT_EQ(comprar(c, Familia::estadio, 1, 0), Desfecho::feito);
    EXPECT_EQ(c.valores.capacidade, 3000);
    EXPECT_EQ(c.valores.torcida, 777);
    EXPECT_EQ(c.valores.ataque, attack);
    EXPECT_EQ(c.lugares(Familia::estadio).comprado[0], 0);

    // A coach keeps the words of the language he was bought in.
    c.valores.Money = 1000000;
    ASSERT_EQ(comprar(c, Familia::tecnico, 13, 1), Desfecho::feito);
    EXPECT_EQ(c.habilidades.Tec0.Estilo, "Defensivo");
    EXPECT_EQ(c.habilidades.Tec0.Temp, "Amigavel");
    EXPECT_EQ(c.habilidades.Tec0.spr, "226");
}

TEST(Deal, AStadiumSaleNeverTakesTheCapacityBelowZero) {
    // A damaged file can name a stadium without its capacity.
    Career c = test::founded_career();
    c.lugares(Familia::estadio).lugar[0] = Lugar{5, 1};
    ASSERT_EQ(vender(c, Familia::estadio, 0), Desfecho::feito);
    EXPECT_EQ(c.valores.capacidade, 0);
    EXPECT_EQ(c.valores.Money, 200000 + 200000);
}

TEST(Places, AFullSquadNeedsTheTenPlayerPlacesOnly) {
    Career c = rich();
    for (Familia f : {Familia::goleiro, Familia::defesa, Familia::meio, Familia::ataque}) {
        EXPECT_FALSE(elenco_completo(c));
        for (int k = 1; k <= familia_info(f).lugares; ++k) ASSERT_EQ(comprar(c, f, k, 0), Desfecho::feito);
    }
    EXPECT_TRUE(elenco_completo(c));
    EXPECT_EQ(primeiro_lugar_livre(c, Familia::tecnico), 0);
}

}  // namespace
}  // namespace hfc

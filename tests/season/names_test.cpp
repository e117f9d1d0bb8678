// League and cup club names: list sizes, name lengths, and that no club shows up twice where the player
// sees it.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "season/cup_names.h"
#include "season/league_names.h"
#include "runtime/utf8.h"

namespace hfc {
namespace {

// A name that can be drawn as it is: not empty, no blank at either end, at most 13 characters.
::testing::AssertionResult nome_valido(std::string_view nome) {
    // The empty case must come first, since front() and back() are undefined on an empty view.
    if (nome.empty()) return ::testing::AssertionFailure() << "empty name";
    if (nome.front() == ' ' || nome.back() == ' ') {
        return ::testing::AssertionFailure() << "'" << nome << "' padded";
    }
    // The limit counts characters, not bytes, so accented letters don't use up extra room.
    if (character_count(nome) > static_cast<std::size_t>(kNomeCopaMaximo)) {
        return ::testing::AssertionFailure() << "'" << nome << "' too long";
    }
    return ::testing::AssertionSuccess();
}

TEST(NamesTest, CountsUtf8CharactersNotBytes) {
    // The accented letter takes two bytes in UTF-8, so this name has 12 bytes but 11 characters.
    EXPECT_EQ(character_count("Ipê Roxo FC"), 11u);
    EXPECT_EQ(character_count("Sp. Ñandutí"), 11u);
    EXPECT_FALSE(nome_valido("Vila Imperial!"));  // 14
    EXPECT_TRUE(nome_valido("Real Albaicín"));    // 13, with 14 bytes
}

TEST(LeagueNamesTest, AllHundredAndEightNamesAreDistinctAndShort) {
    // nome_valido tests against the cup limit. This stops the build if the league limit ever
    // differs, since the league names below would then be held to the wrong length.
    static_assert(kNomeTimeMaximo == kNomeCopaMaximo);
    std::set<std::string_view> vistos;
    for (int pais = 0; pais <= 2; ++pais) {
        for (int divisao = 1; divisao <= 4; ++divisao) {
            for (int n = 2; n <= 10; ++n) {
                const std::string_view nome = nome_time_liga(pais, divisao, n);
                EXPECT_TRUE(nome_valido(nome)) << pais << " " << divisao << " time" << n;
                // The set compares the text of the views, so a name used in two divisions or two
                // countries would be stored once and lower the final count.
                vistos.insert(nome);
            }
        }
    }
    // Three countries, four divisions and nine computer clubs give 3 * 4 * 9 = 108.
    EXPECT_EQ(vistos.size(), 108u);
}

// The clubs whose places are fixed: league records, cup lists and a bracket's first fixed tie.
TEST(NamesTest, TheClubsGivenTheirPlacesStandThere) {
    // The arguments run country, division, record, so this is record 2 of country 0's fourth
    // division.
    EXPECT_EQ(nome_time_liga(0, 4, 2), "Portuguesa");
    EXPECT_EQ(nome_time_liga(0, 2, 3), "Figueiren.");
    EXPECT_EQ(nome_time_liga(1, 1, 3), "Man. Utd");
    EXPECT_EQ(nome_time_liga(2, 1, 2), "Barcelona");

    using Lista = std::vector<std::string_view>;
    // The span is copied into a vector because std::span has no equality operator. The order of
    // the names is therefore compared as well.
    auto lista = [](int n, int copa, int pais) {
        const auto l = nomes_adversario_copa(n, copa, pais);
        return Lista(l.begin(), l.end());
    };
    EXPECT_EQ(lista(2, 1, 1), (Lista{"Bury", "Crewe", "Leyton"}));
    EXPECT_EQ(lista(5, 5, 0), (Lista{"Gremio"}));
    EXPECT_EQ(lista(5, 5, 1), (Lista{"Barcelona"}));
    // Countries 1 and 2 use the same list at this level, so this repeats the line above for the
    // other country.
    EXPECT_EQ(lista(5, 5, 2), (Lista{"Barcelona"}));
    EXPECT_EQ(lista(2, 6, 0), (Lista{"Mazembe", "Raja C."}));
    EXPECT_EQ(lista(5, 6, 2), (Lista{"Real Madrid", "Barcelona", "Juventus"}));

    const ParFixo& par1 = chave_copa(1, 1)->par[0];
    EXPECT_EQ(par1.cima, "Luton");
    EXPECT_EQ(par1.baixo, "Wimbledon");
    // This tie's flag sends the upper club through; the winner is worked out from the pair and not
    // stored as a third name.
    EXPECT_EQ(par1.vencedor(), "Luton");
}

TEST(LeagueNamesTest, OutOfRangeGivesNoName) {
    struct Caso {
        int pais, divisao, n;
    };
    // Every row breaks one argument and keeps the other two in range, so a missing bound check
    // shows up by itself.
    const Caso casos[] = {
        {.pais = 3, .divisao = 4, .n = 2},                                      // no country chosen yet
        {.pais = -1, .divisao = 4, .n = 2}, {.pais = 0, .divisao = 0, .n = 2},  // divisions run 1..4
        {.pais = 0, .divisao = 5, .n = 2},  {.pais = 0, .divisao = 4, .n = 1},  // time1 is the player's own club
        {.pais = 0, .divisao = 4, .n = 11}, {.pais = 2, .divisao = 1, .n = 0},
    };
    for (const auto& [pais, divisao, n] : casos) {
        // An unknown place is answered with an empty name, which callers can test for without an
        // error path.
        EXPECT_TRUE(nome_time_liga(pais, divisao, n).empty()) << pais << " " << divisao << " " << n;
    }
}

// List sizes of record timeNCOPA at one cup level, for Brazil, England and Spain.
struct Contagem {
    // The record number, from 2 to 5.
    int n;
    int copa;
    // Indexed by country number, in the order 0, 1, 2.
    std::array<int, 3> quantos;
};

// England and Spain share one list at levels 4 and 5, so their counts are equal there.
// clang-format off
constexpr std::array<Contagem, 24> kContagens = {{
    {2, 1, {3, 3, 2}}, {2, 2, {3, 3, 2}}, {2, 3, {3, 3, 2}}, {2, 4, {3, 3, 3}}, {2, 5, {1, 1, 1}},
    {2, 6, {2, 2, 2}},
    {3, 1, {3, 3, 2}}, {3, 2, {3, 3, 2}}, {3, 3, {3, 3, 2}}, {3, 4, {3, 3, 3}}, {3, 5, {1, 1, 1}},
    {3, 6, {3, 3, 3}},
    {4, 1, {3, 3, 2}}, {4, 2, {2, 1, 2}}, {4, 3, {3, 3, 2}}, {4, 4, {3, 3, 3}}, {4, 5, {1, 1, 1}},
    {4, 6, {5, 5, 5}},
    {5, 1, {3, 3, 2}}, {5, 2, {2, 1, 2}}, {5, 3, {3, 3, 2}}, {5, 4, {3, 3, 3}}, {5, 5, {1, 1, 1}},
    {5, 6, {3, 3, 3}},
}};
// clang-format on

TEST(CupOpponentNamesTest, ListSizesFollowRecordLevelAndCountry) {
    // Four records at six levels make 24 rows, and three countries make 72 lists looked up.
    for (const Contagem& c : kContagens) {
        for (int pais = 0; pais <= 2; ++pais) {
            const auto lista = nomes_adversario_copa(c.n, c.copa, pais);
            // The size is cast to int so that signed and unsigned numbers are not compared.
            EXPECT_EQ(static_cast<int>(lista.size()), c.quantos[pais])
                << "time" << c.n << "COPA level " << c.copa << " country " << pais;
            for (const std::string_view nome : lista) EXPECT_TRUE(nome_valido(nome));
        }
    }
}

TEST(CupOpponentNamesTest, EachRecordHasFourteenListsSharedAsTheCupsAre) {
    std::set<int> indices;
    for (int copa = 1; copa <= 6; ++copa) {
        // Eighteen combinations fall onto 14 indices: levels 1 to 3 take three lists each (9),
        // levels 4 and 5 two each (4), and level 6 one. Comparing the whole set also catches a gap
        // in the numbering.
        for (int pais = 0; pais <= 2; ++pais) indices.insert(indice_lista_copa(copa, pais));
    }
    EXPECT_EQ(indices, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));

    for (int n = 2; n <= 5; ++n) {
        for (int copa = 1; copa <= 6; ++copa) {
            // The data pointers of these three lists are compared below, which asks whether it is
            // the same list and not merely equal text.
            const auto brasil = nomes_adversario_copa(n, copa, 0);
            const auto inglaterra = nomes_adversario_copa(n, copa, 1);
            const auto espanha = nomes_adversario_copa(n, copa, 2);
            // National cups have a list per country; England and Spain share the continental ones; the world
            // cup has one list for all.
            EXPECT_EQ(inglaterra.data() == espanha.data(), copa >= 4) << n << " " << copa;
            // Country 0 joins the others at level 6 alone.
            EXPECT_EQ(brasil.data() == inglaterra.data(), copa == 6) << n << " " << copa;
        }
    }
}

TEST(CupOpponentNamesTest, OneCupNeverOffersTheSameClubTwice) {
    for (int copa = 1; copa <= 6; ++copa) {
        for (int pais = 0; pais <= 2; ++pais) {
            std::set<std::string_view> vistos;
            // The total counts every entry while the set keeps distinct names, so the two differ
            // as soon as one club is listed twice, even under different records. Country 0 at
            // level 1 has 3 + 3 + 3 + 3 = 12 entries.
            std::size_t total = 0;
            for (int n = 2; n <= 5; ++n) {
                for (const std::string_view nome : nomes_adversario_copa(n, copa, pais)) {
                    vistos.insert(nome);
                    ++total;
                }
            }
            EXPECT_EQ(vistos.size(), total) << "level " << copa << " country " << pais;
        }
    }
}

TEST(CupOpponentNamesTest, OutOfRangeGivesNoList) {
    // The rows step just outside each range in turn: records 1 and 6, levels 0 and 7, countries 3
    // and -1.
    const std::array<std::array<int, 3>, 6> casos = {
        {{1, 1, 0}, {6, 1, 0}, {2, 0, 0}, {2, 7, 0}, {2, 1, 3}, {2, 1, -1}}};
    for (const auto& [n, copa, pais] : casos) {
        EXPECT_TRUE(nomes_adversario_copa(n, copa, pais).empty()) << n << " " << copa << " " << pais;
    }
    // An invalid pair gives index -1, and the list lookup below accepts -1 as an empty list, so
    // the two functions can be chained without a check between them.
    EXPECT_EQ(indice_lista_copa(0, 0), -1);
    // Indices run from 0 to 13, so 14 is the first one past the end.
    EXPECT_TRUE(lista_adversario_copa(2, 14).empty());
    EXPECT_TRUE(lista_adversario_copa(2, -1).empty());
}

// Flattens a bracket into three single clubs followed by four ties, upper club before lower: 3 + 4
// * 2 = 11 names. The order is fixed, so two brackets can be compared place by place.
std::vector<std::string_view> nomes_fixos(const ChaveCopa& chave) {
    std::vector<std::string_view> nomes(chave.avulso.begin(), chave.avulso.end());
    for (const ParFixo& par : chave.par) {
        nomes.push_back(par.cima);
        nomes.push_back(par.baixo);
    }
    return nomes;
}

TEST(CupBracketsTest, ElevenFixedClubsDistinctFromEachOtherAndFromTheDrawnOpponents) {
    for (int copa = 1; copa <= 6; ++copa) {
        for (int pais = 0; pais <= 2; ++pais) {
            const ChaveCopa* chave = chave_copa(copa, pais);
            // A fatal assertion is needed here because the pointer is dereferenced next.
            ASSERT_NE(chave, nullptr);
            const std::vector<std::string_view> nomes = nomes_fixos(*chave);
            ASSERT_EQ(nomes.size(), 11u);
            // The set serves twice: its size proves the eleven are distinct, and it is the lookup
            // for the drawn opponents below.
            const std::set<std::string_view> vistos(nomes.begin(), nomes.end());
            EXPECT_EQ(vistos.size(), 11u) << "level " << copa << " country " << pais;
            for (const std::string_view nome : nomes) EXPECT_TRUE(nome_valido(nome));
            for (int n = 2; n <= 5; ++n) {
                // Every name that could be drawn is checked, not one sample draw, so no seed can
                // put a fixed club into the same bracket a second time.
                for (const std::string_view sorteado : nomes_adversario_copa(n, copa, pais)) {
                    EXPECT_FALSE(vistos.contains(sorteado)) << sorteado << " twice on level " << copa;
                }
            }
        }
    }
}

TEST(CupBracketsTest, EnglandAndSpainShareTheBracketFromLevelFour) {
    for (int copa = 1; copa <= 6; ++copa) {
        const auto brasil = nomes_fixos(*chave_copa(copa, 0));
        const auto inglaterra = nomes_fixos(*chave_copa(copa, 1));
        const auto espanha = nomes_fixos(*chave_copa(copa, 2));
        // As with the lists, the brackets must match from level 4 and differ before it. Here the
        // names are compared, so equal text is enough.
        EXPECT_EQ(inglaterra == espanha, copa >= 4) << copa;
        // Country 0 keeps its own bracket at all six levels, even at level 6, where its opponents'
        // lists are shared.
        EXPECT_NE(brasil, inglaterra) << copa;
    }
    // The world cup: Brazil's bracket shares most boxes with the others'.
    const auto brasil = nomes_fixos(*chave_copa(6, 0));
    const auto outros = nomes_fixos(*chave_copa(6, 1));
    int iguais = 0;
    // A match counts when the same club stands in the same place; the comparison adds 0 or 1.
    for (std::size_t i = 0; i < brasil.size(); ++i) iguais += brasil[i] == outros[i];
    // Six of eleven places is the smallest majority.
    EXPECT_GE(iguais, 6);
}

TEST(CupBracketsTest, WinnersAreTakenFromTheirOwnTies) {
    // Made-up names show which tie a winner came from. In a pair, false sends the upper club
    // through and true the lower. The last false is passa_par3, which chooses between the second
    // and third ties.
    constexpr ChaveCopa chave = {{"A", "B", "C"},
                                 {{{"P1 top", "P1 bottom", false},
                                   {"P2 top", "P2 bottom", true},
                                   {"P3 top", "P3 bottom", false},
                                   {"P4 top", "P4 bottom", true}}},
                                 false};
    EXPECT_EQ(chave.par[0].vencedor(), "P1 top");
    EXPECT_EQ(chave.par[1].vencedor(), "P2 bottom");
    // With passa_par3 false, the quarter-final winner is the second tie's winner, and that tie's
    // own flag picks its lower club.
    EXPECT_EQ(chave.vencedor_quartas(), "P2 bottom");
    ChaveCopa outra = chave;
    // Changing this one flag moves the choice to the third tie, whose flag is false, so the answer
    // becomes its upper club.
    outra.passa_par3 = true;
    EXPECT_EQ(outra.vencedor_quartas(), "P3 top");
}

TEST(CupBracketsTest, OutOfRangeGivesNoBracket) {
    // Levels start at 1 and countries at 0, so a level of 0 is already outside while a country of
    // 0 is valid. A null pointer marks the absence, and callers must test it before reading the
    // bracket.
    EXPECT_EQ(chave_copa(0, 0), nullptr);
    EXPECT_EQ(chave_copa(7, 0), nullptr);
    EXPECT_EQ(chave_copa(1, 3), nullptr);
    EXPECT_EQ(chave_copa(1, -1), nullptr);
}

}  // namespace
}  // namespace hfc

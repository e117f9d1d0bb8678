// Commentary lines: every line in three languages, the names where each line needs them, lines that fit
// the panel and set-piece lines that tell the scene they open.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "match/commentary_lines.h"
#include "runtime/utf8.h"

namespace hfc {
namespace {

// Lower-cases ASCII letters only, which is enough for the keywords below.
std::string minusculas(std::string_view s) {
    std::string r(s);
    for (char& c : r) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return r;
}

bool contem(std::string_view s, std::string_view parte) { return s.find(parte) != std::string_view::npos; }

// Where the club's name belongs, by list and language (0 English, 1 Portuguese, 2 Spanish).
bool nada_leva_nome(int i, int idioma) {
    return i == 0 || (i >= 29 && i <= 36) || i == 44 || (idioma != 0 && (i == 37 || i == 46));
}
bool time_leva_nome(int k, int idioma) { return k <= 4 || k == 27 || k == 30 || (k == 16 && idioma != 2); }
bool adver_leva_adversario(int i) { return i != 3 && i != 7; }

// Every brace in a line opens one of the two markers.
bool marcas_bem_formadas(std::string_view linha) {
    for (std::size_t i = linha.find('{'); i != std::string_view::npos; i = linha.find('{', i + 1)) {
        const std::string_view resto = linha.substr(i);
        if (!resto.starts_with(kMarcaNome) && !resto.starts_with(kMarcaAdversario)) return false;
    }
    return true;
}

struct Lista {
    const char* nome;
    std::span<const Tri> linhas;
    bool (*leva_nome)(int, int);
    bool (*leva_adversario)(int);
};

const std::array<Lista, 3> kListas = {{
    {"textosNada", textos_nada(), nada_leva_nome, [](int) { return false; }},
    {"textosAdver", textos_adver(), [](int, int) { return false; }, adver_leva_adversario},
    {"textosTime", textos_time(), time_leva_nome, [](int) { return false; }},
}};

TEST(CommentaryLinesTest, EachLineHoldsExactlyTheNamesItsPlaceNeeds) {
    for (const Lista& lista : kListas) {
        for (int i = 0; i < static_cast<int>(lista.linhas.size()); ++i) {
            for (int idioma = 0; idioma <= 2; ++idioma) {
                const std::string_view linha = lista.linhas[i].in(idioma);
                SCOPED_TRACE(::testing::Message() << lista.nome << "[" << i << "] language " << idioma);
                EXPECT_FALSE(linha.empty());
                EXPECT_TRUE(marcas_bem_formadas(linha)) << linha;
                EXPECT_EQ(contem(linha, kMarcaNome), lista.leva_nome(i, idioma)) << linha;
                EXPECT_EQ(contem(linha, kMarcaAdversario), lista.leva_adversario(i)) << linha;
            }
        }
    }
}

TEST(CommentaryLinesTest, LinesFitThePanelWithTheLongestNames) {
    const std::string nome(10, 'W');                 // a club name is at most 10 characters
    const std::string adversario = "Atl. Lentisco";  // opponents' names run to 13
    for (const Lista& lista : kListas) {
        for (int idioma = 0; idioma <= 2; ++idioma) {
            const std::vector<std::string> linhas = montar_textos(lista.linhas, idioma, nome, adversario);
            for (std::size_t i = 0; i < linhas.size(); ++i) {
                EXPECT_LE(character_count(linhas[i]), 50u) << lista.nome << "[" << i << "] " << linhas[i];
            }
        }
    }
}

// Words that name a set piece, per language.
struct Palavras {
    std::array<std::vector<std::string_view>, 3> por_idioma;

    bool em(std::string_view linha, int idioma) const {
        const std::string baixa = minusculas(linha);
        for (const std::string_view p : por_idioma[idioma]) {
            if (contem(baixa, p)) return true;
        }
        return false;
    }
};

const Palavras kPenalti = {{{{"penalt"}, {"nalti", "penalidade"}, {"penalti"}}}};
const Palavras kEscanteio = {{{{"corner"}, {"escanteio"}, {"córner", "esquina"}}}};
const Palavras kCurto = {{{{"short"}, {"curt"}, {"corto"}}}};
const Palavras kNaArea = {{{{"box", "area"}, {"área"}, {"área"}}}};

TEST(CommentaryLinesTest, OwnLinesTellTheSceneTheyOpen) {
    const auto linhas = textos_time();
    for (int k = 5; k <= 53; ++k) {
        for (int idioma = 0; idioma <= 2; ++idioma) {
            const std::string_view linha = linhas[k].in(idioma);
            SCOPED_TRACE(::testing::Message() << "textosTime[" << k << "] " << linha);
            // A foul that opens a free kick or a wing cross must not promise a penalty or a corner.
            const bool penalti = k >= 17 && k <= 23;
            const bool escanteio = k >= 21 && k <= 32;
            EXPECT_EQ(kPenalti.em(linha, idioma), penalti);
            EXPECT_EQ(kEscanteio.em(linha, idioma), escanteio);
            if (k >= 17 && k <= 18) {
                EXPECT_TRUE(kNaArea.em(linha, idioma));  // the foul is inside the box
            }
            if (k >= 29 && k <= 32) {
                EXPECT_TRUE(kCurto.em(linha, idioma));  // the corner is played short
            }
        }
    }
}

TEST(CommentaryLinesTest, QuietAndOpponentLinesPromiseNoSetPiece) {
    for (const auto linhas : {std::span<const Tri>(textos_nada()), std::span<const Tri>(textos_adver())}) {
        for (const Tri& linha : linhas) {
            for (int idioma = 0; idioma <= 2; ++idioma) {
                EXPECT_FALSE(kPenalti.em(linha.in(idioma), idioma)) << linha.in(idioma);
                EXPECT_FALSE(kEscanteio.em(linha.in(idioma), idioma)) << linha.in(idioma);
            }
        }
    }
}

TEST(CommentaryLinesTest, JoiningReplacesEveryMarkerInOnePass) {
    EXPECT_EQ(juntar_nomes("{nome} v {adversario}, {nome}!", "Aurora", "Rival"), "Aurora v Rival, Aurora!");
    EXPECT_EQ(juntar_nomes("The game is quiet", "Aurora", "Rival"), "The game is quiet");
    EXPECT_EQ(juntar_nomes("{nom} {nome", "Aurora", "Rival"), "{nom} {nome");
    // A club may be named like a marker; its name is kept as typed, never replaced again.
    EXPECT_EQ(juntar_nomes("Go {nome}", "{nome}", "Rival"), "Go {nome}");
    EXPECT_EQ(juntar_nomes("{nome} {adversario}", "{adversari", "{nome}"), "{adversari {nome}");
}

TEST(CommentaryLinesTest, ListsAreBuiltInTheChosenLanguageInIndexOrder) {
    const auto time_en = montar_textos(textos_time(), 0, "Aurora FC", "Portuguesa");
    ASSERT_EQ(time_en.size(), 54u);
    EXPECT_EQ(time_en[2], "GOAL GOAL GOAL Aurora FC");
    EXPECT_EQ(time_en[25], "Corner kick");

    const auto adver_en = montar_textos(textos_adver(), 0, "Aurora FC", "Portuguesa");
    ASSERT_EQ(adver_en.size(), 9u);
    EXPECT_EQ(adver_en[5], "Counter attack by Portuguesa");

    const auto nada_en = montar_textos(textos_nada(), 0, "Aurora FC", "Portuguesa");
    ASSERT_EQ(nada_en.size(), 51u);
    EXPECT_EQ(nada_en[9], "The game is quiet");

    const auto nada_pt = montar_textos(textos_nada(), 1, "Aurora FC", "Portuguesa");
    EXPECT_EQ(nada_pt[37], juntar_nomes(textos_nada()[37].pt, "Aurora FC", ""));
    EXPECT_NE(nada_pt[37], nada_en[37]);

    // An unknown language draws no text, but the list keeps every index the event draw can pick.
    const auto nenhum = montar_textos(textos_time(), 3, "Aurora FC", "Portuguesa");
    ASSERT_EQ(nenhum.size(), 54u);
    for (const std::string& linha : nenhum) EXPECT_TRUE(linha.empty());
}

}  // namespace
}  // namespace hfc

// The story's texts: every panel and letter exists in three languages, the club's name goes where the
// story needs it and nowhere else, and the season-end letters pick the right version.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "story/intro_text.h"
#include "story/letter_text.h"

namespace hfc {
namespace {

// Checks the story texts by looping over panel, letter, version and language numbers, with no game
// running. One helper gathers each text with a label saying where it came from; the label appears
// in failure messages and also lets a test tell panels from letters. Languages are numbered 0
// English, 1 Portuguese, 2 Spanish. The remaining tests call the lookup, version-choice and
// name-filling functions directly with small tables of expected results.
struct Texto {
    std::string onde;
    Tri tri;
};

std::vector<Texto> todosOsTextos() {
    std::vector<Texto> todos;
    for (int q = 1; q <= kQuadrosIntro; ++q) todos.push_back({"intro " + std::to_string(q), textoIntro(q)});
    for (int c = 1; c <= kCartas; ++c) {
        const bool temporada = c >= kPrimeiraCartaDeTemporada && c < kPrimeiraCartaDeTemporada + kCartasDeTemporada;
        // Only season-end letters have versions of their own; any other letter is listed once, as
        // version 0, so its single text is not counted six times.
        for (int v = 0; v < (temporada ? kVariantes : 1); ++v) {
            todos.push_back({"carta " + std::to_string(c) + " variante " + std::to_string(v),
                             textoCarta(c, static_cast<Variante>(v))});
        }
    }
    return todos;
}

bool temMarca(std::string_view t) { return t.find(kMarcaNome) != std::string_view::npos; }

TEST(StoryText, EveryPanelAndLetterIsWrittenInAllThreeLanguages) {
    const auto todos = todosOsTextos();
    // Six panels, plus four letters with one text and four season-end letters with six versions: 4
    // + 4 * 6 = 28. A new panel, letter or version must change this sum.
    ASSERT_EQ(todos.size(), 6u + 28u);
    for (const auto& t : todos) {
        SCOPED_TRACE(t.onde);
        for (int idioma = 0; idioma < 3; ++idioma) {
            const std::string_view s = t.tri.in(idioma);
            EXPECT_FALSE(s.empty());
            // The screens wrap the texts themselves; '#' would be read as a line break.
            EXPECT_EQ(s.find('#'), std::string_view::npos);
            // A brace outside the mark is a mistyped mark that would show on screen.
            const std::string sem = comNome(s, "");
            EXPECT_EQ(sem.find_first_of("{}"), std::string::npos) << s;
        }
        // A text left untranslated shows up as two equal languages.
        EXPECT_NE(t.tri.en, t.tri.pt);
        EXPECT_NE(t.tri.en, t.tri.es);
        EXPECT_NE(t.tri.pt, t.tri.es);
    }
}

TEST(StoryText, OnlyIntroPanels1_5_6AndLetter1NameTheClub) {
    for (int q = 1; q <= kQuadrosIntro; ++q) {
        const bool nomeia = q == 1 || q == 5 || q == 6;
        for (int idioma = 0; idioma < 3; ++idioma) {
            EXPECT_EQ(temMarca(textoIntro(q).in(idioma)), nomeia) << "panel " << q << " language " << idioma;
        }
    }
    for (const auto& t : todosOsTextos()) {
        if (t.onde.rfind("intro", 0) == 0) continue;
        // The space after the 1 ends the number, so the prefix matches letter 1 alone and not a
        // number that merely begins with 1.
        const bool nomeia = t.onde.rfind("carta 1 ", 0) == 0;
        for (int idioma = 0; idioma < 3; ++idioma) {
            EXPECT_EQ(temMarca(t.tri.in(idioma)), nomeia) << t.onde << " language " << idioma;
        }
    }
    // With a name given, the result is the finished string: the name is in it and no mark is left.
    const std::string carta1 = textoCarta(1, Variante::nada, 1, "WWWWWWWWWW");
    EXPECT_NE(carta1.find("WWWWWWWWWW"), std::string::npos);
    EXPECT_FALSE(temMarca(carta1));
    EXPECT_NE(textoIntro(6, 2, "Aurora").find("Aurora"), std::string::npos);
}

TEST(StoryText, SeasonEndLettersHaveSixDifferentVersions) {
    for (int c = kPrimeiraCartaDeTemporada; c < kPrimeiraCartaDeTemporada + kCartasDeTemporada; ++c) {
        for (int idioma = 0; idioma < 3; ++idioma) {
            // The set compares the characters, so two versions with the same wording collapse into
            // one and the size falls below six.
            std::set<std::string_view> versoes;
            for (int v = 0; v < kVariantes; ++v) versoes.insert(textoCarta(c, static_cast<Variante>(v)).in(idioma));
            EXPECT_EQ(versoes.size(), 6u) << "letter " << c << " language " << idioma;
        }
    }
}

TEST(StoryText, TheTopDivisionLetterNeverSpeaksOfGoingUp) {
    const auto minusculas = [](std::string_view s) {
        std::string m(s);
        // tolower takes a negative char as undefined behaviour, and bytes of accented letters can
        // be negative, hence the unsigned cast. The words searched for are plain ASCII.
        for (char& ch : m) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return m;
    };
    // Each word is paired with its language number and sought as a substring, so "promot" catches
    // both "promoted" and "promotion".
    const std::pair<int, std::string_view> palavras[] = {
        {0, "promot"}, {0, "going up"}, {0, "go up"},   {1, "acesso"}, {1, "subimos"},
        {1, "subir"},  {2, "ascenso"},  {2, "subimos"}, {2, "subir"},
    };
    for (int v = 0; v < kVariantes; ++v) {
        SCOPED_TRACE(v);
        const Tri& t = textoCarta(6, static_cast<Variante>(v));
        for (const auto& [idioma, palavra] : palavras) {
            EXPECT_EQ(minusculas(t.in(idioma)).find(palavra), std::string::npos) << palavra;
        }
    }
}

TEST(StoryText, VersionFollowsPlaceAndCup) {
    struct Caso {
        int pos;
        bool copa;
        Variante esperada;
    };
    // Places count from 0: 0 is the champion, 1 the runner-up, and from 2 on the place no longer
    // matters. The cup only switches to the COPA twin of the same result.
    const Caso casos[] = {
        {0, false, Variante::ganhou},  {1, false, Variante::subiu},     {2, false, Variante::nada},
        {9, false, Variante::nada},    {0, true, Variante::ganhouCOPA}, {1, true, Variante::subiuCOPA},
        {2, true, Variante::nadaCOPA}, {9, true, Variante::nadaCOPA},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(varianteCarta(c.pos, c.copa), c.esperada) << "place " << c.pos << " cup " << c.copa;
    }
}

TEST(StoryText, OutOfRangeAsksGiveEmptyText) {
    for (int q : {0, 7}) EXPECT_TRUE(textoIntro(q).en.empty());
    for (int c : {0, 9}) EXPECT_TRUE(textoCarta(c).en.empty());
    EXPECT_TRUE(textoCarta(3, static_cast<Variante>(6)).pt.empty());
    // Letter 2 has one text, so the version asked for is ignored, whereas a season-end letter
    // gives empty text for version 6.
    EXPECT_EQ(textoCarta(2, Variante::ganhouCOPA).en, textoCarta(2).en);
}

TEST(StoryText, ClubNameReplacesEveryMarkAndIsNotReadAgain) {
    EXPECT_EQ(comNome("{nome} x {nome}.", "Rio"), "Rio x Rio.");
    EXPECT_EQ(comNome("go {nome}!", ""), "go !");
    EXPECT_EQ(comNome("no mark", "Rio"), "no mark");
    // A club may be called "{nome}" itself. The search has to go on after the inserted name;
    // starting again at it would find the mark forever.
    EXPECT_EQ(comNome("a {nome} b", "{nome}"), "a {nome} b");
}

}  // namespace
}  // namespace hfc

// The eight letters: when each unlocks, how the letters button and the letters screen show and open them, and what
// a save keeps of them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/driver.h"
#include "support/places.h"
#include "support/routes.h"
#include "support/saves.h"
#include "story/letter_titles.h"
#include "story/letters.h"
#include "story/letters_button.h"
#include "gamestate/back_buttons.h"
#include "gamestate/context.h"
#include "art/story/story_art.h"

namespace hfc {
namespace {

using test::Driver;

std::optional<DrawPicture> drawn(const Driver& d, const Picture& p) {
    for (const DrawCommand& c : d.frame().draw.commands)
        if (const auto* dp = std::get_if<DrawPicture>(&c); dp && dp->picture == &p) return *dp;
    return std::nullopt;
}

Career& career_of(Driver& d) { return d.game().context().slot->career; }

// The title, the events screen and the letters button there, as the events screen makes it.
void reach_events(Driver& d) {
    test::open_events(d);
    ASSERT_EQ(d.room(), Room::eventos);
    create_letters_button(d.game().world());
    d.wait();
}

void open_letters(Driver& d) {
    reach_events(d);
    d.click(test::places::kLetters);
    ASSERT_EQ(d.room(), Room::carta);
}

void save_now(Driver& d) {
    d.game().context().slot->salvar = true;
    d.wait();
    ASSERT_FALSE(d.game().context().slot->salvar);
}

std::string title(int n) { return std::string(kTitulosCartas[static_cast<std::size_t>(n - 1)].en); }

TEST(LetterRules, EachLetterUnlocksOnceAtItsMomentAndOnlyThen) {
    Career c;
    EXPECT_TRUE(c.cartas.existe_carta);
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(carta_desbloqueada(c, n), n == 1) << n;

    // The first win brings letter 2; later wins raise nothing.
    desbloquear_primeira_vitoria(c);
    EXPECT_TRUE(carta_desbloqueada(c, 2));
    c.cartas.existe_carta = false;
    desbloquear_primeira_vitoria(c);
    EXPECT_FALSE(c.cartas.existe_carta);

    // The first season ended in a division brings its letter and keeps that season's place.
    struct Season {
        int divisao, pos, carta;
        bool nova;
        std::array<int, 4> places;
    };
    const Season seasons[] = {
        {4, 9, 3, true, {9, 0, 0, 0}},  {4, 0, 3, false, {9, 0, 0, 0}}, {3, 1, 4, true, {9, 1, 0, 0}},
        {2, 4, 5, true, {9, 1, 4, 0}},  {3, 0, 4, false, {9, 1, 4, 0}}, {1, 1, 6, true, {9, 1, 4, 1}},
        {0, 2, 0, false, {9, 1, 4, 1}}, {5, 2, 0, false, {9, 1, 4, 1}},
    };
    for (const Season& s : seasons) {
        SCOPED_TRACE(testing::Message() << "division " << s.divisao << " place " << s.pos);
        c.cartas.existe_carta = false;
        desbloquear_fim_de_temporada(c, s.divisao, s.pos);
        EXPECT_EQ(c.cartas.existe_carta, s.nova);
        if (s.carta) {
            EXPECT_TRUE(carta_desbloqueada(c, s.carta));
        }
        EXPECT_EQ(c.cartas.pos_liga, s.places);
    }
    EXPECT_FALSE(carta_desbloqueada(c, 7));

    // Cups: levels 5 and 6 bring letters 7 and 8, and every later win of them raises the flag again.
    for (int nivel = 1; nivel <= 4; ++nivel) desbloquear_copa_vencida(c, nivel);
    EXPECT_FALSE(c.cartas.existe_carta);
    EXPECT_FALSE(carta_desbloqueada(c, 7));
    desbloquear_copa_vencida(c, 5);
    EXPECT_TRUE(carta_desbloqueada(c, 7));
    EXPECT_FALSE(carta_desbloqueada(c, 8));
    for (int i = 0; i < 2; ++i) {
        c.cartas.existe_carta = false;
        desbloquear_copa_vencida(c, 6);
        EXPECT_TRUE(c.cartas.existe_carta);
        EXPECT_TRUE(carta_desbloqueada(c, 8));
    }
}

TEST(LetterRules, OnlyAnUnlockedLetterOpensAndItShowsAlone) {
    Career c;
    abrir_carta(c, 5);
    EXPECT_EQ(carta_aberta(c), 0);
    EXPECT_FALSE(carta_lida(c, 5));
    abrir_carta(c, 1);
    c.cartas.carta_existe[4] = true;
    abrir_carta(c, 5);
    EXPECT_EQ(carta_aberta(c), 5);
    EXPECT_EQ(c.cartas.aberta, (std::array<bool, 8>{false, false, false, false, true, false, false, false}));
    EXPECT_TRUE(carta_lida(c, 1));
    abrir_carta(c, 3);  // locked: the letter shown stays
    EXPECT_EQ(carta_aberta(c), 5);
    for (int n : {0, 9}) {
        abrir_carta(c, n);
        EXPECT_FALSE(carta_desbloqueada(c, n));
    }
    fechar_cartas(c);
    EXPECT_EQ(carta_aberta(c), 0);
    EXPECT_TRUE(carta_lida(c, 5));
}

TEST(LetterRules, SeasonEndLettersReadTheirOwnPlaceAndTheCupOfTheirLevel) {
    Career c;
    c.cartas.pos_liga = {0, 1, 5, 1};
    c.trofeus.copa = {false, true, false, false, true, true};
    EXPECT_EQ(variante_da_carta(c, 3), Variante::ganhou);
    EXPECT_EQ(variante_da_carta(c, 4), Variante::subiuCOPA);
    EXPECT_EQ(variante_da_carta(c, 5), Variante::nada);
    EXPECT_EQ(variante_da_carta(c, 6), Variante::subiu);
    // The cup is read each time: a level-1 cup won later turns letter 3 into its cup version.
    c.trofeus.copa[0] = true;
    EXPECT_EQ(variante_da_carta(c, 3), Variante::ganhouCOPA);
    c.valores.nome = "Aurora";
    EXPECT_EQ(texto_da_carta(c, 1, 1), textoCarta(1, Variante::nada, 1, "Aurora"));
    EXPECT_EQ(texto_da_carta(c, 4, 2), std::string(textoCarta(4, Variante::subiuCOPA).es));
}

TEST(LettersScreen, TheButtonIsLitUntilTheScreenIsEnteredAndOnlyUnlockedLettersAreListed) {
    Driver d(1, {{"save1.ini", test::founded_save([](Career& c) { c.cartas.carta_existe[0] = false; })}});
    reach_events(d);
    ASSERT_TRUE(drawn(d, pictures::letters_button()));
    EXPECT_EQ(drawn(d, pictures::letters_button())->frame, 1);
    d.click(test::places::kLetters);
    ASSERT_EQ(d.room(), Room::carta);
    EXPECT_FALSE(career_of(d).cartas.existe_carta);
    // Letter 1 is listed even when the file had it locked; the others are not, title or envelope.
    EXPECT_TRUE(d.shows(title(1)));
    EXPECT_TRUE(drawn(d, pictures::letter_icon(1)));
    for (int n = 2; n <= 8; ++n) {
        EXPECT_FALSE(d.shows(title(n))) << n;
        EXPECT_FALSE(drawn(d, pictures::letter_icon(n))) << n;
    }
    // Only the way back to the events screen leads out.
    EXPECT_EQ(d.game().world().all<BackButton>().size(), 1u);
    d.click(test::places::kBack);
    ASSERT_EQ(d.room(), Room::eventos);
    create_letters_button(d.game().world());
    d.wait();
    EXPECT_EQ(drawn(d, pictures::letters_button())->frame, 0);
}

TEST(LettersScreen, EachLetterOpensWithItsTextAndPictureAndLeavingClosesIt) {
    Driver d(1, {{"save1.ini", test::founded_save([](Career& c) {
                      c.cartas.carta_existe.fill(true);
                      c.cartas.pos_liga = {1, 0, 9, 1};
                  })}});
    open_letters(d);
    EXPECT_FALSE(drawn(d, pictures::letter_paper()));
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(drawn(d, pictures::letter_icon(n))->frame, 0);
        d.click(test::places::letter(n));
        EXPECT_EQ(carta_aberta(career_of(d)), n);
        EXPECT_TRUE(d.shows(texto_da_carta(career_of(d), n, 0)));
        EXPECT_EQ(drawn(d, pictures::letter_icon(n))->frame, 1);
        const Picture* foto = pictures::letter_photo(n);
        EXPECT_EQ(foto != nullptr, n == 1 || n == 3 || n == 5 || n == 6 || n == 8);
        if (!foto) continue;
        const auto at = drawn(d, *foto);
        ASSERT_TRUE(at);
        EXPECT_EQ(at->pos, pictures::kLetterPhotoAt);
        EXPECT_EQ(at->angle, -pictures::letter_photo_turn(n));  // clockwise on the page
    }
    // Letter 3 of a runner-up goes up; the level-1 cup won afterwards adds the cup to it at once.
    d.click(test::places::letter(3));
    EXPECT_TRUE(d.shows(std::string(textoCarta(3, Variante::subiu).en)));
    career_of(d).trofeus.copa[0] = true;
    d.wait();
    EXPECT_TRUE(d.shows(std::string(textoCarta(3, Variante::subiuCOPA).en)));

    d.click(test::places::kBack);
    ASSERT_EQ(d.room(), Room::eventos);
    EXPECT_EQ(carta_aberta(career_of(d)), 0);
    d.click(test::places::kLetters);
    ASSERT_EQ(d.room(), Room::carta);
    EXPECT_FALSE(drawn(d, pictures::letter_paper()));
    // The read marks stay.
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(drawn(d, pictures::letter_icon(n))->frame, 1) << n;
}

TEST(LettersScreen, ALockedLettersLineNeitherOpensNorClosesAnything) {
    Driver d(1, {{"save1.ini", test::founded_save()}});
    open_letters(d);
    d.click(test::places::letter(1));
    d.take_sounds();
    d.click(test::places::letter(4));
    EXPECT_EQ(carta_aberta(career_of(d)), 1);
    EXPECT_TRUE(d.shows(texto_da_carta(career_of(d), 1, 0)));
    EXPECT_TRUE(d.take_sounds().empty());
}

TEST(LettersScreen, UnlocksAndReadMarksReachTheFileOnlyWithASave) {
    Driver d(1, {{"save1.ini", test::founded_save()}});
    open_letters(d);
    d.click(test::places::letter(1));
    // Every moment of the career, then a save.
    Career& c = career_of(d);
    desbloquear_primeira_vitoria(c);
    desbloquear_fim_de_temporada(c, 4, 1);
    desbloquear_fim_de_temporada(c, 3, 0);
    desbloquear_fim_de_temporada(c, 2, 7);
    desbloquear_fim_de_temporada(c, 1, 1);
    desbloquear_copa_vencida(c, 5);
    desbloquear_copa_vencida(c, 6);
    save_now(d);
    // Read letter 2 and quit without a save: that read mark is lost.
    d.click(test::places::letter(2));
    EXPECT_TRUE(carta_lida(c, 2));
    const std::string saved = d.read("save1.ini");
    d.quit();

    Driver again(1, {{"save1.ini", saved}});
    open_letters(again);
    const Career& r = career_of(again);
    for (int n = 1; n <= 8; ++n) EXPECT_TRUE(carta_desbloqueada(r, n)) << n;
    EXPECT_TRUE(carta_lida(r, 1));
    EXPECT_FALSE(carta_lida(r, 2));
    EXPECT_EQ(r.cartas.pos_liga, (std::array<int, 4>{1, 0, 7, 1}));
    EXPECT_EQ(drawn(again, pictures::letter_icon(1))->frame, 1);
    EXPECT_EQ(drawn(again, pictures::letter_icon(2))->frame, 0);
    EXPECT_EQ(carta_aberta(r), 0);
    for (int n = 1; n <= 8; ++n) EXPECT_TRUE(again.shows(title(n))) << n;
}

}  // namespace
}  // namespace hfc

// The slot file: every key, exact round trips, and damage that loads what it can.
#include "gamestate/slot_file.h"

#include <gtest/gtest.h>

#include <set>

#include "support/driver.h"
#include "support/routes.h"
#include "runtime/key_value_file.h"

namespace hfc {
namespace {

// Checks how a Career and the Settings turn into slot text and back: career_text writes them,
// load_career reads a Career and notes damage in a LoadReport. Missing data means a new game
// without damage, a bad value gives way to its default while the rest loads, and keys the game
// does not know are carried over from the old text. Those tests work on strings alone; the last
// one runs the game through test::Driver, because keeping a damaged file aside happens when a save
// request is served.
TEST(SlotFile, TheServiceWritesAll194KeysAndTheManualSaveAllButFive) {
    const Career c;
    const KeyValueFile full = KeyValueFile::parse(career_text(c, Settings{}, "", SaveKind::service));
    const KeyValueFile manual = KeyValueFile::parse(career_text(c, Settings{}, "", SaveKind::manual));
    std::set<std::string> keys;
    // The section is part of the name, so `copa` in Config and `copa` in Copas count as two. A
    // pair listed twice would collapse in the set and bring the count below 194.
    for (const SlotKey& k : slot_keys()) keys.insert(k.section + "/" + k.key);
    EXPECT_EQ(keys.size(), 194u);
    for (const char* key : {"camisa", "escudo", "adorno1", "adorno2", "idioma"}) {
        EXPECT_TRUE(full.has("Config", key));
        EXPECT_FALSE(manual.has("Config", key));
    }
    // musica sits in Config beside the five omitted keys, so the manual save leaves out single
    // keys and not the section.
    EXPECT_TRUE(manual.has("Config", "musica"));
    EXPECT_TRUE(manual.has("Atributos", "TempTec0"));
    // The two keys named `copa` and `ataque` are four different values.
    EXPECT_EQ(full.number("Config", "copa"), 1.0);
    EXPECT_EQ(full.number("Copas", "copa"), 1.0);
    EXPECT_EQ(full.number("Habilidades", "ataque"), 1.0);
    // Both `copa` values are 1 in a new career, so only this 0 against the 1 above proves that a
    // lookup respects the section.
    EXPECT_EQ(full.number("Jogadores", "ataque"), 0.0);
}

TEST(SlotFile, ACareerReadsBackUnchanged) {
    Career c;
    c.valores.Money = 123456.789;
    // A third has no finite decimal form, and the comparison below is exact, so the text must
    // carry enough digits to rebuild the same double.
    c.valores.dinheiro_emprestado = 1000.0 / 3.0;
    c.valores.nome = "Ñ\"#1\" =[x]";  // ten characters, as the field allows
    c.valores.divisao = 2;
    c.valores.velocidade_jogo = 0.5;
    c.status.camisa = 3;
    c.lugares(Familia::defesa).lugar[1] = {5, 1};
    c.lugares(Familia::defesa).comprado[1] = 5;
    c.habilidades.Def[1] = {"Tito", "150", 2.25, 1.5, 40, 3, 7, 2};
    c.habilidades.Tec0 = {"Mister", "214", "Ofensivo", "Amigavel", 3, 4};
    c.tabela = {{9, 3, 0, 0, 0, 0, 0, 0, 0, 12}, 4, 5};
    // parar is true in a new game, so false here shows that the key was really read back.
    c.eliminatoria = {5, 2, 1, false};
    c.trofeus.copa[5] = true;
    c.cartas.carta_existe[6] = true;
    c.cartas.pos_liga[2] = 7;
    LoadReport report;
    // Needs the service kind: the manual one leaves out camisa, which would then read back as its
    // default instead of 3.
    const Career back = load_career(career_text(c, Settings{}, "", SaveKind::service), &report);
    EXPECT_FALSE(report.damaged);
    EXPECT_EQ(back.valores.Money, c.valores.Money);
    EXPECT_EQ(back.valores.dinheiro_emprestado, c.valores.dinheiro_emprestado);
    EXPECT_EQ(back.valores.nome, c.valores.nome);
    EXPECT_EQ(back.valores.divisao, 2);
    EXPECT_EQ(back.valores.velocidade_jogo, 0.5);
    EXPECT_EQ(back.status.camisa, 3);
    EXPECT_EQ(back.lugares(Familia::defesa).lugar[1].indice, 5);
    EXPECT_EQ(back.lugares(Familia::defesa).comprado[1], 5);
    EXPECT_EQ(back.habilidades.Def[1].spr, "150");
    EXPECT_EQ(back.habilidades.Def[1].Chute, 2.25);
    EXPECT_EQ(back.habilidades.Tec0.Temp, "Amigavel");
    EXPECT_EQ(back.tabela.pontos[9], 12);
    EXPECT_EQ(back.tabela.cont2, 5);
    EXPECT_EQ(back.eliminatoria.copa, 5);
    EXPECT_FALSE(back.eliminatoria.parar);
    EXPECT_TRUE(back.trofeus.copa[5]);
    EXPECT_TRUE(back.cartas.carta_existe[6]);
    EXPECT_EQ(back.cartas.pos_liga[2], 7);
}

TEST(SlotFile, AMissingFileOrKeyIsANewGameAndNoDamage) {
    LoadReport report;
    // The values expected below are the same fallbacks the damage test relies on, such as division
    // 4 and 200000 in Money.
    const Career c = load_career("", &report);
    EXPECT_FALSE(report.damaged);
    EXPECT_EQ(c.valores.Money, 200000);
    EXPECT_EQ(c.valores.divisao, 4);
    EXPECT_EQ(c.valores.pais, 3);
    EXPECT_TRUE(c.status.pode_girar);
    EXPECT_TRUE(c.cartas.carta_existe[0]);
    EXPECT_TRUE(c.eliminatoria.parar);
}

TEST(SlotFile, DamagedValuesTakeTheirDefaultsAndTheRestLoads) {
    struct Case {
        const char* text;
        const char* what;
    };
    const Case cases[] = {
        {"[Config]\nDivisao=0\n", "division 0"},
        {"[Jogadores]\nzaga=99\nzaga1=1\n", "entry 99"},
        {"[TabelaCamp]\nWeek=3\nCont=12\n", "week 3 with 12 matches"},
        {"[Dinheiro]\nMoney=nan\n", "not a number"},
        {"[Dinheiro]\nMoney=1e999\n", "not finite"},
        {"[Config]\ncopa=2.5\n", "half a cup level"},
        {"[Velocidade]\nvelocidade=0.7\n", "a speed no button gives"},
        {"garbage\n", "a bad line"},
    };
    for (const Case& k : cases) {
        LoadReport report;
        // Good keys stand before and after the damage, so the reader has to carry on past it. In
        // the Config cases the section also appears twice, and pais=1 in the second block must
        // still count; its default is 3.
        const std::string text = std::string("[Nome]\nnome=\"Kept\"\n") + k.text + "[Config]\npais=1\n";
        const Career c = load_career(text, &report);
        EXPECT_EQ(c.valores.nome, "Kept") << k.what;
        EXPECT_EQ(c.valores.pais, 1) << k.what;
        EXPECT_EQ(c.valores.divisao, 4) << k.what;
        EXPECT_EQ(c.lugares(Familia::defesa).lugar[0].indice, 0) << k.what;
        EXPECT_EQ(c.valores.Money, 200000) << k.what;
        // Week 3 with 12 matches breaks this rule, since the week may only equal the match count
        // or be one ahead. The two are judged together, not each by its own range.
        EXPECT_TRUE(c.tabela.cont2 == c.tabela.cont || c.tabela.cont2 == c.tabela.cont + 1) << k.what;
        EXPECT_TRUE(report.damaged) << k.what;
    }
    // The name field never gives more than ten characters: a longer name keeps its first ten.
    LoadReport report;
    // The limit counts characters, not bytes: the accented letter takes two bytes in UTF-8, so a
    // cut at ten bytes would lose the final "e".
    EXPECT_EQ(load_career("[Nome]\nnome=\"Água Verde Futebol\"\n", &report).valores.nome, "Água Verde");
    EXPECT_TRUE(report.damaged);
}

TEST(SlotFile, KeysItDoesNotKnowSurviveASave) {
    // One unknown key has a section of its own and the other sits in a section the game writes
    // itself; both must survive.
    const std::string old_text = "[Extra]\nmod=\"kept\"\n[Config]\nfuture=5\n";
    const KeyValueFile f = KeyValueFile::parse(career_text(Career{}, Settings{}, old_text, SaveKind::service));
    EXPECT_EQ(f.get("Extra", "mod"), "kept");
    EXPECT_EQ(f.number("Config", "future"), 5.0);
}

TEST(SettingsFile, BadValuesTakeTheirDefaultsAndTheFileIsKeptAsideBeforeTheFirstSave) {
    const std::string damaged = "[Config]\nidioma=7\nmusica=1\n";
    test::Driver d(1, {{"save_geral.ini", damaged}});
    EXPECT_EQ(d.game().context().settings.idioma, 0);
    EXPECT_EQ(d.game().context().settings.musica, 1);
    // The valid musica=1 beside the bad idioma is kept and already acts on the sound before a slot
    // is opened.
    EXPECT_EQ(d.frame().master_gain, 0);
    test::open_slot(d);
    EXPECT_EQ(d.read("save_geral.ini"), damaged);  // reading writes nothing
    // Only raises the request; the frames run by the wait serve it and write the files.
    d.game().context().slot->salvar = true;
    d.wait();
    EXPECT_EQ(d.read("save_geral.ini.damaged"), damaged);
    // The rewritten file holds the default 0, so the 7 remains only in the copy kept aside.
    EXPECT_EQ(KeyValueFile::parse(d.read("save_geral.ini")).number("Config", "idioma"), 0.0);

    // A sound file, or one that lacks a key, is no damage.
    for (const char* sound : {"[Config]\nidioma=2\nmusica=0\n", "[Config]\nidioma=1\n"}) {
        test::Driver e(1, {{"save_geral.ini", sound}});
        test::open_slot(e);
        e.game().context().slot->salvar = true;
        e.wait();
        EXPECT_FALSE(e.exists("save_geral.ini.damaged")) << sound;
    }
}

}  // namespace
}  // namespace hfc

// The save-slot screen and the slot opening, through the game's own door: files, clicks, and what is drawn and saved.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/driver.h"
#include "support/places.h"
#include "support/saves.h"
#include "gamestate/context.h"
#include "gamestate/rooms.h"
#include "runtime/key_value_file.h"

namespace hfc {
namespace {

using test::places::kBack;
using test::places::kManualSave;
using test::places::kSlot;
using test::places::kStart;
constexpr Vec2 kReset1 = test::places::kSlotReset[0];
constexpr Vec2 kYes = test::places::kResetYes;
constexpr Vec2 kNo = test::places::kResetNo;

TEST(Slots, EmptySlotsShowNewSaveInEachLanguage) {
    const char* expected[3][3] = {{"New Save 1", "New Save 2", "New Save 3"},
                                  {"Novo Jogo 1", "Novo Jogo 2", "Novo Jogo 3"},
                                  {"Nuevo juego 1", "Nuevo juego 2", "Nuevo juego 3"}};
    for (int idioma = 0; idioma < 3; ++idioma) {
        test::Driver d(1, {{"save_geral.ini", "[Config]\nidioma=" + std::to_string(idioma) + "\n"}});
        d.click(kStart);
        for (const char* label : expected[idioma]) EXPECT_TRUE(d.shows(label)) << label;
    }
}

TEST(Slots, AStartedSlotOpensTheHubAndANewOneTheFlow) {
    test::Driver d(1, {{"save2.ini", test::founded_save([](Career& c) { c.valores.nome = "Second"; })},
                       {"save3.ini", test::founded_save([](Career& c) { c.valores.pais = 3; })}});
    d.click(kStart);
    EXPECT_TRUE(d.shows("Second"));
    EXPECT_TRUE(d.shows("New Save 1"));
    d.click(kSlot[1]);
    EXPECT_EQ(d.room(), Room::controle_time);
    EXPECT_EQ(d.game().context().slot->arquivo, "save2.ini");
    EXPECT_EQ(d.game().context().slot->career.valores.nome, "Second");

    test::Driver e(1, {{"save3.ini", test::founded_save([](Career& c) { c.valores.pais = 3; })}});
    e.click(kStart);
    e.click(kSlot[2]);
    EXPECT_EQ(e.room(), Room::dificuldade);
    EXPECT_EQ(e.game().context().slot->career.valores.nome, "Aurora FC");  // the stored values are not cleared
    EXPECT_FALSE(e.exists("save1.ini"));
}

TEST(Slots, APressLeftBeforeTheReleaseOpensNothing) {
    test::Driver d;
    d.click(kStart);
    d.press(kSlot[0]);
    d.move({100, 500});
    d.release();
    d.wait();
    EXPECT_EQ(d.room(), Room::escolha_save);
}

TEST(Slots, ResetAsksAndDeletesOnlyThatSlot) {
    test::Driver d(1, {{"save1.ini", test::founded_save()}, {"save2.ini", test::founded_save()}});
    d.click(kStart);
    d.click(kReset1);
    d.click(kNo);
    d.wait(2);
    EXPECT_TRUE(d.exists("save1.ini"));
    d.click(kReset1);
    d.click(kYes);
    d.wait(2);
    EXPECT_FALSE(d.exists("save1.ini"));
    EXPECT_TRUE(d.exists("save2.ini"));
    EXPECT_TRUE(d.shows("New Save 1"));
    // The reset button of the emptied slot is hidden now: a click there asks nothing.
    d.click(kReset1);
    EXPECT_FALSE(d.shows("YES"));
}

TEST(Slots, AFileThatCannotBeReadStaysShut) {
    test::Driver d(1, {{"save1.ini", test::founded_save()}});
    d.click(kStart);
    d.storage().gate = [] { return false; };
    d.click(kSlot[0]);
    d.storage().gate = {};
    EXPECT_EQ(d.room(), Room::escolha_save);
    EXPECT_FALSE(d.game().context().slot.has_value());
    EXPECT_TRUE(d.shows("This save cannot be read, so it stays closed and nothing will overwrite it."));
}

TEST(Slots, AResetThatCannotDeleteTheFileSaysSo) {
    const std::string kept = test::founded_save();
    test::Driver d(1, {{"save1.ini", kept}});
    d.click(kStart);
    d.click(kReset1);
    d.storage().gate = [] { return false; };
    d.click(kYes);
    d.wait(2);
    d.storage().gate = {};
    EXPECT_EQ(d.read("save1.ini"), kept);
    EXPECT_TRUE(d.shows("The save could not be deleted."));
    d.click({500, 500});  // closes the notice; the slot still shows its club
    EXPECT_TRUE(d.shows("Aurora FC"));
}

TEST(Slots, ADamagedFileIsKeptAsideBeforeTheFirstSaveOverIt) {
    const std::string damaged = test::founded_save() + "[Config]\nDivisao=0\nnonsense line\n";
    test::Driver d(1, {{"save1.ini", damaged}});
    d.click(kStart);
    d.click(kSlot[0]);
    EXPECT_EQ(d.read("save1.ini"), damaged);  // reading writes nothing
    EXPECT_FALSE(d.exists("save1.ini.damaged"));
    d.click(kManualSave);
    EXPECT_EQ(d.read("save1.ini.damaged"), damaged);
    EXPECT_EQ(KeyValueFile::parse(d.read("save1.ini")).number("Config", "Divisao"), 4.0);
}

TEST(Saving, TheManualSaveWritesOnceAndSaysSo) {
    test::Driver d(1, {{"save1.ini", test::founded_save()}});
    d.click(kStart);
    d.click(kSlot[0]);
    d.game().context().slot->career.valores.Money = 4321.5;
    d.game().context().settings.idioma = 2;
    int writes = 0;
    d.storage().gate = [&] { return ++writes, true; };
    d.click(kManualSave);
    d.storage().gate = {};
    EXPECT_TRUE(d.shows("SAVED GAME!"));
    EXPECT_EQ(KeyValueFile::parse(d.read("save1.ini")).number("Dinheiro", "Money"), 4321.5);
    EXPECT_EQ(KeyValueFile::parse(d.read("save_geral.ini")).number("Config", "idioma"), 2.0);
    d.wait(2 * 60);
    EXPECT_FALSE(d.shows("SAVED GAME!"));
    // The same file operations as one served save request: one write of each file, not three.
    test::Driver e(1, {{"save1.ini", test::founded_save()}});
    e.click(kStart);
    e.click(kSlot[0]);
    int service = 0;
    e.storage().gate = [&] { return ++service, true; };
    e.game().context().slot->salvar = true;
    e.wait();
    EXPECT_EQ(writes, service);
}

constexpr const char* kSaveFailed = "The game could not be saved. Check that the disk has room and can be written.";
constexpr const char* kSettingsNotStored =
    "The game is saved, but the sound and language settings could not be stored.";

// Every way a save can fail, by failing the n-th file operation: a file that is not written stays whole, damaged files
// are never written over before they are kept aside, and the slot file decides. When it could not be written the
// player is told, "SAVED GAME!" does not appear and the back-to-title click does not restart; when only the settings
// after it could not be, the save has succeeded, the player is told that apart, and the way back stays open.
TEST(Saving, AFailedSaveKeepsTheOldFileAndSaysSo) {
    for (bool damaged : {false, true}) {
        const std::string old_slot = test::founded_save() + (damaged ? "stray line\n" : "");
        const std::string old_settings = damaged ? "[Config]\nidioma=9\n" : "[Config]\nidioma=0\n";
        const std::vector<std::pair<std::string, std::string>> files = {{"save1.ini", old_slot},
                                                                        {"save_geral.ini", old_settings}};
        int total = 0;
        {
            test::Driver d(1, files);
            d.click(kStart);
            d.click(kSlot[0]);
            d.storage().gate = [&] { return ++total, true; };
            d.click(kManualSave);
        }
        ASSERT_GT(total, damaged ? 8 : 4);
        for (int n = 1; n <= total + 1; ++n) {
            for (bool manual : {true, false}) {
                SCOPED_TRACE(testing::Message()
                             << "operation " << n << (manual ? " manual" : " back") << " damaged " << damaged);
                test::Driver d(1, files);
                d.click(kStart);
                d.click(kSlot[0]);
                d.game().context().slot->career.valores.Money = 1;
                int count = 0;
                d.storage().gate = [&] { return ++count != n; };
                if (manual) {
                    d.click(kManualSave);
                } else {
                    d.click(kBack);
                }
                d.storage().gate = {};
                const std::string now = d.read("save1.ini");
                const bool ok = now != old_slot;
                if (ok) {
                    EXPECT_EQ(KeyValueFile::parse(now).number("Dinheiro", "Money"), 1.0);
                } else {
                    EXPECT_EQ(now, old_slot);
                }
                const std::string settings_now = d.read("save_geral.ini");
                const bool settings_ok = settings_now != old_settings;
                if (settings_ok) {
                    EXPECT_TRUE(ok);  // the settings follow the slot file, never the other way round
                    EXPECT_TRUE(KeyValueFile::parse(settings_now).has("Config", "musica"));
                } else {
                    EXPECT_EQ(settings_now, old_settings);
                }
                if (damaged && ok) {
                    EXPECT_EQ(d.read("save1.ini.damaged"), old_slot);
                }
                if (damaged && settings_ok) {
                    EXPECT_EQ(d.read("save_geral.ini.damaged"), old_settings);
                }
                if (n > total) {
                    EXPECT_TRUE(ok && settings_ok);
                }
                EXPECT_EQ(d.shows(kSaveFailed), !ok);
                EXPECT_EQ(d.shows(kSettingsNotStored), ok && !settings_ok);
                if (manual) {
                    EXPECT_EQ(d.shows("SAVED GAME!"), ok);
                } else {
                    // The notice takes the release; once it is closed the way back is open.
                    EXPECT_EQ(d.room(), ok && settings_ok ? Room::inicial : Room::controle_time);
                    if (ok && !settings_ok) {
                        d.click({500, 500});
                        d.click(kBack);
                        EXPECT_EQ(d.room(), Room::inicial);
                    }
                }
            }
        }
    }
}

// A settings file that can never be stored (here a folder of that name): every save of the slot succeeds, the
// player hears about the settings once, the way back to the title stays open, and the run keeps its language.
TEST(Saving, ASettingsFileThatCannotBeStoredLeavesTheSavesAndTheWayBackOpen) {
    test::Driver d(1, {{"save1.ini", test::founded_save()}});
    std::filesystem::create_directory(d.dir() + "/save_geral.ini");
    d.click(test::places::kPortuguese);
    const char* not_stored = "O jogo foi salvo, mas as opções de som e idioma não puderam ser guardadas.";
    d.click(kStart);
    d.click(kSlot[0]);
    d.game().context().slot->career.valores.Money = 4321;
    d.click(kManualSave);
    EXPECT_TRUE(d.shows("SAVED GAME!"));
    EXPECT_TRUE(d.shows(not_stored));
    EXPECT_EQ(KeyValueFile::parse(d.read("save1.ini")).number("Dinheiro", "Money"), 4321.0);
    d.click({500, 500});  // closes the notice
    d.wait(2 * 60);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        d.click(kManualSave);
        EXPECT_TRUE(d.shows("SAVED GAME!"));
        EXPECT_FALSE(d.shows(not_stored));
        d.click(kBack);
        ASSERT_EQ(d.room(), Room::inicial);
        EXPECT_EQ(d.game().context().settings.idioma, 1);
        d.click(kStart);
        d.click(kSlot[0]);
        ASSERT_EQ(d.room(), Room::controle_time);
    }
    // Once the file can be stored again it is; a later failure is told again.
    std::filesystem::remove(d.dir() + "/save_geral.ini");
    d.click(kManualSave);
    EXPECT_FALSE(d.shows(not_stored));
    EXPECT_EQ(KeyValueFile::parse(d.read("save_geral.ini")).number("Config", "idioma"), 1.0);
    std::filesystem::remove(d.dir() + "/save_geral.ini");
    std::filesystem::create_directory(d.dir() + "/save_geral.ini");
    d.wait(2 * 60);
    d.click(kManualSave);
    EXPECT_TRUE(d.shows(not_stored));
}

// A save served in the frame that leaves a screen (the settings' back button here) tells the player on the screen
// that follows: the one notice about the settings is not lost with the screen it was raised on.
TEST(Saving, TheSettingsNoticeOutlivesTheScreenWhoseLeavingSaved) {
    test::Driver d(1, {{"save1.ini", test::founded_save()}});
    std::filesystem::create_directory(d.dir() + "/save_geral.ini");
    d.click(kStart);
    d.click(kSlot[0]);
    d.click({50, 42});  // the settings
    ASSERT_EQ(d.room(), Room::configuracoes);
    d.click(kBack);
    d.wait();
    ASSERT_EQ(d.room(), Room::controle_time);
    EXPECT_TRUE(d.shows(kSettingsNotStored));
    d.click({500, 500});  // closes it
    EXPECT_FALSE(d.shows(kSettingsNotStored));
    d.click(kManualSave);
    EXPECT_TRUE(d.shows("SAVED GAME!"));
    EXPECT_FALSE(d.shows(kSettingsNotStored));  // told once
}

TEST(Saving, BackToTitleSavesAtThePressAndRestartsAtALaterRelease) {
    test::Driver d(1, {{"save1.ini", test::founded_save()}});
    d.click(kStart);
    d.click(kSlot[0]);
    d.game().context().slot->career.valores.Money = 777;
    d.press(kBack);
    EXPECT_EQ(KeyValueFile::parse(d.read("save1.ini")).number("Dinheiro", "Money"), 777.0);
    d.move({500, 300});
    d.release();
    d.wait();
    EXPECT_EQ(d.room(), Room::controle_time);  // released elsewhere: saved, no restart
    d.click(kBack);
    EXPECT_EQ(d.room(), Room::inicial);
    EXPECT_FALSE(d.game().context().slot.has_value());
}

TEST(Saving, TheSettingsScreenShowsTheChosenSpeedAndLeavingItSaves) {
    test::Driver d(1, {{"save1.ini", test::founded_save([](Career& c) { c.valores.velocidade_jogo = 0.5; })}});
    d.click(kStart);
    d.click(kSlot[0]);
    d.click(test::places::kSettings);
    ASSERT_EQ(d.room(), Room::configuracoes);
    auto chosen_at = [&](double x) {
        for (const DrawCommand& c : d.frame().draw.commands)
            if (const auto* p = std::get_if<DrawPicture>(&c); p && p->frame == 2 && p->pos.x == x) return true;
        return false;
    };
    EXPECT_TRUE(chosen_at(620));
    EXPECT_FALSE(chosen_at(380));
    d.click(test::places::kSpeed1x);
    EXPECT_TRUE(chosen_at(380));
    EXPECT_FALSE(d.exists("save_geral.ini"));
    d.click(kBack);
    EXPECT_EQ(d.room(), Room::controle_time);
    EXPECT_EQ(KeyValueFile::parse(d.read("save1.ini")).number("Velocidade", "velocidade"), 1.0);
    EXPECT_TRUE(d.exists("save_geral.ini"));
}

// As a new player would: found a club on the on-screen keys, dress it, leave for the title (which saves and
// restarts), and find it again, in each language.
TEST(Careers, AClubIsFoundedDressedSavedAndFoundAgainInEachLanguage) {
    const char* medium[3] = {"MEDIUM", "MEDIO", "MEDIO"};
    const char* spain[3] = {"Spain", "Espanha", "Espana"};
    for (int idioma = 0; idioma < 3; ++idioma) {
        SCOPED_TRACE(idioma);
        test::Driver d(1, {{"save_geral.ini", "[Config]\nidioma=" + std::to_string(idioma) + "\n"}});
        d.click(kStart);
        d.click(kSlot[0]);
        ASSERT_TRUE(d.click_label(medium[idioma]));
        Vec2 flag;
        ASSERT_TRUE(d.find_label(spain[idioma], flag));
        d.click(flag + Vec2{0, 80});
        d.click(test::places::kCaps);
        for (const char* key : {"L", "u", "z"}) ASSERT_TRUE(d.click_label(key)) << key;
        d.wait(2);
        ASSERT_TRUE(d.click_label("START"));
        ASSERT_EQ(d.room(), Room::historia);
        for (int i = 0; i < 6; ++i) {
            d.click({500, 250});
            d.wait(15);
        }
        d.click(test::places::kIntroArrow);
        ASSERT_EQ(d.room(), Room::controle_time);
        EXPECT_FALSE(d.exists("save1.ini"));  // nothing is written before the first save request

        d.click(test::places::kUniform);
        d.click({920, 206});  // the next shirt
        d.click({700, 290});  // the crest before the first: the last
        d.click(kBack);
        d.press(kBack);  // back to the title: saved at the press, restarted at the release
        d.release();
        d.wait();
        ASSERT_EQ(d.room(), Room::inicial);

        d.click(kStart);
        EXPECT_TRUE(d.shows("Luz"));
        d.click(kSlot[0]);
        ASSERT_EQ(d.room(), Room::controle_time);
        const Career& c = d.game().context().slot->career;
        EXPECT_EQ(c.valores.nome, "Luz");
        EXPECT_EQ(c.valores.pais, 2);
        EXPECT_EQ(c.valores.dificuldade, 1);
        EXPECT_EQ(c.status.camisa, 1);
        EXPECT_GT(c.status.escudo, 0);
        EXPECT_EQ(d.game().context().settings.idioma, idioma);
    }
}

}  // namespace
}  // namespace hfc

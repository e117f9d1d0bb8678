// The sound and language buttons of the title: they change the game at once, and the settings file only with the
// next save of an opened slot.
#include <gtest/gtest.h>

#include "support/driver.h"
#include "support/places.h"
#include "support/routes.h"
#include "support/saves.h"
#include "gamestate/context.h"
#include "gamestate/rooms.h"
#include "art/sounds/sounds.h"
#include "runtime/key_value_file.h"

namespace hfc {
namespace {

using test::places::kPortuguese;
using test::places::kSound;

TEST(Title, SoundAndLanguageActAtOnceAndReachTheFileWithTheNextSave) {
    const std::string settings = "[Config]\nmusica=1\nidioma=0\n";
    test::Driver d(1, {{"save_geral.ini", settings}, {"save1.ini", test::founded_save()}});
    d.wait();
    EXPECT_DOUBLE_EQ(d.frame().master_gain, 0);  // read before the title's first frame
    d.take_sounds();

    d.click(kSound);
    EXPECT_DOUBLE_EQ(d.frame().master_gain, 1);
    EXPECT_TRUE(d.take_sounds().empty());  // the sound button plays nothing
    d.click(kPortuguese);
    EXPECT_TRUE(d.shows("INICIAR"));
    EXPECT_EQ(d.take_sounds(), std::vector<Som>{Som::click});
    EXPECT_EQ(d.read("save_geral.ini"), settings);

    test::open_slot(d);
    ASSERT_EQ(d.room(), Room::controle_time);
    d.press(test::places::kBack);  // back to the title asks for a save
    d.release();
    d.wait();
    const KeyValueFile file = KeyValueFile::parse(d.read("save_geral.ini"));
    EXPECT_EQ(file.number("Config", "musica"), 0.0);
    EXPECT_EQ(file.number("Config", "idioma"), 1.0);
}

}  // namespace
}  // namespace hfc

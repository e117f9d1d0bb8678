// A write is all or nothing: failing any one disk operation leaves the old file whole.
#include "runtime/storage.h"

#include <gtest/gtest.h>

#include "support/driver.h"

namespace hfc {
namespace {

// The two texts differ in letter and length, so a partly written or mixed file equals neither of
// them. A first write with a gate that lets everything pass counts the disk operations; the loop
// then fails each of them in turn.
TEST(Storage, FailingAnyOperationKeepsTheOldFileWhole) {
    test::Driver d;
    Storage& s = d.storage();
    const std::string old_text(20000, 'o'), new_text(30000, 'n');
    ASSERT_TRUE(s.write("save1.ini", old_text));
    int ops = 0;
    s.gate = [&] { return ++ops, true; };
    ASSERT_TRUE(s.write("save1.ini", new_text));
    const int total = ops;
    ASSERT_GT(total, 3);
    for (int n = 1; n <= total; ++n) {
        // The gate is lifted before the old text is put back, so each round starts from the same
        // file.
        ASSERT_TRUE((s.gate = {}, s.write("save1.ini", old_text)));
        int count = 0;
        // Only operation n fails. Later ones pass, which lets the write clear away its temporary
        // file.
        s.gate = [&] { return ++count != n; };
        const bool ok = s.write("save1.ini", new_text);
        // Reads go through the gate too, so it must be open before the file is checked.
        s.gate = {};
        std::string now;
        ASSERT_EQ(s.read("save1.ini", now), Storage::Read::ok);
        EXPECT_TRUE(now == old_text || now == new_text) << "operation " << n;
        EXPECT_EQ(ok, now == new_text) << "operation " << n;
        EXPECT_FALSE(s.exists("save1.ini.tmp")) << "operation " << n;
    }
}

TEST(Storage, ReadsTellMissingFromFailed) {
    test::Driver d;
    std::string out;
    EXPECT_EQ(d.storage().read("none.ini", out), Storage::Read::missing);
    d.write("x.ini", "1");
    d.storage().gate = [] { return false; };
    EXPECT_EQ(d.storage().read("x.ini", out), Storage::Read::failed);
}

}  // namespace
}  // namespace hfc

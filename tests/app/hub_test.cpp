// The club hub's division and cup badges: the frame each shows, the grey of a club out of the cup, and where a
// release on them leads.
#include <gtest/gtest.h>

#include "support/places.h"
#include "season/league_cup_fixture.h"
#include "art/season/season_art.h"

namespace hfc {
namespace {

using test::places::kCupBadge;
using test::places::kDivisionBadge;

const DrawPicture* drawn(const test::Driver& d, const Picture& picture) {
    for (const DrawCommand& c : d.frame().draw.commands)
        if (const auto* p = std::get_if<DrawPicture>(&c); p && p->picture == &picture) return p;
    return nullptr;
}

TEST(Hub, TheDivisionBadgeShowsTheDivisionAndOpensTheTable) {
    test::Season s([](Career& c) { c.valores.divisao = 2; });
    s.d->wait();
    const DrawPicture* badge = drawn(*s.d, pictures::division_badge());
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->frame, 1);
    s.d->click(kDivisionBadge);
    EXPECT_TRUE(s.in(Room::classificacao));
}

TEST(Hub, TheCupBadgeOpensTheCurrentCupUnlessTheClubIsOutOrHasWonIt) {
    struct Case {
        int copa;
        bool caiu;
        bool ganhou;
        Room opens;
        Colour tint;
        double alpha;
    };
    const Case cases[] = {
        {3, false, false, Room::copa3_class, kWhite, 1.0},
        {6, false, false, Room::copa6_class, kWhite, 1.0},
        {5, true, false, Room::controle_time, 0x808080, 0.8},  // out: grey and inert
        {2, false, true, Room::controle_time, kWhite, 1.0},    // won: plain but inert
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.copa);
        test::Season s([&](Career& c) {
            c.valores.copa = k.copa;
            c.valores.caiu = k.caiu;
            c.valores.ganhou = k.ganhou;
        });
        s.d->wait();
        const DrawPicture* badge = drawn(*s.d, pictures::cup_badge());
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->frame, k.copa - 1);
        EXPECT_EQ(badge->tint, k.tint);
        EXPECT_DOUBLE_EQ(badge->alpha, k.alpha);
        s.d->click(kCupBadge);
        EXPECT_TRUE(s.in(k.opens));
    }
}

}  // namespace
}  // namespace hfc

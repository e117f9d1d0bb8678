// The frame order, removal, rooms, pointer delivery and motion of the runtime.
#include "runtime/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace hfc {
namespace {

// Probes keep a reference to the log, so it must be declared before the world that owns them and
// thus outlive it.
struct Log {
    std::vector<std::string> lines;
};

// Writes one "name:handler" line for each handler called, so a test can compare the order of a
// whole frame as a list of strings.
class Probe : public Instance {
  public:
    Probe(Log& log, std::string name) : log_(log), name_(std::move(name)) {
        picture = &kPicture;
        clickable = true;
    }
    void on_begin_frame(World&) override { say("begin"); }
    void on_timer(World&, int t) override { say("timer" + std::to_string(t)); }
    void on_press(World&, int, Vec2) override { say("press"); }
    void on_release(World&, int, Vec2) override { say("release"); }
    void on_update(World&) override { say("update"); }
    void on_animation_end(World&) override { say("animation_end"); }
    void on_left_room(World&) override { say("left_room"); }
    void on_program_end(World&) override { say("program_end"); }
    void draw(const World&, DrawList&) const override { log_.lines.push_back(name_ + ":draw"); }

    // With its origin at the centre of a 20 x 20 box, a probe at (100, 100) covers 90 to 110 on
    // both axes. The pointer and region tests choose their points by this.
    static inline const Picture kPicture{"probe", {20, 20}, {10, 10}, 2, nullptr, box_shape({20, 20}, {10, 10}), {}};

  protected:
    void say(const std::string& what) { log_.lines.push_back(name_ + ":" + what); }

  private:
    Log& log_;
    std::string name_;
};

// Ends another instance when the pointer leaves it.
class Ender : public Probe {
  public:
    Ender(Log& log, std::string name) : Probe(log, std::move(name)) {}
    void on_leave(World& w) override {
        if (Instance* t = w.get(target)) w.destroy(*t);
    }
    // A handle, not a pointer: once the target is gone, get() returns null and a further leave
    // does nothing.
    Handle target;
};

int count(const Log& log, const std::string& line) {
    return static_cast<int>(std::count(log.lines.begin(), log.lines.end(), line));
}

// Member order matters: the room builder captures this and uses log and built, and the world takes
// random, so the world comes last and is destroyed first.
struct Fixture {
    Log log;
    Random random{1};
    int built = -1;
    World world{[this](World& w, int room) {
                    built = room;
                    if (room == 0) w.create<Probe>({100, 100}, log, "a");
                },
                random, nullptr};
};

// down is the state of the finger, while pressed and released mark the frame in which it changed.
// With all three false it is a pointer merely resting at the point.
Input tap(Vec2 at, bool down, bool pressed, bool released) {
    Input in;
    in.touches[0] = Touch{down, pressed, released, at};
    return in;
}

TEST(World, HandlersRunInTheFrameOrder) {
    Fixture f;
    f.world.step({});
    auto* a = f.world.first<Probe>();
    ASSERT_TRUE(a);
    // A timer set to 1 fires in the very next frame. Frame 1 with a speed of 1 runs past the end
    // of the two-frame picture in that same step, so a single frame calls all the handlers listed.
    a->set_timer(2, 1);
    a->frame_speed = 1;
    a->frame = 1;
    f.log.lines.clear();
    f.world.step(tap({100, 100}, true, true, false));
    EXPECT_EQ(f.log.lines,
              (std::vector<std::string>{"a:begin", "a:timer2", "a:press", "a:update", "a:animation_end", "a:draw"}));
}

TEST(World, ARoomIsFirstDrawnAfterItsFirstUpdateAndTheFrameOfTheChangeShowsTheOldOne) {
    Log log;
    Random random{1};
    World world{[&](World& w, int room) {
                    if (room == 1) w.release_textures();
                    w.create<Probe>({100, 100}, log, "room" + std::to_string(room));
                },
                random, nullptr};
    world.step({});  // the first room, at start
    EXPECT_EQ(log.lines, (std::vector<std::string>{"room0:begin", "room0:update", "room0:draw"}));
    log.lines.clear();
    // go_to only asks for the change. The next step still runs and draws room 0, and the world has
    // moved to room 1 by the time it returns. The texture release asked for by room 1's builder is
    // held back to that room's first frame and reported once.
    world.go_to(1);
    const FrameOutput change = world.step({});
    EXPECT_EQ(log.lines, (std::vector<std::string>{"room0:begin", "room0:update", "room0:draw"}));
    EXPECT_FALSE(change.release_textures);  // the room drawn is still the old one
    EXPECT_EQ(world.room(), 1);
    log.lines.clear();
    const FrameOutput first = world.step({});
    EXPECT_EQ(log.lines, (std::vector<std::string>{"room1:begin", "room1:update", "room1:draw"}));
    EXPECT_TRUE(first.release_textures);
    EXPECT_FALSE(world.step({}).release_textures);
}

TEST(World, AReleaseWhosePressBeganInAnotherRoomReachesNothing) {
    Fixture f;
    f.world.step({});
    f.world.step(tap({100, 100}, true, true, false));
    // The new probe has the same name and place as the one that was pressed, so only the identity
    // of the instance can keep the release from it.
    f.world.go_to(0);  // the same room again, built anew
    f.world.step({});
    f.log.lines.clear();
    f.world.step(tap({100, 100}, false, false, true));
    for (const auto& l : f.log.lines) EXPECT_NE(l, "a:release");
}

TEST(World, AnInstanceEndedByALeaveHandlerTakesNoPressInThatFrame) {
    Fixture f;
    f.world.step({});
    auto& ender = f.world.create<Ender>({300, 300}, f.log, "ender");
    ender.target = f.world.first<Probe>()->handle();  // "a", at (100, 100)
    // The pointer must rest on the ender for one frame first, or there would be nothing to leave
    // in the next. Leaving is handled before the press looks for its target, so "a" is already
    // gone by then.
    f.world.step(tap({300, 300}, false, false, false));
    f.log.lines.clear();
    f.world.step(tap({100, 100}, true, true, false));  // leaves the ender and presses on "a" in one frame
    EXPECT_EQ(count(f.log, "a:press"), 0);
    EXPECT_EQ(f.world.get(ender.target), nullptr);
}

TEST(World, DestroyedInstancesGetNoMoreHandlersAndHandlesDie) {
    Fixture f;
    f.world.step({});
    Probe* a = f.world.first<Probe>();
    const Handle h = a->handle();
    // The handle dies at once, before any step. The step that follows frees the slot for reuse.
    f.world.destroy(*a);
    EXPECT_EQ(f.world.get(h), nullptr);
    f.log.lines.clear();
    f.world.step({});
    EXPECT_TRUE(f.log.lines.empty());
    auto& b = f.world.create<Probe>({0, 0}, f.log, "b");
    EXPECT_EQ(b.handle().slot, h.slot);  // the slot is reused ...
    EXPECT_EQ(f.world.get(h), nullptr);  // ... but the old handle stays dead
}

// One slot holds a Probe, then an Ender, then a Probe again. An answer to "is this an Ender?"
// remembered for the slot must be dropped with its occupant: a stale no would hide the Ender, and
// a stale yes would hand out a plain probe as one.
TEST(World, ASlotTakenByAnotherKindAnswersAsItsNewKind) {
    Fixture f;
    f.world.step({});
    Probe* a = f.world.first<Probe>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(f.world.first<Ender>(), nullptr);  // asked of the plain probe, and remembered for its slot
    const Handle h = a->handle();
    f.world.destroy(*a);
    f.world.step({});
    auto& e = f.world.create<Ender>({0, 0}, f.log, "e");
    ASSERT_EQ(e.handle().slot, h.slot);
    EXPECT_EQ(f.world.first<Ender>(), &e);
    EXPECT_EQ(f.world.get<Ender>(e.handle()), &e);
    EXPECT_EQ(f.world.get<Ender>(h), nullptr);
    f.world.destroy(e);
    f.world.step({});
    auto& p = f.world.create<Probe>({0, 0}, f.log, "p");
    ASSERT_EQ(p.handle().slot, h.slot);
    EXPECT_EQ(f.world.first<Ender>(), nullptr);
    EXPECT_EQ(f.world.all<Probe>(), std::vector<Probe*>{&p});
}

TEST(World, MotionAppliesFrictionThenGravityThenMoves) {
    Fixture f;
    f.world.step({});
    Probe* a = f.world.first<Probe>();
    a->speed = 2;
    a->direction = 0;
    a->friction = 0.5;
    a->gravity = 1;  // straight down
    // Friction first cuts the speed from 2 to 1.5, giving x = 101.5, then gravity adds 1
    // downwards, giving y = 101. With gravity first, friction would shorten the slanted motion
    // instead and he would land near (101.55, 100.78).
    f.world.step({});
    EXPECT_NEAR(a->pos.x, 101.5, 1e-9);
    EXPECT_NEAR(a->pos.y, 101, 1e-9);
}

TEST(World, DeactivatedInstancesAreOutOfPlay) {
    Fixture f;
    f.world.step({});
    // Touching is enough: the probe's position (100, 100) lies outside the region, yet its box
    // reaches into it. Once deactivated it gets no handlers, is not drawn and is not found by
    // first().
    f.world.deactivate_region(Box{{0, 0}, {95, 95}});  // touches a's corner at (90, 90)
    f.log.lines.clear();
    f.world.step(tap({100, 100}, true, true, false));
    EXPECT_TRUE(f.log.lines.empty());
    EXPECT_EQ(f.world.first<Probe>(), nullptr);
}

TEST(World, OfEqualDepthsTheLaterCreatedIsOnTopInEveryRoom) {
    Log log;
    Random random{1};
    World world{[&](World& w, int) {
                    w.create<Probe>({100, 100}, log, "first");
                    w.create<Probe>({100, 100}, log, "second");
                },
                random, nullptr};
    world.step({});
    world.go_to(0);  // built anew, in slots freed in another order
    world.step({});
    for (int visit = 0; visit < 2; ++visit) {
        log.lines.clear();
        world.step(tap({100, 100}, true, true, false));
        // The finger is lifted before the room changes, so the second visit begins with a fresh
        // press.
        world.step(tap({100, 100}, false, false, true));
        EXPECT_EQ(count(log, "first:press"), 0);
        EXPECT_EQ(count(log, "second:press"), 1);
        const auto first = std::find(log.lines.begin(), log.lines.end(), "first:draw");
        const auto second = std::find(log.lines.begin(), log.lines.end(), "second:draw");
        EXPECT_LT(first, second);
        world.go_to(0);
        world.step({});
    }
}

// The persistent probe stands at x = 1500, inside the 2000-wide first room but beyond the
// 1000-wide second. It must go on updating there without a left_room call, while the ordinary
// probe of room 0 is gone. On quitting, both the carried-over probe and the room's own one are
// told.
TEST(World, LongLivedInstancesCrossRoomsAndHearTheProgramEnd) {
    Log log;
    Random random{1};
    World world{[&](World& w, int room) {
                    RoomGeometry g;
                    g.size = room == 0 ? Vec2{2000, 562} : Vec2{1000, 562};
                    w.set_geometry(g);
                    if (room == 0) w.create<Probe>({1500, 100}, log, "long").persistent = true;
                    w.create<Probe>({100, 100}, log, "room" + std::to_string(room));
                },
                random, nullptr};
    world.step({});
    world.go_to(1);
    world.step({});
    log.lines.clear();
    world.step({});  // standing outside the smaller room is not leaving it
    EXPECT_EQ(count(log, "long:update"), 1);
    EXPECT_EQ(count(log, "room0:update"), 0);
    EXPECT_EQ(count(log, "long:left_room"), 0);
    Input quit;
    quit.quit = true;
    const FrameOutput last = world.step(quit);
    EXPECT_TRUE(last.quit);
    EXPECT_EQ(count(log, "long:program_end"), 1);
    EXPECT_EQ(count(log, "room1:program_end"), 1);
}

TEST(World, TypedTextTakesBackspacesInOrderAndWholeCharacters) {
    Fixture f;
    Input in;
    // Traced through: "ab" loses b, then c and é make "acé". The next backspace removes both bytes
    // of é, the one after it removes c, and d gives "ad". Applying the backspaces after all the
    // letters would give a different text.
    in.typed = "ab\bc\xc3\xa9\b\bd";
    f.world.step(in);
    EXPECT_EQ(f.world.typed_text(), "ad");
}

TEST(World, TheTopmostInstanceTakesThePress) {
    Fixture f;
    f.world.step({});
    auto& top = f.world.create<Probe>({105, 105}, f.log, "top");
    // The lower depth is in front. The boxes cover 90 to 110 and 95 to 115, so (104, 104) lies in
    // both, and counting presses under any name shows that the probe beneath got none.
    top.depth = -1;
    f.log.lines.clear();
    f.world.step(tap({104, 104}, true, true, false));
    int presses = 0;
    for (const auto& l : f.log.lines) presses += l.find(":press") != std::string::npos;
    EXPECT_EQ(presses, 1);
    EXPECT_NE(std::find(f.log.lines.begin(), f.log.lines.end(), "top:press"), f.log.lines.end());
    EXPECT_EQ(f.world.under_pointer(), top.handle());
}

}  // namespace
}  // namespace hfc

namespace hfc {
namespace {

// A timer set by another timer's handler fires as many frames later as it was set to.
class Chain : public Instance {
  public:
    std::vector<std::uint64_t> fired;
    std::uint64_t frame = 0;
    // The count goes up at the start of the frame, before the timers run, so fired holds the
    // number of the frame in which each timer went off.
    void on_begin_frame(World&) override { ++frame; }
    void on_timer(World&, int t) override {
        fired.push_back(frame);
        // Timer 5 is set while the timers are being handled. If it were counted down in that same
        // frame as well, it would fire one frame early.
        if (t == 0) set_timer(5, 3);
    }
};

TEST(World, ATimerSetByAnotherFiresAfterItsFullCount) {
    Random random{1};
    World world([](World&, int) {}, random, nullptr);
    world.step({});
    auto& chain = world.create<Chain>({0, 0});
    chain.set_timer(0, 2);
    // Timer 0 fires in frame 2 and sets timer 5 to 3, which fires in frame 2 + 3 = 5. The three
    // frames left over show that neither timer repeats by itself.
    for (int i = 0; i < 8; ++i) world.step({});
    ASSERT_EQ(chain.fired.size(), 2u);
    EXPECT_EQ(chain.fired[0], 2u);
    EXPECT_EQ(chain.fired[1], 5u);
}

}  // namespace
}  // namespace hfc

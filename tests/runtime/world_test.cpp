// The frame order, removal, rooms, pointer delivery and motion of the runtime.
#include "runtime/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hfc {
namespace {

struct Log {
    std::vector<std::string> lines;
};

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
    void draw(const World&, DrawList&) const override { log_.lines.push_back(name_ + ":draw"); }

    static inline const Picture kPicture{"probe", {20, 20}, {10, 10}, 2, nullptr, box_shape({20, 20}, {10, 10}), {}};

  private:
    void say(const std::string& what) { log_.lines.push_back(name_ + ":" + what); }
    Log& log_;
    std::string name_;
};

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
    a->set_timer(2, 1);
    a->frame_speed = 1;
    a->frame = 1;
    f.log.lines.clear();
    f.world.step(tap({100, 100}, true, true, false));
    EXPECT_EQ(f.log.lines,
              (std::vector<std::string>{"a:begin", "a:timer2", "a:press", "a:update", "a:animation_end", "a:draw"}));
}

TEST(World, AReleaseWhosePressBeganInAnotherRoomReachesNothing) {
    Fixture f;
    f.world.step({});
    f.world.step(tap({100, 100}, true, true, false));
    f.world.go_to(0);  // the same room again, built anew
    f.world.step({});
    f.log.lines.clear();
    f.world.step(tap({100, 100}, false, false, true));
    for (const auto& l : f.log.lines) EXPECT_NE(l, "a:release");
}

TEST(World, DestroyedInstancesGetNoMoreHandlersAndHandlesDie) {
    Fixture f;
    f.world.step({});
    Probe* a = f.world.first<Probe>();
    const Handle h = a->handle();
    f.world.destroy(*a);
    EXPECT_EQ(f.world.get(h), nullptr);
    f.log.lines.clear();
    f.world.step({});
    EXPECT_TRUE(f.log.lines.empty());
    auto& b = f.world.create<Probe>({0, 0}, f.log, "b");
    EXPECT_EQ(b.handle().slot, h.slot);  // the slot is reused ...
    EXPECT_EQ(f.world.get(h), nullptr);  // ... but the old handle stays dead
}

TEST(World, MotionAppliesFrictionThenGravityThenMoves) {
    Fixture f;
    f.world.step({});
    Probe* a = f.world.first<Probe>();
    a->speed = 2;
    a->direction = 0;
    a->friction = 0.5;
    a->gravity = 1;  // straight down
    f.world.step({});
    EXPECT_NEAR(a->pos.x, 101.5, 1e-9);
    EXPECT_NEAR(a->pos.y, 101, 1e-9);
}

TEST(World, DeactivatedInstancesAreOutOfPlay) {
    Fixture f;
    f.world.step({});
    f.world.deactivate_region(Box{{0, 0}, {95, 95}});  // touches a's corner at (90, 90)
    f.log.lines.clear();
    f.world.step(tap({100, 100}, true, true, false));
    EXPECT_TRUE(f.log.lines.empty());
    EXPECT_EQ(f.world.first<Probe>(), nullptr);
}

TEST(World, TheTopmostInstanceTakesThePress) {
    Fixture f;
    f.world.step({});
    auto& top = f.world.create<Probe>({105, 105}, f.log, "top");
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

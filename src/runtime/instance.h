// An object in a room: its handlers, its motion and its picture. Everything a screen shows or reacts to is one.
#pragma once

#include <array>
#include <cstdint>

#include "runtime/draw_list.h"
#include "runtime/picture.h"

namespace hfc {

class World;

// A checked reference to an instance that may die: it resolves to nothing once the instance is gone.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 is never used, so a default handle resolves to nothing

    bool operator==(const Handle&) const = default;
};

inline constexpr int kTimerCount = 12;

class Instance {
  public:
    virtual ~Instance() = default;

    // Handlers, in the order a frame calls them.
    virtual void on_create(World&) {}
    virtual void on_begin_frame(World&) {}
    virtual void on_timer(World&, int /*timer*/) {}
    virtual void on_press(World&, int /*touch*/, Vec2 /*at*/) {}    // a press on this instance, it being the topmost
    virtual void on_release(World&, int /*touch*/, Vec2 /*at*/) {}  // a release on it, the press begun in this room
    virtual void on_leave(World&) {}                                // the pointer left it
    virtual void on_press_anywhere(World&, int /*touch*/, Vec2 /*at*/) {}
    virtual void on_release_anywhere(World&, int /*touch*/, Vec2 /*at*/) {}
    virtual void on_answer(World&, int /*question*/, bool /*yes*/) {}
    virtual void on_update(World&) {}
    virtual bool wants_contact(const Instance&) const { return false; }
    virtual void on_contact(World&, Instance& /*other*/) {}
    virtual void on_left_room(World&) {}
    virtual void on_animation_end(World&) {}
    virtual void on_program_end(World&) {}
    virtual void draw(const World&, DrawList& out) const;

    // The area that takes pointer presses and contacts, in room units.
    [[nodiscard]] virtual Shape shape() const;

    // Motion, applied after the updates: friction, then gravity, then the move.
    Vec2 pos;
    double speed = 0;
    double direction = 0;  // degrees; kept when the speed is 0
    double friction = 0;
    double gravity = 0;
    double gravity_direction = 270;

    // Look.
    const Picture* picture = nullptr;
    double frame = 0;
    double frame_speed = 0;  // frames advanced per game frame
    Vec2 scale{1, 1};
    double angle = 0;
    double alpha = 1;
    Colour tint = kWhite;
    int depth = 0;  // larger is further back
    bool visible = true;

    bool persistent = false;  // survives a change of room
    bool clickable = false;   // takes pointer presses and releases

    std::array<int, kTimerCount> timers{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    [[nodiscard]] Handle handle() const { return handle_; }
    [[nodiscard]] bool active() const { return active_; }
    [[nodiscard]] bool alive() const { return alive_; }
    [[nodiscard]] int shown_frame() const;

    void set_timer(int timer, int frames) { timers.at(static_cast<std::size_t>(timer)) = frames; }
    // Sets speed and direction from a velocity, keeping the direction when it is zero.
    void set_velocity(Vec2 v);
    [[nodiscard]] Vec2 velocity() const { return along(direction, speed); }

  private:
    friend class World;
    Handle handle_;
    std::uint64_t serial_ = 0;  // order of creation: of equal depths the later is drawn on top and takes the press
    bool active_ = true;
    bool alive_ = true;
    bool inside_room_ = true;
};

}  // namespace hfc

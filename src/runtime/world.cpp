// The frame order: begin-of-frame updates, timers, pointer events, updates, motion, contacts, animation, camera,
// drawing, the change of room. Removals take effect at the end of their phase; a new room is built after the frame's
// drawing, so it is first drawn once its instances have run a frame.
#include "runtime/world.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/utf8.h"

namespace hfc {

namespace {

// Shared edges count as touching.
bool boxes_touch(const Box& a, const Box& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// An instance without a shape stands as a single point, since the bounds of an empty shape would
// touch nothing.
Box instance_bounds(const Instance& i) {
    const Shape s = i.shape();
    if (!s.empty()) return bounds(s);
    return Box{i.pos, i.pos};
}

}  // namespace

World::World(RoomBuilder builder, Random& random, void* context)
    : builder_(std::move(builder)), random_(random), context_(context) {}

World::~World() = default;

// Takes ownership, reusing a freed slot if there is one. Raising the generation makes handles to
// the slot's former instance fail in get.
void World::adopt(std::unique_ptr<Instance> inst, Vec2 at) {
    std::uint32_t index;
    if (!free_slots_.empty()) {
        index = free_slots_.back();
        free_slots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.generation += 1;
    inst->handle_ = Handle{index, slot.generation};
    inst->serial_ = ++created_;
    inst->pos = at;
    // on_create may adopt more instances and so move the slots; the instance itself stays where it
    // is, so what follows uses ref and not slot.
    Instance& ref = *inst;
    slot.casts.clear();
    slot.inst = std::move(inst);
    ref.on_create(*this);
    // Worked out after on_create, which may have moved the instance or changed its shape.
    ref.inside_room_ = in_room(ref);
}

// Just marks the instance. It stays in memory until reap runs at the end of a phase, so handlers
// and loops still holding a pointer to it can finish.
void World::destroy(Instance& inst) { inst.alive_ = false; }

// Null for an empty handle, a slot since given to another instance, or an instance marked dead but
// not yet reaped.
Instance* World::get(Handle h) const {
    if (h.generation == 0 || h.slot >= slots_.size()) return nullptr;
    const Slot& slot = slots_[h.slot];
    if (slot.generation != h.generation || !slot.inst || !slot.inst->alive_) return nullptr;
    return slot.inst.get();
}

template <typename Fn>
void World::each_live(Fn fn) {
    // Instances made during the phase take part in it; the dead and the inactive are skipped.
    // By index: the slots grow during the loop. NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Instance* inst = slots_[i].inst.get();
        if (inst && live(*inst)) fn(*inst);
    }
}

void World::reap() {
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (slot.inst && !slot.inst->alive_) {
            slot.inst.reset();
            slot.casts.clear();
            free_slots_.push_back(i);
        }
    }
}

// While a modal instance exists, it alone takes the pointer; once it is dead, get gives null and
// the others take it again.
bool World::takes_pointer(const Instance& i) const {
    if (!live(i) || !i.clickable) return false;
    if (const Instance* m = get(modal_); m && m != &i) return false;
    return true;
}

// Lower depth is nearer the viewer, and at equal depth the later created wins, the reverse of the
// order in draw_phase. Instances that couldn't win are skipped before the costlier shape test.
Instance* World::topmost_at(Vec2 point) const {
    Instance* best = nullptr;
    for (const Slot& slot : slots_) {
        Instance* inst = slot.inst.get();
        if (!inst || !takes_pointer(*inst)) continue;
        if (best && (inst->depth > best->depth || (inst->depth == best->depth && inst->serial_ < best->serial_)))
            continue;
        if (contains(inst->shape(), point)) best = inst;
    }
    return best;
}

void World::deactivate_region(const Box& box) {
    for (Slot& slot : slots_)
        if (slot.inst && slot.inst->alive_ && boxes_touch(instance_bounds(*slot.inst), box)) slot.inst->active_ = false;
}

// Records the wish; step carries it out after drawing, and a later call before then replaces it.
void World::go_to(int room) { next_room_ = room; }

void World::follow(Handle target, Vec2 border) {
    follow_ = target;
    follow_border_ = border;
}

// Keeps the view inside the room: 640 wide in a room of 800, x runs from 0 to 160. In a room
// smaller than the view the upper limit is held at 0, as std::clamp needs limits in order.
void World::set_view_pos(Vec2 p) {
    geometry_.view_pos.x = std::clamp(p.x, 0.0, std::max(0.0, geometry_.size.x - geometry_.view_size.x));
    geometry_.view_pos.y = std::clamp(p.y, 0.0, std::max(0.0, geometry_.size.y - geometry_.view_size.y));
}

bool World::in_room(const Instance& i) const {
    const Box b = instance_bounds(i);
    return boxes_touch(b, Box{{0, 0}, geometry_.size});
}

void World::pointer_phase() {
    for (const Answer& a : answers_) each_live([&](Instance& i) { i.on_answer(*this, a.question, a.yes); });
    answers_.clear();
    // Noted before any press is handled, so a modal opened or closed by a press doesn't change who
    // hears of this frame's touches.
    const bool modal_open = get(modal_) != nullptr;
    for (int t = 0; t < 2; ++t) {
        const Touch& touch = touches_[static_cast<std::size_t>(t)];
        const Vec2 at = touch.pos + geometry_.view_pos;
        // The first touch hovers even when not down, as a mouse does; the second counts only while
        // down or just released.
        Instance* over = (t == 0 || touch.down || touch.released) ? topmost_at(at) : nullptr;
        Handle over_handle = over ? over->handle() : Handle{};
        if (Instance* before = get(hover_[static_cast<std::size_t>(t)]); before && !(over_handle == before->handle()))
            if (live(*before)) before->on_leave(*this);
        hover_[static_cast<std::size_t>(t)] = over_handle;
        if (touch.pressed) {
            press_visit_[static_cast<std::size_t>(t)] = room_visits_;
            if (over && live(*over)) over->on_press(*this, t, at);  // a leave handler may have ended it
            if (!modal_open) each_live([&](Instance& i) { i.on_press_anywhere(*this, t, at); });
        }
        if (touch.released) {
            // A release counts only in the room visit where its press was made, so a press that
            // led to a new room doesn't also click something there.
            const bool same_room = press_visit_[static_cast<std::size_t>(t)] == room_visits_;
            press_visit_[static_cast<std::size_t>(t)] = -1;
            if (same_room) {
                // Looked up afresh, because the press handlers above may have changed what lies
                // under the point.
                if (Instance* target = topmost_at(at)) target->on_release(*this, t, at);
                if (!modal_open) each_live([&](Instance& i) { i.on_release_anywhere(*this, t, at); });
            }
        }
    }
    reap();
}

// Friction comes first, then gravity, then the move, so the move uses this frame's final velocity.
// Friction stops at zero: speed 3 with friction 5 becomes 0, not -2.
void World::motion_phase() {
    each_live([&](Instance& i) {
        if (i.friction != 0 && i.speed != 0) i.speed = std::max(0.0, i.speed - i.friction);
        if (i.gravity != 0) i.set_velocity(i.velocity() + along(i.gravity_direction, i.gravity));
        if (i.speed != 0) i.pos = i.pos + i.velocity();
    });
}

void World::contact_phase() {
    std::vector<Instance*> all_live;
    each_live([&](Instance& i) { all_live.push_back(&i); });
    // Each ordered pair is tried, so both sides of a contact can react by their own wants_contact.
    // Liveness is checked again per pair because an earlier handler may have ended either one;
    // instances made by these handlers are not in the list.
    for (Instance* a : all_live) {
        for (Instance* b : all_live) {
            if (a == b || !live(*a) || !live(*b) || !a->wants_contact(*b)) continue;
            if (overlaps(a->shape(), b->shape())) a->on_contact(*this, *b);
        }
    }
    each_live([&](Instance& i) {
        const bool inside = in_room(i);
        // Fires on the step from inside to outside, not on the frames spent outside afterwards.
        if (i.inside_room_ && !inside) i.on_left_room(*this);
        i.inside_room_ = inside;
    });
    reap();
}

void World::animation_phase() {
    each_live([&](Instance& i) {
        if (!i.picture || i.frame_speed == 0) return;
        const double n = i.picture->frames;
        i.frame += i.frame_speed;
        if (i.frame >= n || i.frame < 0) {
            // Wraps both ways and keeps the fraction: with 4 frames, 4.5 becomes 0.5 and -0.25
            // becomes 3.75. Both count as the animation's end.
            i.frame = std::fmod(i.frame, n);
            if (i.frame < 0) i.frame += n;
            i.on_animation_end(*this);
        }
    });
    reap();
}

// Moves the view just far enough to keep the target the border's width from its edges. With the
// view at 0, 640 wide, and a border of 100, a target at 600 is past 540 and moves the view to 60.
// set_view_pos then has the last word, so near the room's edge the target may enter the border.
void World::camera_phase() {
    const Instance* target = get(follow_);
    if (!target) return;
    Vec2 v = geometry_.view_pos;
    const Vec2 vs = geometry_.view_size;
    const Vec2 p = target->pos;
    if (p.x < v.x + follow_border_.x) v.x = p.x - follow_border_.x;
    if (p.x > v.x + vs.x - follow_border_.x) v.x = p.x - vs.x + follow_border_.x;
    if (p.y < v.y + follow_border_.y) v.y = p.y - follow_border_.y;
    if (p.y > v.y + vs.y - follow_border_.y) v.y = p.y - vs.y + follow_border_.y;
    set_view_pos(v);
}

void World::room_phase() {
    if (!next_room_) return;
    const int room = *next_room_;
    // Cleared before the builder runs, so a go_to made while building stays on record for a later
    // change.
    next_room_.reset();
    for (Slot& slot : slots_)
        if (slot.inst && !slot.inst->persistent) slot.inst->alive_ = false;
    // Frees the old instances' slots before the builder starts to fill the new room.
    reap();
    room_ = room;
    room_visits_ += 1;
    geometry_ = RoomGeometry{};
    follow_ = {};
    modal_ = {};
    // Persistent instances that were hovered get no on_leave, as the record is simply dropped.
    hover_ = {};
    builder_(*this, room);
    // What survived the change stands in a new room: only moving out of this one counts as leaving it.
    for (Slot& slot : slots_)
        if (slot.inst) slot.inst->inside_room_ = in_room(*slot.inst);
}

void World::draw_phase() {
    std::vector<const Instance*> shown;
    for (const Slot& slot : slots_)
        if (slot.inst && live(*slot.inst) && slot.inst->visible) shown.push_back(slot.inst.get());
    // Deepest first, so nearer ones paint over them; the serial settles ties, since std::sort
    // alone doesn't keep equal items in order.
    std::sort(shown.begin(), shown.end(), [](const Instance* a, const Instance* b) {
        return a->depth != b->depth ? a->depth > b->depth : a->serial_ < b->serial_;
    });
    for (const Instance* i : shown) i->draw(*this, frame_.draw);
}

FrameOutput World::step(const Input& input) {
    frame_ = FrameOutput{};
    frame_.release_textures = std::exchange(release_next_, false);
    frames_ += 1;
    // The first step builds its room at once, so that it has instances to run: room 0, unless
    // go_to has already named another.
    if (room_ < 0 && !next_room_) next_room_ = 0;
    if (room_ < 0) room_phase();
    touches_ = input.touches;
    // Bytes are added one by one, while a backspace removes a whole character, however many bytes
    // it has.
    for (const char c : input.typed) {
        if (c == '\b')
            drop_last_character(typed_);
        else
            typed_ += c;
    }

    each_live([&](Instance& i) { i.on_begin_frame(*this); });
    reap();
    each_live([&](Instance& i) {
        // Count every running timer down first, then fire those that ran out: a timer set by another timer's handler
        // starts counting next frame, so a timer set to n always fires n frames later.
        std::array<bool, kTimerCount> due{};
        for (std::size_t t = 0; t < kTimerCount; ++t) {
            int& left = i.timers[t];
            if (left > 0 && --left == 0) {
                // Set to idle before the handlers run, so a handler can start its own timer again.
                left = -1;
                due[t] = true;
            }
        }
        for (int t = 0; t < kTimerCount && live(i); ++t)
            if (due[static_cast<std::size_t>(t)]) i.on_timer(*this, t);
    });
    reap();
    pointer_phase();
    each_live([&](Instance& i) { i.on_update(*this); });
    reap();
    {
        // Taken after the updates and before motion, so it reflects where the updates left the
        // instances.
        const Instance* over = topmost_at(touches_[0].pos + geometry_.view_pos);
        under_pointer_ = over ? over->handle() : Handle{};
    }
    motion_phase();
    contact_phase();
    animation_phase();
    camera_phase();
    if (input.quit) end_program();
    // The frame of a change of room still shows the room that was, and the new one is first drawn after its
    // instances' first updates; what the change asks of the textures waits for that frame too.
    draw_phase();
    // Must be read before room_phase, which resets the geometry, so that the view matches what was
    // just drawn.
    frame_.view = Box{geometry_.view_pos, geometry_.view_pos + geometry_.view_size};
    if (next_room_) {
        room_phase();
        release_next_ = std::exchange(frame_.release_textures, false);
    }
    frame_.master_gain = master_gain_;
    return std::move(frame_);
}

void World::end_program() {
    each_live([&](Instance& i) { i.on_program_end(*this); });
    frame_.quit = true;
}

}  // namespace hfc

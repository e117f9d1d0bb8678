// The world of one run of play: the room shown, its instances, the frame order and the services the instances call.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/draw_list.h"
#include "runtime/input.h"
#include "runtime/instance.h"
#include "runtime/random.h"
#include "runtime/sound.h"

namespace hfc {

inline constexpr int kFrameRate = 60;
inline constexpr std::uint64_t kFramesBetweenNamesAhead = 15;

// A room's geometry. The camera view is fixed unless it follows an instance, keeping it `border` units inside.
struct RoomGeometry {
    Vec2 size{1000, 562};
    Vec2 view_size{1000, 562};
    Vec2 view_pos{0, 0};
};

// What one frame yields besides the draw list.
struct FrameOutput {
    DrawList draw;
    SoundCommands sounds;
    Box view;  // the part of the room the camera shows
    double master_gain = 1;
    bool release_textures = false;
    bool text_entry = false;  // text is being typed: the space bar types a space instead of being the second touch
    bool quit = false;        // the program has ended
};

class World {
  public:
    // Builds room `id`: sets its geometry and creates its instances.
    using RoomBuilder = std::function<void(World&, int id)>;

    World(RoomBuilder builder, Random& random, void* context);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Runs one 1/60 s frame.
    FrameOutput step(const Input& input);
    // Whether this frame's draws name ahead what is about to show (DrawList::ahead): every few frames, which keeps it
    // painted while it waits and costs the frames between nothing.
    [[nodiscard]] bool names_ahead() const { return frames_ % kFramesBetweenNamesAhead == 0; }

    // Instances.
    template <typename T, typename... Args>
    T& create(Vec2 at, Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        adopt(std::move(owned), at);
        return ref;
    }
    void destroy(Instance& inst);
    [[nodiscard]] Instance* get(Handle h) const;
    template <typename T>
    [[nodiscard]] T* get(Handle h) const {
        return get(h) ? cast<T>(slots_[h.slot]) : nullptr;
    }
    template <typename T>
    [[nodiscard]] T* first() const {
        for (const auto& slot : slots_)
            if (slot.inst && live(*slot.inst))
                if (auto* t = cast<T>(slot)) return t;
        return nullptr;
    }
    template <typename T>
    [[nodiscard]] bool exists() const {
        return first<T>() != nullptr;
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> all() const {
        std::vector<T*> out;
        for (const auto& slot : slots_)
            if (slot.inst && live(*slot.inst))
                if (auto* t = cast<T>(slot)) out.push_back(t);
        return out;
    }
    template <typename T>
    [[nodiscard]] T* nearest(Vec2 to) const {
        T* best = nullptr;
        double best_d = 0;
        for (T* t : all<T>()) {
            const double d = distance(t->pos, to);
            if (!best || d < best_d) best = t, best_d = d;
        }
        return best;
    }
    // The topmost active, clickable instance whose area holds the point (room units).
    [[nodiscard]] Instance* topmost_at(Vec2 point) const;

    // Takes out of play every instance that lies in or overlaps the box: no updates, drawing or pointer events.
    void deactivate_region(const Box& box);

    // Rooms.
    void go_to(int room);  // takes effect at the end of the frame, after its drawing
    [[nodiscard]] int room() const { return room_; }
    [[nodiscard]] const RoomGeometry& geometry() const { return geometry_; }
    void set_geometry(const RoomGeometry& g) { geometry_ = g; }
    // The camera follows the instance, keeping it at least `border` units inside the view, and stays in the room.
    void follow(Handle target, Vec2 border);
    void set_view_pos(Vec2 p);
    [[nodiscard]] Vec2 view_pos() const { return geometry_.view_pos; }

    // Pointer state of this frame in room units.
    [[nodiscard]] const Touch& touch(int i) const { return touches_.at(static_cast<std::size_t>(i)); }
    [[nodiscard]] Vec2 touch_pos(int i) const { return touch(i).pos + geometry_.view_pos; }
    // The topmost instance under the mouse or first finger at the last update.
    [[nodiscard]] Handle under_pointer() const { return under_pointer_; }

    // Typed text, as the keyboard gathers it.
    std::string& typed_text() { return typed_; }

    // Questions: whoever draws a question gets an id here and posts the answer, delivered next frame to every instance.
    int next_question_id() { return ++question_ids_; }
    void answer(int question, bool yes) { answers_.push_back({question, yes}); }
    // While set and alive, only this instance takes pointer events.
    void set_modal(Handle h) { modal_ = h; }

    // Sound.
    void play(int sound) { frame_.sounds.push_back({SoundCommand::Op::play, sound}); }
    void loop(int sound) { frame_.sounds.push_back({SoundCommand::Op::loop, sound}); }
    void stop(int sound) { frame_.sounds.push_back({SoundCommand::Op::stop, sound}); }
    void pause(int sound) { frame_.sounds.push_back({SoundCommand::Op::pause, sound}); }
    void set_master_gain(double g) { master_gain_ = g; }

    void release_textures() { frame_.release_textures = true; }
    // Asked for in every frame in which a text field takes typing.
    void want_text_entry() { frame_.text_entry = true; }
    void request_restart() { restart_ = true; }
    [[nodiscard]] bool restart_requested() const { return restart_; }
    // Raises the program-end event on every instance.
    void end_program();

    [[nodiscard]] Random& random() const { return random_; }
    template <typename T>
    [[nodiscard]] T& context() const {
        return *static_cast<T*>(context_);
    }

  private:
    struct Slot {
        std::unique_ptr<Instance> inst;
        std::uint32_t generation = 0;
        // What this slot's instance is as each type asked of it so far (one cast per type, not one per search):
        // the type's key and the instance as that type, or null.
        mutable std::vector<std::pair<const void*, void*>> casts;
    };
    // One address per type, standing for it in the slots' casts.
    template <typename T>
    static constexpr char kTypeKey = 0;
    template <typename T>
    [[nodiscard]] static T* cast(const Slot& slot) {
        const void* key = &kTypeKey<T>;
        for (const auto& [k, as] : slot.casts)
            if (k == key) return static_cast<T*>(as);
        T* as = dynamic_cast<T*>(slot.inst.get());
        slot.casts.emplace_back(key, as);
        return as;
    }
    struct Answer {
        int question;
        bool yes;
    };

    void adopt(std::unique_ptr<Instance> inst, Vec2 at);
    [[nodiscard]] static bool live(const Instance& i) { return i.alive_ && i.active_; }
    template <typename Fn>
    void each_live(Fn fn);
    void reap();
    void pointer_phase();
    void motion_phase();
    void contact_phase();
    void animation_phase();
    void camera_phase();
    void room_phase();
    void draw_phase();
    [[nodiscard]] bool in_room(const Instance& i) const;
    [[nodiscard]] bool takes_pointer(const Instance& i) const;

    RoomBuilder builder_;
    Random& random_;
    void* context_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_slots_;
    std::uint64_t created_ = 0;
    std::uint64_t frames_ = 0;
    int room_ = -1;
    std::optional<int> next_room_;
    int room_visits_ = 0;  // changes of room so far: a release whose press began in an earlier room reaches nothing
    RoomGeometry geometry_;
    Handle follow_;
    Vec2 follow_border_;
    std::array<Touch, 2> touches_{};
    std::array<Handle, 2> hover_{};
    std::array<int, 2> press_visit_{-1, -1};
    Handle under_pointer_;
    Handle modal_;
    std::string typed_;
    int question_ids_ = 0;
    std::vector<Answer> answers_;
    double master_gain_ = 1;
    bool restart_ = false;
    bool release_next_ = false;  // asked for in the frame of a change of room: goes out with the new room's first frame
    FrameOutput frame_;
};

}  // namespace hfc

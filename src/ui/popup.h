// The shared popup: a panel over a dimmed screen with a message, and either YES and NO or a tap to close it.
// While it is open it alone takes the pointer. It closes without a sound.
#pragma once

#include <functional>
#include <string>

#include "ui/settings.h"
#include "ui/tri.h"
#include "runtime/world.h"

namespace hfc {

inline constexpr int kPopupDepth = -10000;

class Popup : public Instance {
  public:
    enum class Closes {
        on_release,  // at a release anywhere whose press began on it
        on_press,    // at any press anywhere
    };
    // A notice; `closed` runs when it closes.
    Popup(const Settings& settings, std::string message, std::function<void(World&)> closed = {},
          Closes closes = Closes::on_release);

    void on_create(World& world) override;
    void on_press(World& world, int touch, Vec2 at) override;
    void on_release(World& world, int touch, Vec2 at) override;
    void draw(const World& world, DrawList& out) const override;
    [[nodiscard]] Shape shape() const override;

  protected:
    bool armed_ = false;  // a press began on the popup: the release of a press made before it opened closes nothing
    const Settings& settings_;
    std::string message_;

  private:
    void close(World& world);

    std::function<void(World&)> closed_;
    Closes closes_;
};

// An asynchronous yes/no question. Its answer reaches every instance in the next frame, as on_answer(id, yes).
class Question : public Popup {
  public:
    Question(const Settings& settings, std::string message);

    void on_create(World& world) override;
    void on_press(World& world, int touch, Vec2 at) override;
    void on_release(World& world, int touch, Vec2 at) override;
    void draw(const World& world, DrawList& out) const override;

    [[nodiscard]] int id() const { return id_; }
    [[nodiscard]] static Vec2 yes_offset() { return {-120, 80}; }
    [[nodiscard]] static Vec2 no_offset() { return {120, 80}; }

  private:
    int id_ = 0;
    int pressed_ = -1;  // 0 yes, 1 no, -1 none
};

// Opens a question at the centre of the view and returns its id.
int ask(World& world, const Settings& settings, std::string message);

}  // namespace hfc

// Runs a Game without a window, in a temporary folder, with a fixed seed: click, drag, hold, wait, and read what is
// drawn, played and saved.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "gamestate/rooms.h"
#include "art/sounds/sounds.h"
#include "runtime/storage.h"

namespace hfc::test {

class Driver {
  public:
    // Starts the game in a new empty folder; `files` are written there first, as (name, content).
    explicit Driver(std::uint64_t seed = 1, const std::vector<std::pair<std::string, std::string>>& files = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Runs n frames with nothing pressed (touches stay as they are).
    void wait(int frames = 1);
    // Press and release on consecutive frames at a point of the view, then one more frame.
    void click(Vec2 at, int touch = 0);
    // Clicks the first drawn text equal to `label`; false when no such text is drawn.
    bool click_label(std::string_view label);
    void press(Vec2 at, int touch = 0);
    void move(Vec2 to, int touch = 0);
    void release(int touch = 0);
    void drag(Vec2 from, Vec2 to, int steps = 10, int touch = 0);
    void type(std::string_view text);
    void backspace();
    // Ends the program as closing the window does.
    void quit();

    [[nodiscard]] const FrameOutput& frame() const { return last_; }
    [[nodiscard]] std::vector<std::string> texts() const;
    [[nodiscard]] bool shows(std::string_view text) const;
    // Where a drawn text stands in the view, if it is drawn.
    [[nodiscard]] bool find_label(std::string_view label, Vec2& at) const;
    // Sounds played since the last call.
    std::vector<Som> take_sounds();
    [[nodiscard]] Room room() const { return current_room(game_->world()); }

    [[nodiscard]] std::string read(std::string_view name) const;
    [[nodiscard]] bool exists(std::string_view name) const { return storage_->exists(name); }
    void write(std::string_view name, std::string_view content) const;
    [[nodiscard]] const std::string& dir() const { return dir_; }

    Storage& storage() { return *storage_; }
    Game& game() { return *game_; }

  private:
    void step(const Input& in);

    std::string dir_;
    std::unique_ptr<Storage> storage_;
    std::unique_ptr<Game> game_;
    Input held_;
    FrameOutput last_;
    std::vector<Som> sounds_;
    std::uint64_t seed_;
};

}  // namespace hfc::test

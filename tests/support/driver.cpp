// The headless driver.
#include "support/driver.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace hfc::test {

// Drives a game frame by frame in a folder of its own and keeps what each frame gave back. Each
// input call starts from the held touches, changes what it needs and runs one or more frames,
// which replace the last output and add to the sounds collected. The files must be written before
// the game is made, and one frame runs at once so there is output to query. Random seeds count up
// from the given one: 1, 2, 3.
Driver::Driver(std::uint64_t seed, const std::vector<std::pair<std::string, std::string>>& files) : seed_(seed) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "heirloom-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("no temporary folder");
    dir_ = tmpl;
    storage_ = std::make_unique<Storage>(dir_);
    for (const auto& [name, content] : files) write(name, content);
    game_ = std::make_unique<Game>(*storage_, [this] { return seed_++; });
    wait();
}

Driver::~Driver() {
    // The game uses the storage and its folder, so it goes first. The error code keeps a failed
    // removal from throwing out of the destructor.
    game_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void Driver::step(const Input& in) {
    last_ = game_->step(in);
    for (const SoundCommand& s : last_.sounds)
        if (s.op == SoundCommand::Op::play || s.op == SoundCommand::Op::loop)
            sounds_.push_back(static_cast<Som>(s.sound));
}

void Driver::wait(int frames) {
    for (int i = 0; i < frames; ++i) {
        Input in = held_;
        // These flags mark the frame of the change only; down and pos carry over, so a held touch
        // stays held.
        for (Touch& t : in.touches) t.pressed = t.released = false;
        step(in);
    }
}

void Driver::press(Vec2 at, int touch) {
    Input in = held_;
    for (Touch& t : in.touches) t.pressed = t.released = false;
    Touch& t = in.touches.at(static_cast<std::size_t>(touch));
    t.down = t.pressed = true;
    t.pos = at;
    // The touch is kept with pressed still set, so the calls that follow clear that flag before
    // their own frame.
    held_ = in;
    step(in);
}

void Driver::move(Vec2 to, int touch) {
    held_.touches.at(static_cast<std::size_t>(touch)).pos = to;
    wait();
}

void Driver::release(int touch) {
    Input in = held_;
    for (Touch& t : in.touches) t.pressed = t.released = false;
    Touch& t = in.touches.at(static_cast<std::size_t>(touch));
    t.down = false;
    t.released = true;
    held_ = in;
    held_.touches.at(static_cast<std::size_t>(touch)).released = false;
    step(in);
}

void Driver::click(Vec2 at, int touch) {
    press(at, touch);
    release(touch);
    wait();
}

void Driver::drag(Vec2 from, Vec2 to, int steps, int touch) {
    press(from, touch);
    // From x 100 to 200 in 10 steps the touch visits 110, 120 and so on to 200, one frame each,
    // and is released where it ended.
    for (int i = 1; i <= steps; ++i) move(from + (to - from) * (static_cast<double>(i) / steps), touch);
    release(touch);
}

void Driver::type(std::string_view text) {
    Input in = held_;
    for (Touch& t : in.touches) t.pressed = t.released = false;
    // Set on the local copy, not on the held input, so the text is typed in one frame only.
    in.typed = std::string(text);
    step(in);
}

void Driver::backspace() {
    Input in = held_;
    for (Touch& t : in.touches) t.pressed = t.released = false;
    in.typed.push_back('\b');  // takes back the last character
    step(in);
}

void Driver::quit() {
    Input in = held_;
    for (Touch& t : in.touches) t.pressed = t.released = false;
    in.quit = true;
    step(in);
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> out;
    for (const DrawCommand& c : last_.draw.commands)
        if (const auto* t = std::get_if<DrawText>(&c)) out.push_back(t->text);
    return out;
}

bool Driver::shows(std::string_view text) const {
    for (const std::string& t : texts())
        if (t == text) return true;
    return false;
}

bool Driver::find_label(std::string_view label, Vec2& at) const {
    // Text in black is passed over, though shows() counts it; a label drawn in black and again in
    // another colour is found at the coloured one.
    for (const DrawCommand& c : last_.draw.commands)
        if (const auto* t = std::get_if<DrawText>(&c); t && t->text == label && t->style.colour != kBlack) {
            // Drawn positions are in world units, while clicks take points of the view: text at x
            // 1500 with the view starting at 1000 gives 500.
            at = t->pos - last_.view.min;
            return true;
        }
    return false;
}

bool Driver::click_label(std::string_view label) {
    Vec2 at;
    if (!find_label(label, at)) return false;
    click(at);
    return true;
}

std::vector<Som> Driver::take_sounds() { return std::exchange(sounds_, {}); }

std::string Driver::read(std::string_view name) const {
    std::string out;
    storage_->read(name, out);
    return out;
}

void Driver::write(std::string_view name, std::string_view content) const {
    if (!storage_->write(name, content)) throw std::runtime_error("cannot write a test file");
}

}  // namespace hfc::test

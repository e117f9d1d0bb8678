// A founded club opened in the first slot and taken to a season screen, with helpers to read what the screen draws.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/driver.h"
#include "support/routes.h"
#include "support/saves.h"
#include "gamestate/context.h"
#include "runtime/key_value_file.h"

namespace hfc::test {

struct Season {
    std::unique_ptr<Driver> d;

    // Opens slot 1 holding the founded career changed by `edit`, at the club hub.
    explicit Season(const std::function<void(Career&)>& edit = {}, std::uint64_t seed = 1) {
        d = std::make_unique<Driver>(
            seed, std::vector<std::pair<std::string, std::string>>{{"save1.ini", founded_save(edit)}});
        open();
    }
    // Opens slot 1 of the files as they are.
    void open() { open_slot(*d); }
    // Reopens slot 1 in a new run of the program, over the files this one left.
    void restart(std::uint64_t seed = 7) {
        std::vector<std::pair<std::string, std::string>> files;
        for (const char* name : {"save1.ini", "save_geral.ini"})
            if (d->exists(name)) files.emplace_back(name, d->read(name));
        d = std::make_unique<Driver>(seed, files);
        open();
    }

    World& world() { return d->game().world(); }
    Career& career() { return d->game().context().slot->career; }
    void go(Room room, int frames = 2) {
        go_to(world(), room);
        d->wait(frames);
    }
    [[nodiscard]] bool in(Room room) const { return d->room() == room; }

    // The drawn texts with their positions, in drawing order.
    [[nodiscard]] std::vector<DrawText> texts() const {
        std::vector<DrawText> out;
        for (const DrawCommand& c : d->frame().draw.commands)
            if (const auto* t = std::get_if<DrawText>(&c)) out.push_back(*t);
        return out;
    }
    // Pictures drawn this frame of one picture.
    [[nodiscard]] std::vector<DrawPicture> pictures(const Picture& p) const {
        std::vector<DrawPicture> out;
        for (const DrawCommand& c : d->frame().draw.commands)
            if (const auto* q = std::get_if<DrawPicture>(&c); q && q->picture == &p) out.push_back(*q);
        return out;
    }
    // The y of the first drawn text equal to `s`, or -1.
    [[nodiscard]] double y_of(const std::string& s) const {
        for (const DrawText& t : texts())
            if (t.text == s) return t.pos.y;
        return -1;
    }
    [[nodiscard]] std::string saved() const { return d->read("save1.ini"); }
    // A text drawn at a point.
    [[nodiscard]] bool drawn_at(const std::string& s, Vec2 at) const {
        for (const DrawText& t : texts())
            if (t.text == s && t.pos == at) return true;
        return false;
    }
    // A number of the slot file as it stands on disk; -1 when absent.
    [[nodiscard]] double saved(const char* section, const char* key) const {
        return KeyValueFile::parse(saved()).number(section, key).value_or(-1);
    }
};

}  // namespace hfc::test

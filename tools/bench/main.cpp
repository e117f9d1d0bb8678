// heirloom-bench [GROUP [WIDTHxHEIGHT]]: measures the game against its performance goals and prints each figure beside
// its goal. GROUP (start, rooms, logic or memory) measures one group alone, for profiling; `rooms WIDTHxHEIGHT` draws
// the rooms at that size alone. A plain run measures the rooms and the title's memory at 1280 x 720, 1920 x 1080 and
// 3840 x 2160, a line for each size. It needs a display big enough for the biggest size: the real game is started in
// it, and the rooms are drawn in software into windows of each size. A benchmark, not a test: it exits with 0 whether
// the goals are met or not.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "figures.h"

int main(int argc, char** argv) {
    const std::string only = argc >= 2 ? argv[1] : "";
    std::vector<bench::Size> sizes = {{1280, 720}, {1920, 1080}, {3840, 2160}};
    bool size_ok = argc <= 2;
    if (argc == 3) {
        bench::Size s;
        char end = 0;
        size_ok = std::sscanf(argv[2], "%dx%d%c", &s.width, &s.height, &end) == 2 && s.width > 0 && s.height > 0;
        sizes = {s};
    }
    const std::filesystem::path here = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto path = [&](const char* name) { return (here / name).string(); };
    const std::string game = path("heirloom"), probe = path("libheirloom-bench-probe.so");
    const std::pair<const char*, std::function<std::vector<bench::Figure>()>> groups[] = {
        {"start",
         [&] {
             std::vector<bench::Figure> out = bench::measure_start(game, probe);
             for (const bench::Size& s : sizes)
                 for (bench::Figure& f : bench::measure_title_memory(game, probe, s)) out.push_back(std::move(f));
             return out;
         }},
        {"rooms",
         [&] {
             std::vector<bench::Figure> out;
             for (const bench::Size& s : sizes)
                 for (bench::Figure& f : bench::measure_rooms(s)) out.push_back(std::move(f));
             return out;
         }},
        {"logic", bench::measure_logic},
        {"memory", [&] { return bench::measure_seasons(path("heirloom-soak")); }},
    };
    bool known = only.empty();
    for (const auto& [name, measure] : groups) known |= only == name;
    if (argc > 3 || !known || !size_ok || (argc == 3 && only != "rooms" && only != "start")) {
        std::fprintf(stderr, "usage: heirloom-bench [start [WIDTHxHEIGHT]|rooms [WIDTHxHEIGHT]|logic|memory]\n");
        return 2;
    }

    std::vector<bench::Figure> figures;
    for (const auto& [name, measure] : groups)
        if (only.empty() || only == name)
            for (bench::Figure& f : measure()) figures.push_back(std::move(f));
    std::printf("%-54s %10s %10s  %-12s\n", "figure", "measured", "goal", "unit");
    for (const bench::Figure& f : figures) {
        const bool missing = f.value < 0;
        const bool met = !missing && (f.at_least ? f.value >= f.goal : f.value <= f.goal);
        char value[32] = "-";
        if (!missing) std::snprintf(value, sizeof value, "%.1f", f.value);
        std::printf("%-54s %10s %10.0f  %-12s %-6s %s\n", f.name.c_str(), value, f.goal, f.unit.c_str(),
                    missing ? "n/a"
                    : met   ? "met"
                            : "MISSED",
                    f.note.c_str());
    }
    return 0;
}

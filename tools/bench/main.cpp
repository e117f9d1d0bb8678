// heirloom-bench [GROUP]: measures the game against its performance goals and prints each figure beside its goal.
// GROUP (start, rooms, logic or memory) measures one group alone, for profiling. It needs a display: the real game is
// started in it, and SDL's software renderer draws the rooms into a 1280 x 720 window. A benchmark, not a test: it
// exits with 0 whether the goals are met or not.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "figures.h"

int main(int argc, char** argv) {
    const std::string only = argc == 2 ? argv[1] : "";
    const std::filesystem::path here = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto path = [&](const char* name) { return (here / name).string(); };
    const std::pair<const char*, std::function<std::vector<bench::Figure>()>> groups[] = {
        {"start", [&] { return bench::measure_start(path("heirloom"), path("libheirloom-bench-probe.so")); }},
        {"rooms", bench::measure_rooms},
        {"logic", bench::measure_logic},
        {"memory", [&] { return bench::measure_seasons(path("heirloom-soak")); }},
    };
    bool known = only.empty();
    for (const auto& [name, measure] : groups) known |= only == name;
    if (argc > 2 || !known) {
        std::fprintf(stderr, "usage: heirloom-bench [start|rooms|logic|memory]\n");
        return 2;
    }

    std::vector<bench::Figure> figures;
    for (const auto& [name, measure] : groups)
        if (only.empty() || only == name)
            for (bench::Figure& f : measure()) figures.push_back(std::move(f));
    std::printf("%-40s %10s %10s  %-12s\n", "figure", "measured", "goal", "unit");
    for (const bench::Figure& f : figures) {
        const bool missing = f.value < 0;
        const bool met = !missing && (f.at_least ? f.value >= f.goal : f.value <= f.goal);
        char value[32] = "-";
        if (!missing) std::snprintf(value, sizeof value, "%.1f", f.value);
        std::printf("%-40s %10s %10.0f  %-12s %-6s %s\n", f.name.c_str(), value, f.goal, f.unit.c_str(),
                    missing ? "n/a"
                    : met   ? "met"
                            : "MISSED",
                    f.note.c_str());
    }
    return 0;
}

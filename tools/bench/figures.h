// The benchmark's figure groups. Each measures its own figures and returns them with their goals.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct Figure {
    std::string name;
    double value = 0;  // negative: could not be measured
    double goal = 0;   // a figure misses when it exceeds its goal, or falls short of it when `at_least`
    std::string unit;
    bool at_least = false;
    std::string note = {};  // where the figure was found, or why it is missing
};

// A window's size in pixels.
struct Size {
    int width = 1280, height = 720;
    [[nodiscard]] std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// The goals at a size: those of 1920 x 1080 up to its pixels, those of 3840 x 2160 above, and the title's memory
// goal for 1280 x 720 up to its pixels.
struct Goals {
    double p99, longest, first, memory;
};
[[nodiscard]] inline Goals goals_at(Size s) {
    const long pixels = long{s.width} * s.height;
    if (pixels <= 1920L * 1080) return {4, 8, 50, pixels <= 1280L * 720 ? 44.0 : 64.0};
    return {8, 16, 100, 128};
}

// The real executable under the display: start to its first presented title frame, resident memory on the title and
// processor use while it idles there, with its window at the game's own size.
std::vector<Figure> measure_start(const std::string& game, const std::string& probe);
// Resident memory on the title with the game's window opened at `size` (the probe sets it).
std::vector<Figure> measure_title_memory(const std::string& game, const std::string& probe, Size size);

// Every room through the platform renderer in a software-rendered window of `size`: each room's first frame, the
// 99th percentile of its other frames and the longest of them.
std::vector<Figure> measure_rooms(Size size);

// Frames of a headless match with its scenes per second, as a multiple of real time.
std::vector<Figure> measure_logic();

// Peak resident memory over five seasons of the soak tool's career run, and its growth from season to season.
std::vector<Figure> measure_seasons(const std::string& soak);

}  // namespace bench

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

// The real executable under the display: start to its first presented title frame, resident memory on the title and
// processor use while it idles there.
std::vector<Figure> measure_start(const std::string& game, const std::string& probe);

// Every room through the platform renderer in a software-rendered 1280 x 720 window: each room's first frame and the
// 99th percentile of its other frames.
std::vector<Figure> measure_rooms();

// Frames of a headless match with its scenes per second, as a multiple of real time.
std::vector<Figure> measure_logic();

// Peak resident memory over five seasons of the soak tool's career run, and its growth from season to season.
std::vector<Figure> measure_seasons(const std::string& soak);

}  // namespace bench

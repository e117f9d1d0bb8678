// Memory over five seasons, from the soak tool's career run (heirloom-soak career SEED SEASONS), which plays a whole
// career headless and writes a line a season with its resident and peak resident memory. Headless means without the
// platform layer: the textures of a window are not in these figures.
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "figures.h"

namespace bench {

namespace {

constexpr int kSeasons = 5;

double field(const std::string& line, const char* name) {
    const std::size_t at = line.find(name);
    return at == std::string::npos ? -1 : std::atof(line.c_str() + at + std::strlen(name));
}

}  // namespace

std::vector<Figure> measure_seasons(const std::string& soak) {
    std::vector<double> peaks;  // MB, at the end of each season
    const std::string command = soak + " career 1 " + std::to_string(kSeasons) + " 2>/dev/null";
    int status = -1;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[1024];
        while (std::fgets(buf, sizeof buf, p))
            if (const double hwm = field(buf, " hwm_kb "); std::strncmp(buf, "season ", 7) == 0 && hwm > 0)
                peaks.push_back(hwm / 1024);
        status = pclose(p);
    }
    std::ostringstream note;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) note << "the career run failed; ";
    note << "headless, by season:";
    for (double p : peaks) note << " " << std::lround(p);
    // The first season holds the start's own growth; from the second on the peak should stand still.
    const double growth = peaks.size() >= 3 ? peaks.back() - peaks[1] : -1;
    return {{"peak resident memory over five seasons", peaks.empty() ? -1 : peaks.back(), 64, "MB", false, note.str()},
            {"its growth after the first season", growth, 1, "MB", false}};
}

}  // namespace bench

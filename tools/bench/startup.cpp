// Start, memory and idle processor use of the real game. The game is started as a player starts it, in an empty
// folder, with the probe library preloaded; the probe writes the monotonic clock when the first frame (the title) has
// been presented. Start time runs from just before the spawn to that line, so it holds loading the program and its
// libraries, opening the display, the window and the sound device, and painting the title. The memory is read once
// the title has stood for a second; the processor time is that of all the game's threads over the next seconds.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "figures.h"

extern char** environ;

namespace bench {

namespace {

constexpr int kRuns = 7;  // the start's median is reported; the first run also warms the file cache
constexpr double kIdleSeconds = 4;

long long monotonic_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// User and system time of every thread of the process, in seconds.
double cpu_seconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    const std::size_t close = line.rfind(')');  // the command name may hold spaces
    if (close == std::string::npos) return -1;
    std::istringstream fields(line.substr(close + 2));
    std::string skip;
    for (int i = 3; i < 14; ++i) fields >> skip;  // fields 14 and 15 are utime and stime
    double utime = 0, stime = 0;
    fields >> utime >> stime;
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A memory line of /proc/<pid>/status, in MB.
double status_mb(const std::string& pid, const char* field) {
    std::ifstream in("/proc/" + pid + "/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0) return std::atof(line.c_str() + n) / 1024;  // the line is in kB
    return -1;
}

struct Run {
    double start_ms = -1;
    double rss_mb = -1;
    double cpu_percent = -1;
    std::string error;
};

// `size` empty: the game opens its window at its own size; otherwise the probe opens it at that size, "WxH".
Run run_once(const std::string& game, const std::string& probe, bool idle, const std::string& size = "") {
    Run run;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("heirloom-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return run.error = "no pipe", run;

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0 && std::strncmp(*e, "SDL_", 4) != 0) env.emplace_back(*e);
    env.emplace_back("LD_PRELOAD=" + probe);
    env.emplace_back("HFC_BENCH_PROBE_FD=" + std::to_string(fds[1]));
    env.emplace_back("SDL_RENDER_DRIVER=software");
    env.emplace_back("SDL_AUDIODRIVER=dummy");
    if (!size.empty()) env.emplace_back("HFC_BENCH_WINDOW=" + size);
    std::vector<char*> envp;
    envp.reserve(env.size() + 1);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_adddup2(&actions, fds[1], fds[1]);  // clears close-on-exec for the child's copy
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string path = game;
    char* argv[] = {path.data(), nullptr};
    pid_t pid = 0;
    const long long t0 = monotonic_ns();
    const int spawned = posix_spawn(&pid, game.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return run.error = std::string("cannot start ") + game + ": " + std::strerror(spawned), run;
    }

    pollfd p{fds[0], POLLIN, 0};
    char line[64] = {};
    if (poll(&p, 1, 20'000) == 1 && read(fds[0], line, sizeof line - 1) > 0)
        run.start_ms = static_cast<double>(std::atoll(line) - t0) / 1e6;
    else
        run.error = "the game presented no frame (is there a display?)";
    close(fds[0]);

    if (run.start_ms >= 0) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        run.rss_mb = status_mb(std::to_string(pid), "VmRSS:");
    }
    if (idle && run.start_ms >= 0) {
        const double c0 = cpu_seconds(pid);
        const auto w0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(kIdleSeconds));
        const double c1 = cpu_seconds(pid);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
        if (c0 >= 0 && c1 >= 0) run.cpu_percent = (c1 - c0) / wall * 100;
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    std::filesystem::remove_all(dir);
    return run;
}

}  // namespace

std::vector<Figure> measure_start(const std::string& game, const std::string& probe) {
    std::vector<double> starts;
    Run last;
    for (int i = 0; i < kRuns; ++i) {
        last = run_once(game, probe, i == kRuns - 1);
        if (last.start_ms < 0) break;
        if (i > 0) starts.push_back(last.start_ms);
    }
    double median = -1;
    std::string note = last.error;
    if (!starts.empty()) {
        std::sort(starts.begin(), starts.end());
        median = starts[starts.size() / 2];
        char buf[64];
        std::snprintf(buf, sizeof buf, "median of %zu, %.0f to %.0f", starts.size(), starts.front(), starts.back());
        note = buf;
    }
    return {{"start to a drawn title screen", median, 160, "ms", false, note},
            {"processor use on an idle title", last.cpu_percent, 2, "% of a core", false, last.error}};
}

std::vector<Figure> measure_title_memory(const std::string& game, const std::string& probe, Size size) {
    const Run run = run_once(game, probe, false, size.name());
    return {
        {"resident memory on the title at " + size.name(), run.rss_mb, goals_at(size).memory, "MB", false, run.error}};
}

}  // namespace bench

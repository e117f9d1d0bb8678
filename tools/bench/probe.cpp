// Loaded into the real game by the benchmark (LD_PRELOAD), so that the game itself stays unchanged: at the first
// presented frame it writes the monotonic clock, in nanoseconds, as one line on the descriptor named by
// HFC_BENCH_PROBE_FD, then lets the game run on untouched.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

bool reported = false;

void report() {
    const char* fd_text = std::getenv("HFC_BENCH_PROBE_FD");
    if (!fd_text) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[64];
    const int n =
        std::snprintf(line, sizeof line, "%lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
    if (n <= 0) return;
    const ssize_t written = ::write(std::atoi(fd_text), line, static_cast<std::size_t>(n));
    (void)written;  // the benchmark reports a missing line itself
}

}  // namespace

// The game's renderer calls this once a frame; the real one is the next in the search order.
extern "C" void SDL_RenderPresent(void* renderer) {
    using Present = void (*)(void*);
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (real) real(renderer);
    if (!reported) {
        reported = true;
        report();
    }
}

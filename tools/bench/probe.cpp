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

// The game's renderer calls this when a frame has changed, to show it; the real one is the next in the search order.
extern "C" int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
    using Show = int (*)(void*, const void*, int);
    static const auto real = reinterpret_cast<Show>(dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects"));
    const int result = real ? real(window, rects, count) : -1;
    if (!reported) {
        reported = true;
        report();
    }
    return result;
}

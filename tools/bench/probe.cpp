// Loaded into the real game by the benchmark (LD_PRELOAD), so that the game itself stays unchanged: at the first
// presented frame (once rectangles as big as the window in all have been shown: the renderer shows a frame band by
// band) it writes the monotonic clock, in nanoseconds, as one line on the descriptor named by
// HFC_BENCH_PROBE_FD, then lets the game run on untouched. With HFC_BENCH_WINDOW=WxH the game's window is opened at
// that size, whatever size the game asks for.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

bool reported = false;
long long shown = 0;  // pixels shown so far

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

extern "C" SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
    using Create = SDL_Window* (*)(const char*, int, int, int, int, Uint32);
    static const auto real = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "SDL_CreateWindow"));
    if (const char* size = std::getenv("HFC_BENCH_WINDOW")) {
        int sw = 0, sh = 0;
        if (std::sscanf(size, "%dx%d", &sw, &sh) == 2 && sw > 0 && sh > 0) w = sw, h = sh;
    }
    return real ? real(title, x, y, w, h, flags) : nullptr;
}

// The game's renderer calls this when a frame has changed, to show it; the real one is the next in the search order.
extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int numrects) {
    using Show = int (*)(SDL_Window*, const SDL_Rect*, int);
    static const auto real = reinterpret_cast<Show>(dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects"));
    const int result = real ? real(window, rects, numrects) : -1;
    if (!reported) {
        for (int i = 0; i < numrects; ++i) shown += static_cast<long long>(rects[i].w) * rects[i].h;
        const SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (!surface || shown >= static_cast<long long>(surface->w) * surface->h) {
            reported = true;
            report();
        }
    }
    return result;
}

// Heirloom FC: opens the window and runs the game in the working directory, where its saves lie.
#include <chrono>
#include <cstdio>
#include <random>

#include "app/game.h"
#include "platform/window.h"

int main(int, char**) {
    std::string error;
    auto window = hfc::Window::open(error);
    if (!window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    hfc::Storage storage(".");
    std::random_device entropy;
    hfc::Game game(storage, [&entropy] {
        return (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy() ^
               static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    });
    return window->run([&game](const hfc::Input& input) { return game.step(input); });
}

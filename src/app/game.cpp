// Launch and restart: a restart ends every object and opens the title as at launch.
#include "app/game.h"

#include "app/room_table.h"
#include "gamestate/front_buttons.h"
#include "gamestate/settings_file.h"
#include "art/paint/raster.h"
#include "art/scenes/scene_art.h"

namespace hfc {

Game::Game(Storage& storage, SeedSource seed)
    : storage_(storage), seed_(std::move(seed)), random_(seed_()), tables_([] {
          pictures::preparar_figuras();
          // The fonts' settings, which the first text measured loads for the whole program (each thread still makes
          // its own font map).
          (void)measure_text("0", TextStyle{});
      }) {
    launch();
}

Game::~Game() = default;

void Game::launch() {
    // The settings are read while the old world still stands, so that nothing ever sees the game without one.
    std::optional<std::string> damaged;
    Settings settings = load_settings(storage_, &damaged);
    const bool unstored = context_ && context_->settings_unstored;
    if (unstored) settings = context_->settings;
    world_.reset();
    context_ =
        std::make_unique<Context>(Context{settings, storage_, std::nullopt, seed_, std::move(damaged), unstored});
    world_ = std::make_unique<World>(build_room, random_, context_.get());
    world_->set_master_gain(master_gain(context_->settings));
    go_to(*world_, Room::inicial);
}

FrameOutput Game::step(const Input& input) {
    FrameOutput out = world_->step(input);
    if (world_->restart_requested() && !out.quit) launch();
    return out;
}

void Game::end_program() { world_->end_program(); }

}  // namespace hfc

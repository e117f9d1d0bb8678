// Plays the frame's sound commands through SDL_mixer. Without a sound device the game runs silent.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <future>
#include <map>
#include <vector>

#include "runtime/sound.h"

namespace hfc {

class Mixer {
  public:
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    [[nodiscard]] bool silent() const { return !open_; }
    void apply(const SoundCommands& commands, double master_gain);

  private:
    using Samples = std::map<int, std::vector<Sint16>>;  // by sound, in the device's format

    Mix_Chunk* chunk(int sound);

    bool open_ = false;
    int rate_ = 44100;
    int channels_ = 2;
    std::future<Samples> rendering_;  // every sound, synthesised beside the game as it starts
    Samples samples_;
    std::map<int, Mix_Chunk*> chunks_;
    double gain_ = -1;
};

}  // namespace hfc

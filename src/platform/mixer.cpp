// Sounds are synthesised once, on a thread of their own while the game starts, in the device's format: the longest take
// a fifth of a second, which the first goal must not wait for.
#include "platform/mixer.h"

#include <algorithm>
#include <cmath>

#include "art/sounds/sounds.h"
#include "platform/quiet.h"

namespace hfc {

Mixer::Mixer() {
    // Where there is no sound device the sound libraries say so at length; the game just plays silent.
    const bool opened = quietly([] {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) return true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    });
    if (!opened) return;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate_, &format, &channels_) == 0 || format != AUDIO_S16SYS) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(24);
    open_ = true;
    rendering_ = std::async(std::launch::async, [rate = rate_, channels = channels_] {
        Samples out;
        for (const Som som : kAllSounds) {
            const std::vector<std::int16_t> mono = synthesize(som, rate);
            std::vector<Sint16>& pcm = out[static_cast<int>(som)];
            pcm.resize(mono.size() * static_cast<std::size_t>(channels));
            for (std::size_t i = 0; i < mono.size(); ++i)
                for (int c = 0; c < channels; ++c) pcm[i * static_cast<std::size_t>(channels) + c] = mono[i];
        }
        return out;
    });
}

Mixer::~Mixer() {
    if (!open_) return;
    if (rendering_.valid()) rendering_.wait();
    Mix_HaltChannel(-1);
    for (auto& [id, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Mixer::chunk(int sound) {
    if (rendering_.valid()) {
        samples_ = rendering_.get();  // waits only for a sound played in the game's first moments
        for (auto& [id, pcm] : samples_)
            if (!pcm.empty())
                chunks_[id] = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm.data()),
                                                static_cast<Uint32>(pcm.size() * sizeof(Sint16)));
    }
    const auto it = chunks_.find(sound);
    return it == chunks_.end() ? nullptr : it->second;
}

void Mixer::apply(const SoundCommands& commands, double master_gain) {
    if (!open_) return;
    if (master_gain != gain_) {
        gain_ = master_gain;
        Mix_MasterVolume(static_cast<int>(std::lround(std::clamp(master_gain, 0.0, 1.0) * MIX_MAX_VOLUME)));
    }
    for (const SoundCommand& cmd : commands) {
        Mix_Chunk* c = chunk(cmd.sound);
        if (!c) continue;
        auto each_channel = [&](auto fn) {
            for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
                if (Mix_Playing(ch) && Mix_GetChunk(ch) == c) fn(ch);
        };
        switch (cmd.op) {
            case SoundCommand::Op::play:
                Mix_PlayChannel(-1, c, 0);
                break;
            case SoundCommand::Op::loop: {
                bool playing = false;
                each_channel([&](int) { playing = true; });
                if (!playing) Mix_FadeInChannel(-1, c, -1, 400);
                break;
            }
            case SoundCommand::Op::stop:
                each_channel([](int ch) { Mix_FadeOutChannel(ch, 30); });
                break;
            case SoundCommand::Op::pause:
                each_channel([](int ch) { Mix_Pause(ch); });
                break;
        }
    }
}

}  // namespace hfc

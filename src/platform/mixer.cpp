// Sounds are synthesised the first time they play, converted to the device's format and kept.
#include "platform/mixer.h"

#include <algorithm>
#include <cmath>

#include "art/sounds.h"

namespace hfc {

Mixer::Mixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate_, &format, &channels_) == 0 || format != AUDIO_S16SYS) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(24);
    open_ = true;
}

Mixer::~Mixer() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [id, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Mixer::chunk(int sound) {
    if (auto it = chunks_.find(sound); it != chunks_.end()) return it->second;
    const std::vector<std::int16_t> mono = synthesize(static_cast<Som>(sound), rate_);
    std::vector<Sint16>& pcm = samples_[sound];
    pcm.resize(mono.size() * static_cast<std::size_t>(channels_));
    for (std::size_t i = 0; i < mono.size(); ++i)
        for (int c = 0; c < channels_; ++c) pcm[i * channels_ + c] = mono[i];
    Mix_Chunk* c = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm.data()), static_cast<Uint32>(pcm.size() * 2));
    chunks_[sound] = c;
    return c;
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
            case SoundCommand::Op::resume:
                each_channel([](int ch) { Mix_Resume(ch); });
                break;
        }
    }
}

}  // namespace hfc

// Sound commands that one frame hands to the mixer. `sound` is one of the art layer's sounds.
#pragma once

#include <vector>

namespace hfc {

struct SoundCommand {
    enum class Op { play, loop, stop, pause };
    Op op = Op::play;
    int sound = 0;

    bool operator==(const SoundCommand&) const = default;
};

using SoundCommands = std::vector<SoundCommand>;

}  // namespace hfc

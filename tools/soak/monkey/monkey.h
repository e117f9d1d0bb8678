// heirloom-soak monkey SEED FRAMES: presses, drags and releases at random from the title on for FRAMES frames, from
// an empty folder or from slot files with damaged lines and values (by SEED), under the career run's checks.
#pragma once

#include <cstdint>

namespace hfc::soak {

int jogar_macaco(std::uint64_t semente, long quadros);

}  // namespace hfc::soak

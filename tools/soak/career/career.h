// heirloom-soak career SEED [SEASONS]: founds a club and plays it by pointer input alone until it has won all four
// divisions and the highest cup, or SEASONS (40 when not given) seasons have passed, quitting and reopening its slot
// at random moments. It prints a line a season and returns non-zero on the first failed check.
#pragma once

#include <cstdint>

namespace hfc::soak {

int jogar_carreira(std::uint64_t semente, int temporadas);

}  // namespace hfc::soak

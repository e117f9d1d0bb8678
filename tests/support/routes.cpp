// The ways from the title to the screens that tests and tools start from.
#include "support/routes.h"

#include <cstddef>

#include "support/places.h"

namespace hfc::test {

void open_slot(Driver& d, int n) {
    d.click(places::kStart);
    d.click(places::kSlot.at(static_cast<std::size_t>(n)));
}

void open_events(Driver& d) {
    open_slot(d);
    d.click(places::kHubPlay);
}

void reach_name_screen(Driver& d) {
    open_slot(d);
    d.click(places::kEasy);
    d.click(places::kBrazil);
}

}  // namespace hfc::test

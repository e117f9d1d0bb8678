#include "platform/damage.h"

namespace hfc {

namespace {

constexpr long kSlack = 64 * 64;  // pixels a merge may draw needlessly: less than a rectangle's own cost
constexpr std::size_t kMostRects = 12;

bool worth_joining(const PixelRect& a, const PixelRect& b) {
    return a.overlaps(b) || a.join(b).area() <= a.area() + b.area() + kSlack;
}

}  // namespace

void Damage::add(PixelRect r) {
    if (r.empty()) return;
    // A joined rectangle may now be worth joining with another: keep going until none is.
    for (bool joined = true; joined;) {
        joined = false;
        for (auto it = rects_.begin(); it != rects_.end(); ++it) {
            if (!worth_joining(*it, r)) continue;
            r = r.join(*it);
            rects_.erase(it);
            joined = true;
            break;
        }
    }
    rects_.push_back(r);
    if (rects_.size() <= kMostRects) return;
    PixelRect all;
    for (const PixelRect& x : rects_) all = all.join(x);
    rects_.assign(1, all);
}

}  // namespace hfc

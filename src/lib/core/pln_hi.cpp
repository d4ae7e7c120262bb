#include "disp/PlnHiAnalyz.h"
#include "disp/globals.h"

// The planar highlight analysis parameters: the library constructs, copies and destroys them;
// the host and its analysis shading read and fill them.
PlnHiAnalyz::PlnHiAnalyz() : frame(LgIdentMat) {}

PlnHiAnalyz::PlnHiAnalyz(PlnHiAnalyz&& o) noexcept
    : mode(o.mode), frame(o.frame), on(o.on), color(o.color), count(o.count), first(o.first),
      second(o.second), index{o.index[0], o.index[1]}, items(std::move(o.items)) {
    o.items.clear();
}

PlnHiAnalyz& PlnHiAnalyz::operator=(PlnHiAnalyz&& o) noexcept {
    if (this == &o) return *this;
    mode = o.mode;
    frame = o.frame;
    on = o.on;
    color = o.color;
    count = o.count;
    first = o.first;
    second = o.second;
    index[0] = o.index[0];
    index[1] = o.index[1];
    items = std::move(o.items);
    // The source gives its items up whatever the library's move leaves behind.
    o.items.clear();
    return *this;
}

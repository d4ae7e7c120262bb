// Each view's history of saved view records, stepped back and forth like a browser's.
#include <cstring>

#include "core/views/view_state.h"
#include "disp/views.h"

namespace {

// One function for the whole library, told when the previous (0) and next (1) commands
// become available (1) or not (0).
DviewLogFn gViewLog = nullptr;

inline void tell(i32 command, i32 enable) {
    if (gViewLog) gViewLog(command, enable);
}

DspVuHist* history(i32 i) {
    if (dspBadViewIndex(i)) return nullptr;
    return &QmDispPriVars::get()->hist[i];
}

// Drops the oldest entry to make room at the end.
void dropOldest(DspVuHist* h) {
    std::memmove(h->entries, h->entries + 1, sizeof(DviewRec) * (kVuHistMax - 1));
    --h->position;
}

void clear(DspVuHist* h) {
    h->position = 0;
    h->top = 0;
    h->savedCurrent = 0;
}

}  // namespace

i32 diViewPush(i32 i) {
    DspVuHist* h = history(i);
    const DviewRec* v = h ? dspView(i) : nullptr;
    if (!v) return 1;
    if (h->position > 0 && diCmpVu(v, &h->entries[h->position - 1]) == 0) return 0;
    if (h->position >= kVuHistMax) dropOldest(h);
    h->entries[h->position] = *v;
    h->top = ++h->position;
    h->savedCurrent = 0;
    tell(0, 1);
    tell(1, 0);
    return 0;
}

i32 diViewPrev(i32 i) {
    DspVuHist* h = history(i);
    const DviewRec* v = h ? dspView(i) : nullptr;
    if (!v) return 1;
    if (h->position < 1) return 0;
    if (h->position == h->top && !h->savedCurrent) {
        // Entering the history from the top: keep the current view for the way back.
        if (h->position >= kVuHistMax) {
            dropOldest(h);
            --h->top;
        }
        h->entries[h->position] = *v;
        h->savedCurrent = 1;
    }
    if (h->position == h->top) tell(1, 1);
    --h->position;
    diModVu(i, 1, &h->entries[h->position]);
    if (h->position == 0) tell(0, 0);
    return 0;
}

i32 diViewNext(i32 i) {
    DspVuHist* h = history(i);
    if (!h) return 1;
    if (h->position >= h->top || h->position + 1 >= kVuHistMax) return 0;
    if (h->position == 0) tell(0, 1);
    ++h->position;
    diModVu(i, 1, &h->entries[h->position]);
    if (h->position == h->top) tell(1, 0);
    return 0;
}

i32 diViewGuiSync(i32 i) {
    DspVuHist* h = history(i);
    if (!h) return 1;
    if (!gViewLog) return 1;
    tell(0, 1);
    tell(1, 1);
    if (h->position == 0) tell(0, 0);
    if (h->position == h->top) tell(1, 0);
    return 0;
}

i32 diVuStackZero(i32 i) {
    DspVuHist* h = history(i);
    if (!h) return 1;
    clear(h);
    tell(0, 0);
    tell(1, 0);
    return 0;
}

i32 diVuStackZeroAll() {
    for (DspVuHist& h : QmDispPriVars::get()->hist) clear(&h);
    tell(0, 0);
    tell(1, 0);
    return 0;
}

DviewLogFn diLogViewFn(DviewLogFn fn) {
    gViewLog = fn;
    return fn;
}

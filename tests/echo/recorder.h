// A recording device for the echo tests: the slots the echo code draws through record what
// they receive, so the drawing can be checked without GL.
#pragma once
#include <string>
#include <vector>

#include "disp/QmDispVars.h"

namespace echotest {

struct Call {
    std::string slot;
    std::vector<int> v;   // integer pixels, or the attribute record's six bytes
    bool operator==(const Call& o) const { return slot == o.slot && v == o.v; }
};

inline std::vector<Call>& calls() {
    static std::vector<Call> c;
    return c;
}

inline i32 recAttrib(const DwireAt* a) {
    calls().push_back({"attrib", {a->flags, a->red, a->green, a->blue, a->style, a->width}});
    return 0;
}
inline i32 recLineDev(const i32* a, const i32* b) {
    calls().push_back({"line", {a[0], a[1], b[0], b[1]}});
    return 0;
}
inline i32 recPolylineDev(i32 n, const i32* p) {
    calls().push_back({"polyline", std::vector<int>(p, p + 2 * n)});
    return 0;
}
inline i32 recSetView() {
    calls().push_back({"setView", {}});
    return 0;
}

// Installs the recorders over the current device table (kind word left as it is).
inline void installRecorder() {
    DspDevTable& t = QmDispPubVars::get()->dev.dev;
    t.devSetAttrib = recAttrib;
    t.devLineDev = recLineDev;
    t.devPolylineDev = recPolylineDev;
    t.devSetView = recSetView;
    calls().clear();
}

inline std::vector<Call> callsOf(const std::string& slot) {
    std::vector<Call> out;
    for (const Call& c : calls())
        if (c.slot == slot) out.push_back(c);
    return out;
}

}  // namespace echotest

// The copious decoder on any stream with its length word: on the pick device in pick modes
// 0 and 1, and on a device whose slots only count what they are given. The first bytes
// choose the device, the images-only byte and the pass kind; the rest are the floats.
#include <cstring>
#include <vector>

#include "disp/QmDispVars.h"
#include "disp/devices.h"
#include "disp/dr.h"
#include "disp/pick.h"
#include "fuzz_support.h"

namespace {
long gCalls = 0;
i32 countPoints(i32, const float*) { return ++gCalls, 0; }
i32 countLine(const float*, const float*) { return ++gCalls, 0; }
i32 countPrim(i32, i32, const float*) { return ++gCalls, 0; }
i32 countPolygon(i32, const i32*, i32, const float*) { return ++gCalls, 0; }
i32 countQuad(const char*, i32, float, i32, const float*, double, double) { return ++gCalls, 0; }
i32 none() { return 0; }
i32 noAttrib(const DwireAt*) { return 0; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dispfuzz::start();
    if (size < 3) return 0;
    QmDispPubVars* pv = QmDispPubVars::get();
    const u8 device = data[0] % 3;
    diSetDspDev(device == 2 ? 0 : 1);
    diSetDspSpace(0);
    DspDevTable& t = pv->dev.dev;
    t.devLoadMatrix = t.devPushMatrix = t.devPopMatrix = t.devResetMatrix = t.devSetView = none;
    if (device == 2) {
        // The recording device: every 2D slot counts and goes on.
        t.devSetAttrib = noAttrib;
        t.devPoints2 = countPoints;
        t.devLine2 = countLine;
        t.devPolyline2 = countPoints;
        t.devPrimitive2 = countPrim;
        t.devPolygon2 = countPolygon;
        t.devTextureQuad2 = countQuad;
    }
    pv->pick.mode = device == 1 ? kPickInside : 0;
    pv->pass.copImagesOnly = data[1] & 1;
    pv->pass.passKind = 1 + data[2] % 3;
    std::vector<float> s((size - 3) / sizeof(float));
    if (!s.empty()) std::memcpy(s.data(), data + 3, s.size() * sizeof(float));
    const DcopiousRec rec{DwireAt{static_cast<u8>(data[1] & 2), 1, 2, 3, 0, 1}, static_cast<i32>(s.size()),
                          s.empty() ? nullptr : s.data()};
    drCopious2(&rec);
    if (pv->mat.depth != 0) __builtin_trap();   // every push is popped
    return 0;
}

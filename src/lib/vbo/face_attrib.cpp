// Face display attributes in the face buffers.
#include "vbo/face_attrib.h"

#include <cstring>

#include "disp/QmDispVars.h"

// diVBOSameFaceLook compares by byte offset, so a change of size or padding must stop the build.
static_assert(sizeof(DfaceDspAt) == 22, "22 attribute bytes");

bool diVBOSameFaceLook(const DfaceDspAt& a, const DfaceDspAt& b) {
    const auto* p = reinterpret_cast<const u8*>(&a);
    const auto* q = reinterpret_cast<const u8*>(&b);
    // The second range is 22 - 13 = 9 bytes long, so 17 bytes are compared in all.
    return std::memcmp(p + 4, q + 4, 8) == 0 && std::memcmp(p + 13, q + 13, sizeof(DfaceDspAt) - 13) == 0;
}

void diVBOSetFaceAttrib(const DfaceDspAt& at) {
    DspDevTable& t = QmDispPubVars::get()->dev.dev;
    // Without a slot the call does nothing.
    if (t.devSetFaceAttrib) t.devSetFaceAttrib(&at);
}

bool diVBOSilhouettePass(i32 code) { return code == kPassFaceSilhouettes || code == kPassFaceSilhouettesHidden; }

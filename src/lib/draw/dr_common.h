// What the device-independent entity functions share: the attribute rule, face heads, the
// pick-mode stop rule and per-call point buffers.
#pragma once
#include <cstddef>

#include "disp/QmDispVars.h"
#include "disp/pick.h"
#include "core/state/current_vars.h"
#include "core/views/project.h"
#include "draw/null_entries.h"
#include "norx_core.h"

// Every entity function does nothing while a drawing pass asks to skip entities.
inline bool drSkip(const QmDispPubVars* pv) { return pv->pass.skipEntities != 0; }

// Attributes go to the device unless the record says they are already applied; a device
// whose slot holds the null entry (the pick and extents devices) is not called.
inline void drAttrib(DspDevTable& t, const DwireAt& at) {
    if (!(at.flags & kAtApplied) && t.devSetAttrib != diNullDevSetAttrib) t.devSetAttrib(&at);
}

// The wire attributes of a face record: its flags, front colour, style and width.
inline DwireAt drFaceWire(const DfaceDspAt& f) {
    return DwireAt{f.flags, f.front.r, f.front.g, f.front.b, f.style, f.width};
}

// In pick modes inside and outside every primitive is tested; in the others a hit ends the entity.
inline bool drHitStops(i32 mode) { return mode != kPickInside && mode != kPickOutside; }

// Byte from a computed width, kept within the byte's range.
inline u8 drWidthByte(double w) {
    if (!(w > 0)) return 0;
    if (w >= 255) return 255;
    return static_cast<u8>(w);
}

// Scratch of one call: small counts stay on the stack, larger ones come from the heap.
template <class T>
class DrBuf {
public:
    explicit DrBuf(long count) : p_(inline_) {
        if (count <= kInline) return;
        void* p = nullptr;
        if (LuMemAlloc(static_cast<size_t>(count) * sizeof(T), &p) == 0) {
            p_ = static_cast<T*>(p);
            heap_ = true;
        } else {
            p_ = nullptr;
        }
    }
    ~DrBuf() {
        if (heap_) LuMemFree(&p_);
    }
    DrBuf(const DrBuf&) = delete;
    DrBuf& operator=(const DrBuf&) = delete;
    T* data() { return p_; }
    bool ok() const { return p_ != nullptr; }

private:
    static constexpr long kInline = 128;
    T inline_[kInline];
    T* p_;
    bool heap_ = false;
};

// Float pairs for n points.
struct DrPts : DrBuf<float> {
    explicit DrPts(long pairs) : DrBuf<float>(2 * pairs) {}
};

// Projects n points (1: float triples or pairs, else doubles) of dimension dim into out.
void drProjectPts(const DevProj& proj, u8 kind, int dim, long n, const void* pts, float* out);

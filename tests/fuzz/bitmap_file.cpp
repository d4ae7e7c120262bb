// Background bitmaps on any file: loaded at its own size and at another, and turned into a
// metafile that the converter plays back.
#include "disp/plot.h"
#include "disp/plotdc.h"
#include "fuzz_support.h"
#include "platform/platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dispfuzz::start();
    const char* name = dispfuzz::writeInput(data, size);
    for (int sized = 0; sized < 2; ++sized) {
        HBITMAP bmp = nullptr;
        HPALETTE pal = nullptr;
        const i32 r = diPlotBmpLoad(name, &bmp, &pal, sized ? 33 : 0, sized ? 17 : 0, sized);
        FUZZ_CHECK((r == 0) == (bmp != nullptr && pal != nullptr), "the outputs disagree with the answer");
        if (r == 0) {
            FUZZ_CHECK(DeleteObject(bmp) && DeleteObject(pal), "a loaded bitmap could not be deleted");
        }
    }
    const std::string emf = dispfuzz::scratch() + "/bmp.emf", back = dispfuzz::scratch() + "/back.bmp";
    if (d_bmp_to_emf(name, emf.c_str()) == 1)
        FUZZ_CHECK(d_emf_to_bmp(emf.c_str(), back.c_str(), 40, 30) == 0, "a bitmap's metafile does not play");
    return 0;
}

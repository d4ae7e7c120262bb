// The metafile converter on any file: both forms, never a crash, and a bitmap of the asked
// size whenever it answers 0.
#include "disp/plot.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dispfuzz::start();
    const char* name = dispfuzz::writeInput(data, size);
    const std::string out = dispfuzz::scratch() + "/out.bmp";
    std::remove(out.c_str());
    if (d_emf_to_bmp(name, out.c_str(), 64, 48) == 0) {
        FILE* f = std::fopen(out.c_str(), "rb");
        FUZZ_CHECK(f != nullptr, "a converted metafile left no bitmap");
        uint8_t h[26] = {};
        const size_t n = std::fread(h, 1, sizeof h, f);
        std::fclose(f);
        FUZZ_CHECK(n == sizeof h && h[0] == 'B' && h[18] == 64 && h[22] == 48, "the bitmap is not of the asked size");
    }
    d_emf_to_bmp(name, out.c_str(), 0, 0);
    return 0;
}

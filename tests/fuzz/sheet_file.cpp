// The sheet-size reader on any file, then every inquiry of the table.
#include "disp/sheets.h"
#include "fuzz_support.h"
#include "norx_core.h"

// Clears the log so that checkLoad can count from 0, then feeds what each index inquiry gives into
// the lookups by size and by name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dispfuzz::start();
    const char* name = dispfuzz::writeInput(data, size);
    LuErrLogClear();
    dispfuzz::checkLoad(diLoadSheetSize(name), 0, "diLoadSheetSize");
    i32 count = 0;
    diInqSheetCnt(&count);
    if (count < 0 || count > kSheetCount) __builtin_trap();
    // Runs from -1 to kSheetCount inclusive, so one index past either end is asked too.
    for (i32 i = -1; i <= kSheetCount; ++i) {
        char buf[8];
        float w = 0, h = 0;
        double m[4];
        diInqSheet(i, buf, sizeof buf, &w, &h);
        diInqSheetBorderMargin(i, i & 1, m);
        if (i >= 0 && i < kSheetCount) {
            diInqSheetPaperName(w, h, buf, sizeof buf);
            diInqShtBrdMrgnByName(buf, 0, m);
        }
    }
    return 0;
}

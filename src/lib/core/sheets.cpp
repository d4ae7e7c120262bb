// Sheet sizes. The table itself is read by the sheet functions; the configuration only needs
// to know that the file named can be had.
#include "core/disp_err.h"
#include "disp/sheets.h"
#include "norx_core.h"

i32 diLoadSheetSize(const char* fileName) {
    // The configuration hands over a path it has found already, or a name to look for in supp.
    if (fileName && fileName[0] == '/' && LuFileExists(fileName)) return 0;
    char name[256];
    if (!fileName || LuStrCpy(name, fileName, sizeof name) || !LuPathFindIn(name, sizeof name, "supp", 1)) {
        dspErr(178);
        return 1;
    }
    return 0;
}

i32 diGetDwgScale(double* scale) {
    if (scale) *scale = 1.0;
    return 0;
}

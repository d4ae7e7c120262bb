// Least behaviour of the functions and data of other areas that configuration, inquiries,
// tessellation and text call. Each is weak: the owner's definition replaces it at link time.
#include <cmath>
#include <cstring>

#include "core/disp_config.h"
#include "core/disp_err.h"
#include "disp/QmDispVars.h"
#include "disp/colors.h"
#include "disp/coords.h"
#include "disp/devices.h"
#include "disp/geom.h"
#include "disp/glcontext.h"
#include "disp/gllevel.h"
#include "disp/globals.h"
#include "disp/glstate.h"
#include "disp/matstack.h"
#include "disp/output.h"
#include "disp/pick.h"
#include "disp/sheets.h"
#include "disp/views.h"
#include "gl/face_scratch.h"
#include "norx_core.h"
#include "platform/platform.h"

#include <epoxy/gl.h>

#define WEAK __attribute__((weak))

// ---- globals ----------------------------------------------------------------------------------
WEAK i32 LgPrintActive = 0;
WEAK u8 LgDspAnimateView = 0;

// ---- sheets -----------------------------------------------------------------------------------
// The configuration hands over a path it has found already, or a name to look for in supp.
WEAK i32 diLoadSheetSize(const char* fileName) {
    if (fileName && fileName[0] == '/' && LuFileExists(fileName)) return 0;
    char name[256];
    if (!fileName || LuStrCpy(name, fileName, sizeof name) || !LuPathFindIn(name, sizeof name, "supp", 1)) {
        dspErr(178);
        return 1;
    }
    return 0;
}

// ---- colours and GL context ---------------------------------------------------------------------





// Least behaviour of functions that other parts of the library provide; their own
// definitions replace these at link time.
#include <cmath>

#include "core/disp_err.h"
#include "disp/QmDispVars.h"
#include "disp/colors.h"
#include "disp/coords.h"
#include "disp/devices.h"
#include "disp/do.h"
#include "disp/dr.h"
#include "disp/glcontext.h"
#include "disp/gldev.h"
#include "disp/linestyles.h"
#include "disp/matrix.h"
#include "disp/matstack.h"
#include "disp/pick.h"
#include "disp/tess.h"
#include "disp/vbo.h"
#include "draw/dr_strip_bufs.h"
#include "draw/project.h"
#include "norx_core.h"

#define WEAK __attribute__((weak))

WEAK DpMark LgDpMark[kPmarkCount] = {};

















/*
 * Logs messages under the display module's ID; null detail becomes empty text.
 */
#include "core/disp_err.h"

#include "disp/module.h"
#include "norx_core.h"

void dspErr(i32 msgNum, const char* detail) { LuErrLogNum(LuDispErrID(), msgNum, detail ? detail : "", 0); }

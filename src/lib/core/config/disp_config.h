// Library-wide settings of the display configuration that are not exported globals.
#pragma once
#include "disp/types.h"

// Large enough for any path the support-file search hands back, so a found path is never cut.
constexpr int kSheetFileNameMax = 1024;

extern float gDispAspectRatio;               // "Lu.AspectRatio", 0.76 at load
extern i32 gDispWindowRepair;                // 1 drawBkgd, 2 standard, 3 quickFill, 4 dblBuffer
extern char gDispSheetFile[kSheetFileNameMax];  // name handed to diLoadSheetSize


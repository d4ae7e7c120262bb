// Per-view history of saved view records.
#pragma once
#include "disp/records.h"

constexpr int kVuHistMax = 20;

struct DspVuHist {
    DviewRec entries[kVuHistMax];  // oldest first
    i32 position;                  // entry the view now shows while stepping; else equal to top
    i32 top;                       // entries pushed; entry top may hold the view left at the top
    u8 savedCurrent;               // 1 when entry top holds that view
};

// Per-view history of saved view records.
#pragma once
#include "disp/records.h"

constexpr int kVuHistMax = 20;

struct DspVuHist {
    DviewRec saved[kVuHistMax];
    i32 count;
};

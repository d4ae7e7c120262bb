// The sheet-size table, for the sheet code and its tests.
#pragma once
#include "disp/sheets.h"

constexpr size_t kSheetNameLen = 7;   // longer names are cut

struct DsheetRec {
    char name[16];          // empty: a free record
    float width, height;    // millimetres
    double margins[2][4];   // the two border-margin sets
};

// The 48 records.
const DsheetRec* dspSheetTable();

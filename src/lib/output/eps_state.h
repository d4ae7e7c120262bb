// State of the EPS plot file: one file open at a time.
#pragma once
#include "output/plot_file.h"

struct EpsState {
    PlotFile file;
    i32 style = 99, width = 99, color = 99;   // what the file was told last
    i32 penMap[32] = {};
};

EpsState& epsState();

// Text of a plot as a PostScript string body: "(", ")" and "\" escaped, Latin-1 characters
// of the UTF-8 text as octal escapes, other characters as "?".
void epsPutText(PlotWriter& w, const char* text);

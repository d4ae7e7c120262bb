// Least behaviour of data of other areas that the screen's frame marker, circles and arcs
// read. Each is weak: the owner's definition replaces it at link time.
#include "disp/fonts.h"

#define WEAK __attribute__((weak))

WEAK i32 LgDefaultFontSize = 14;

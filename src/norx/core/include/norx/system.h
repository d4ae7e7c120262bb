// What the platform is.
#pragma once

// The major version of the platform stand-in; 4 and above have everything the display
// library asks for (printer drivers by name, wide-character calls).
int LuWinOs();

// Test seam of the printer preferences: forget the kept unit answer.
#pragma once

void dspPrinterUnitsForget();

// Internal printer helpers: the last error shown to the host, and the test seam that empties
// the dialog's device-mode cache.
#pragma once

void diPlotLastErrorShow();
void dspPrinterCacheForget();
void dspPlotPrtModeForget();

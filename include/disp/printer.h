// Printer settings the host keeps between runs, and the length unit of the user's locale.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Writes "Name", "Size" and "Color" under "Software\<company>\Printer" of the current
// user. 0, or 1 when the store cannot be written.
DISP_API i32 diPrinterDefaultSet(const char* name, i32 colour, i32 size);
// The length unit of the user's measurement system: "mm" and 1.0, or "inch" and 25.4. The
// name goes to name (size bytes, terminated); the answer is asked once and kept for the run.
DISP_API double diPrinterLocaleUnitsGet(char* name, i32 size);

struct DEVMODEA;

// The spooler's default printer into name (512 bytes); without one, the first listed printer
// and the list's result. Both flags are set to 1.
DISP_API i32 diPrinterDefaultGet(char* name, i32* a, i32* b);
// The printer names, 512 bytes each, into buffer (254 slots, zeroed first); 1 when none.
DISP_API i32 diPrinterListGet(i32* count, char* buffer);
// Copies of the printer's driver (make and model) and port (device URI), freed with
// LuMemFree, and its attribute word.
DISP_API i32 diPrinterInfoGet(const char* printer, char** driver, char** port, i32* attributes);
// The printer's paper codes (16-bit), paper names (64 bytes each), tray codes (16-bit) and
// tray names (24 bytes each), allocated with LuMemAlloc; count 0 and 1 when there are none.
DISP_API i32 diPrinterSizeGet(const char* printer, const char* port, i32* count, i16** codes);
DISP_API i32 diPrinterSizeNamesGet(const char* printer, const char* port, i32* count, char** names);
DISP_API i32 diPrinterTrayGet(const char* printer, const char* port, i32* count, i16** codes);
DISP_API i32 diPrinterTrayNameGet(const char* printer, const char* port, i32* count, char** names);
// Paper index in millimetres; with orientation code 1, a is the longer side.
DISP_API i32 diPrinterPaperSizeGet(const char* printer, const char* port, i32 index, double* a, double* b);
// (0, 0, width, height) of the page in whole millimetres.
DISP_API i32 diPrinterPreviewSizeGet(i32 rect[4]);
// The current settings applied to the printer's device mode (freed with LuMemFree); with
// prompt, the dialog's answer is kept for the printer.
DISP_API i32 diPrinterDevGet(void* window, i32 prompt, const char* printer, DEVMODEA** out);
DISP_API i32 diPrinterSizeGetMM(float* w, float* h);
DISP_API i32 diPrinterSizeGetPixel(i32* w, i32* h);
DISP_API i32 diPrinterPaperMarginGet(i32 ignored, double* top, double* bottom, double* left, double* right);
// The server and share of a printer: the CUPS server and the queue name; empty when unknown.
DISP_API i32 diPrinterServerInfoGet(const char* printer, char* server, i32 serverSize, char* share, i32 shareSize);
// The scale of a print of the active view on the current printer's page: world units per
// millimetre of paper, the window fitted to the page on its limiting side; 0 when the
// printer's page cannot be had.
DISP_API float diPrintScaleFromActView();
// Sets the active view up for a page of width x height pixels showing what the window shows
// (a copy of the view record is kept first). 0, or 1 for an empty page or no window.
DISP_API i32 diPrintActiveViewSetup(i32 width, i32 height);

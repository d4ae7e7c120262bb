// The print spooler over CUPS: printers, their capabilities and device modes, and printer
// device contexts. No dialog can be shown here: a prompt calls the dialog hook.
#pragma once

#include <cstdint>

#include "platform/types.h"

using HANDLE = struct PfPrinter*;

enum : uint32_t { PRINTER_ENUM_LOCAL = 2, PRINTER_ENUM_CONNECTIONS = 4 };
enum : uint32_t { ERROR_INSUFFICIENT_BUFFER = 122, ERROR_INVALID_PRINTER_NAME = 1801, ERROR_FILE_NOT_FOUND = 2 };

struct PRINTER_INFO_4A {
    char* pPrinterName;
    char* pServerName;
    uint32_t Attributes;
};

struct PRINTER_INFO_2A {
    char* pServerName;
    char* pPrinterName;
    char* pShareName;
    char* pPortName;    // the device URI
    char* pDriverName;  // the make and model
    char* pComment;
    char* pLocation;
    void* pDevMode;
    char* pSepFile;
    char* pPrintProcessor;
    char* pDatatype;
    char* pParameters;
    void* pSecurityDescriptor;
    uint32_t Attributes, Priority, DefaultPriority, StartTime, UntilTime, Status, cJobs, AveragePPM;
};

// The device mode; the driver-private tail (dmDriverExtra bytes after dmSize) holds the
// printer's whole name.
struct DEVMODEA {
    char dmDeviceName[32];
    uint16_t dmSpecVersion, dmDriverVersion, dmSize, dmDriverExtra;
    uint32_t dmFields;
    int16_t dmOrientation, dmPaperSize, dmPaperLength, dmPaperWidth, dmScale, dmCopies, dmDefaultSource,
        dmPrintQuality;
    int16_t dmColor, dmDuplex, dmYResolution, dmTTOption, dmCollate;
    char dmFormName[32];
    uint16_t dmLogPixels;
    uint32_t dmBitsPerPel, dmPelsWidth, dmPelsHeight, dmDisplayFlags, dmDisplayFrequency;
};
enum : uint32_t {
    DM_ORIENTATION = 0x1, DM_PAPERSIZE = 0x2, DM_PAPERLENGTH = 0x4, DM_PAPERWIDTH = 0x8,
    DM_COPIES = 0x100, DM_DEFAULTSOURCE = 0x200, DM_PRINTQUALITY = 0x400, DM_COLOR = 0x800,
    DM_YRESOLUTION = 0x2000,
};
enum : int16_t { DMORIENT_PORTRAIT = 1, DMORIENT_LANDSCAPE = 2, DMCOLOR_MONOCHROME = 1, DMCOLOR_COLOR = 2 };
// Paper codes are the printer's media in its own order, from 1; this one is the user size.
enum : int16_t { DMPAPER_USER = 256 };
enum : uint32_t { DM_OUT_BUFFER = 2, DM_IN_PROMPT = 4, DM_IN_BUFFER = 8 };
enum : int { IDOK = 1, IDCANCEL = 2 };
// DeviceCapabilitiesA queries.
enum : uint16_t { DC_PAPERS = 2, DC_PAPERSIZE = 3, DC_BINS = 6, DC_BINNAMES = 12, DC_PAPERNAMES = 16 };

uint32_t GetLastError();
void SetLastError(uint32_t code);

// Flags 6, level 4 only. FALSE with ERROR_INSUFFICIENT_BUFFER and *needed set when buf is short.
BOOL EnumPrintersA(uint32_t flags, char* name, uint32_t level, uint8_t* buf, uint32_t size, uint32_t* needed,
                   uint32_t* returned);
// The default queue of CUPS (lpoptions, then the server's).
BOOL GetDefaultPrinterA(char* buf, uint32_t* size);
BOOL OpenPrinterA(const char* name, HANDLE* printer, void* defaults);
BOOL ClosePrinter(HANDLE printer);
// Level 2 only.
BOOL GetPrinterA(HANDLE printer, uint32_t level, uint8_t* buf, uint32_t size, uint32_t* needed);
// Mode 0: the size of the device mode. Else fills out (DM_OUT_BUFFER) from the printer's
// defaults merged with in (DM_IN_BUFFER); DM_IN_PROMPT asks the dialog hook. IDOK, IDCANCEL
// or a negative value on failure.
int32_t DocumentPropertiesA(HWND window, HANDLE printer, const char* device, DEVMODEA* out, const DEVMODEA* in,
                            uint32_t mode);
// Papers (16-bit codes), sizes (two 32-bit tenths of a millimetre), paper names (64 chars),
// bins (16-bit codes) and bin names (24 chars); the count, or -1.
int32_t DeviceCapabilitiesA(const char* device, const char* port, uint16_t capability, char* out,
                            const DEVMODEA* mode);

// The printer dialog: answers IDOK or IDCANCEL and may change the mode. Null restores the
// default, which answers IDOK.
using PfPrintDialogHook = int (*)(const char* printer, DEVMODEA* mode);
void PfSetPrintDialogHook(PfPrintDialogHook hook);

// The last CUPS error's text, empty when none.
const char* PfSpoolErrorText();
// The print server CUPS talks to (a host name or a local socket's path).
const char* PfSpoolServerName();
// How many printer handles are open (for tests that none is left behind).
int PfOpenPrinterCount();

// Printing on a printer DC: StartDocA ... EndDoc is one CUPS job, sent as PostScript with the
// DC's device mode as job options. Pages are drawn by playing a metafile (PlayEnhMetaFile)
// between StartPage and EndPage.
struct DOCINFOA {
    int cbSize;
    const char* lpszDocName;
    const char* lpszOutput;
    const char* lpszDatatype;
    uint32_t fwType;
};
// The document's number (> 0), or -1.
int StartDocA(HDC dc, const DOCINFOA* doc);
// > 0 on success.
int StartPage(HDC dc);
int EndPage(HDC dc);
// Sends the job; > 0 on success (the job's CUPS id).
int EndDoc(HDC dc);
int AbortDoc(HDC dc);

// Plot parameters shared by the host and every plot writer; zero at start-up.
#pragma once
#include "disp/api.h"
#include "disp/records.h"

struct DplotParam {
    i32 plotRotation;        // degrees; 90 and 270 exchange width and height
    i32 plotBorderBlack;
    i32 plotColorMode;       // 0 colour, 1 grey, 2 black
    i32 marginOn;            // the printable area lies inside the margins
    double paperWidthMm, paperHeightMm;
    i32 useCustomPaper;
    double customWidthMm, customHeightMm;
    double marginTop, marginBottom, marginLeft, marginRight;
    double offsetX, offsetY;
    double plotScale;
    double factorX, factorY;
    i32 marginOn2, marginOn3;
    float sheetLoc[3];
    double widthScale;
    double widthTable[7];
    char lineStyles[17][128];
    i32 pclInitOn;
    char pclInitText[2640];
    i32 pclMidOn;
    char pclMidText[256];
    i32 pclEndOn;
    char pclEndText[256];
    i32 plotMapOrder;
    i32 mapColorStyle[18], mapColorWidth[18];
    i32 mapStyleColor[18], mapStyleWidth[18];
    i32 mapWidthColor[8], mapWidthStyle[8];
    i32 textAlign;
    i32 savedPrinterOn;
    char savedPrinterName[512];
    i32 plotMapOff;
    i32 plotClip;
    i32 printPrompt;
    i32 printCopies;
    i16 orientationCode;
    char printerName[512];
    i32 paperIndex, trayIndex;
    i32 plotBorderBlack2;
    i32 plotDpi;
    i32 plotSizeFromArea;
    i32 plotAreaMode;
    i32 plotWindowRect[4];
    i32 whiteMapIndex;
    i32 bgMapIndex;
    i32 plotTiffBackground;
    // Vector plot files.
    i32 plotPageKind;        // 8: a one-page PostScript document; else EPSF
    double dashFactor;       // multiplies every dash length
    i32 plotBackground;      // nonzero: the display background goes into the file
    i32 colorConvert;        // 0 as drawn, 1 grey, 2 black
    i32 penMap[32];          // colour index to pen or colour number
    i32 altPenMap[32];       // the pen that takes over from a worn one
    i32 velocityMap[32];     // pen speeds of the HP-GL/2 plotter by colour
    i32 hpglKind;            // 1 plain HP-GL, 2 HP-GL/2, else as before
    double hpglMmPerUnit;    // millimetres per plotter unit; 0 or less: 0.025
    double penWearLength;    // millimetres a pen draws before the alternate one; 0: never
    i32 hpglSort;            // the plotter's sort value (ST)
    char hpglStartText[256]; // written at the start of an HP-GL/2 file; each "ESC" is byte 27
    i32 hpglAdaptive;        // nonzero: adaptive line types (negative LT numbers)
    i32 emfWholeName;        // 1: printerName is the metafile's reference printer as it stands
};

DISP_API extern DplotParam LgPlotParam;
DISP_API extern float LgPlotArea[4];   // x min, x max, y min, y max in device coordinates
DISP_API extern DviewRec LgPlotView;
DISP_API extern DviewRec LgPlotView2;

// Applies the plot attribute mapping of LgPlotParam to a colour index, a 0-based line style
// and a width index, in the order plotMapOrder names; nothing changes while plotMapOff is set
// or for an unknown order. Indexes outside a table are left as they are. Always 0.
DISP_API i32 diPlotMapAttributes(i32* colour, i32* style, i32* width);

// EPS (device 3) and HP-GL/2 (device 2) plot files: open with the plot record (hosts pass
// &LgPlotParam), select the device with diSetDspDev, draw, close. 0 on success, 1 on failure;
// after a failed write the file is closed and every later slot and the close answer 1.
DISP_API i32 d_eps_open(const char* fileName, const DplotParam* plot);
DISP_API i32 d_eps_close();
DISP_API i32 d_hpgl_open(const char* fileName, const DplotParam* plot);
DISP_API i32 d_hpgl_close();

// The EMF plot file (device 9), referenced to the printer named by the record (the part of
// printerName before ";", "DEFAULT" without one). 0 on success, 1 on failure.
DISP_API i32 d_emf_open(const char* fileName, const DplotParam* plot);
DISP_API i32 d_emf_close();
// Plays the metafile into a width x height bitmap (with a width or height of 0: its own
// aspect, 550 pixels on the longer side) and writes it as a 24-bit BMP. 0, or 1 on failure.
DISP_API i32 d_emf_to_bmp(const char* emfName, const char* bmpName, i32 width, i32 height);
// Writes a BMP file as a metafile holding the bitmap at (0, 0). 1 on success, 0 on failure.
DISP_API i32 d_bmp_to_emf(const char* bmpName, const char* emfName);

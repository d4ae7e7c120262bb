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
};

DISP_API extern DplotParam LgPlotParam;
DISP_API extern float LgPlotArea[4];   // x min, x max, y min, y max in device coordinates
DISP_API extern DviewRec LgPlotView;
DISP_API extern DviewRec LgPlotView2;

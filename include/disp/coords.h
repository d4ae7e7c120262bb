// Coordinate spaces of the current view and the view pipe.
//
// device: window pixels, x right, y down (i32 pairs; "real device": the same in floats).
// view plane: origin at the view centre, x right, y up, world units.
// screen: the view frame (plane axes plus z towards the eye). object: the space of the
// current object matrix. local: the space of any given matrix.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// Refresh sequences.
DISP_API void diViewSetPipe();
DISP_API i32 DspSetVu();
DISP_API i32 DspSetMat();

// Device and view plane.
DISP_API i32 diDevToPln(const i32 d[2], float out[3]);
DISP_API i32 diDevToPlnDP(const i32 d[2], double out[3]);
DISP_API i32 diRdevToPln(const float d[2], float out[3]);
DISP_API i32 diPlnToDev(const float p[2], i32 out[2]);

// Device to world and object.
DISP_API i32 diDevToWld(const i32 d[2], float out[3]);
DISP_API i32 diRdevToWld(const float d[2], float out[3]);
DISP_API i32 diDevToObj(const i32 d[2], float out[3]);
DISP_API i32 diDevToObjDP(const i32 d[2], double out[3]);
DISP_API i32 diRdevToObj(const float d[2], float out[3]);
DISP_API i32 diDevToWldVuId(i32 view, const i32 d[2], float out[3]);

// Object and world to device.
DISP_API i32 diObjToWld(float p[3]);
DISP_API i32 diObjToDev(const float p[3], float out[2]);
DISP_API i32 diObjToDevVuId(i32 view, const float p[3], float out[2]);
DISP_API i32 diObjToDev3(const float p[3], float out[3]);
DISP_API i32 diObjToDev3VuId(i32 view, const float p[3], float out[3]);
DISP_API i32 diWldToRdev(const float p[3], float out[2]);
DISP_API i32 diWldToDev(const float p[3], i32 out[2]);

// Screen coordinates.
DISP_API i32 diObjToScr(const float p[3], float out[3]);
DISP_API i32 diObjToScr2(const float p[3], float out[3]);

// Normalised device.
DISP_API i32 diDevToNrm(const float p[2], float out[2]);
DISP_API i32 diLimDevToNrm(const float lim[4], float out[4]);

// Local frames (the matrix's flag is not consulted).
DISP_API i32 diWldToLoc(const _Dmatrix3* m, float p[3]);
DISP_API i32 diWldToLocDP(const _Dmatrix3* m, double p[3]);
DISP_API i32 diLocToWld(const _Dmatrix3* m, float p[3]);
DISP_API i32 diLocToWldDP(const _Dmatrix3* m, double p[3]);

// Projection of a device point through a view onto a plane (out: the plane's own x, y)
// or a sphere (out: world point nearest the eye; 1 when the sight line misses).
DISP_API i32 diProjPntPln(const float d[2], const _Dmatrix3* plane, i32 view, float out[2]);
DISP_API i32 diProjPntSph(const float d[2], const float centre[3], float radius, i32 view, double out[3]);

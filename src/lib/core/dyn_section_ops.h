// Geometry shared by the dynamic section and the section caps.
#pragma once
#include "disp/DynSection.h"

inline bool dspSectBoxIndex(int i) { return i >= 0 && i < 6; }
inline bool dspSect2Index(int i) { return i >= 0 && i < 3; }
// Planes a mode uses: 1, 6, 2, 0 and 3 for the modes 0 to 4, else 0.
int dspSectPlaneCount(int mode);
// The id of the k-th plane the mode uses (id -1 first); 0, or 1 when there is none.
int dspSectPlaneId(int mode, int active, int k, int* id);
// The opposite box plane.
inline int dspSectOpposite(int i) { return i < 3 ? i + 3 : i - 3; }
// A plane frame in object coordinates: inverse object matrix x world matrix x frame.
_Dmatrix3 dspSectObjFrame(const _Dmatrix3& world, const _Dmatrix3& frame);
// 1 when a frame in object coordinates faces the viewer (its normal towards the eye).
int dspSectFacing(const _Dmatrix3& objFrame);

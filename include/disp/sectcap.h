// Section caps and the section clip planes.
#pragma once
#include "disp/api.h"
#include "disp/types.h"

// The second-set plane that mode 4 works on (0 to 2), -1 none.
DISP_API extern i32 LgActClipPln;
DISP_API void diSectStart();
// The k-th plane the section mode uses, id -1 first; 0, or 1 when there is none.
DISP_API i32 diSectPlaneId(i32 k, i32* id);
DISP_API void diClipPlnEqUpd(i32 plane);
// The caps in the section planes: angle turns the hatch (chooses the pattern in the box
// mode), box (xmin, xmax, ymin, ymax, zmin, zmax) is the region they cover outside it.
DISP_API void diSectCap(i32 angle, const double* box);
DISP_API i32 diProfSectCap();
DISP_API void diSectCapOrg();
// Bounding box from the host (slot 26) and a base frame at its centre.
DISP_API void diSectInitPlanes();
// One column of box plane i's frame: 'x', 'y', 'z' or 'o' the origin.
DISP_API void diSectGetAxFrmMat(char axis, i32 plane, double* out);
// Extent of box plane i in its own x and y as (high, low) pairs; 0.
DISP_API i32 diSectGetPlaneSize(i32 plane, float* x, float* y);
DISP_API i32 diSectBackPlane();
DISP_API i32 diSectMatIsFrwd(i32 plane);
// Per-pass section state for passes 1 to 5.
DISP_API i32 diSectSetup(i32 pass);
DISP_API i32 diSectSelectPlanes();
DISP_API void diSectCapBoxRange(const _Dmatrix3* frame, const double* box, float* x, float* y);

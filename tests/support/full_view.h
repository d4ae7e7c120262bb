// One visible view over a whole window of w x h pixels: parallel, looking down -z at the
// origin, extent the world length of the shorter side.
#pragma once

#include "disp/QmDispVars.h"

namespace disptest {

inline DviewRec* fullView(QmDispPubVars* pub, int w, int h, float extent) {
    DwinRec* win = pub->win;
    win->width = w;
    win->height = h;
    win->y = 0;
    win->rowOffset = 0;
    win->pixelAspect = 1.0f;
    DviewRec* v = &win->views[0];
    v->visible = 1;
    v->perspective = 0;
    v->clipMode = 0;
    v->orient = {1, {0, 0, 0}, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
    v->extent = extent;
    v->front = extent;
    v->back = -extent;
    v->eye = 2 * extent;
    v->left = 0;
    v->right = static_cast<float>(w - 1);
    v->top = 0;
    v->bottom = static_cast<float>(h - 1);
    v->width = static_cast<float>(w);
    v->height = static_cast<float>(h);
    pub->curVu = v;
    return v;
}

}  // namespace disptest

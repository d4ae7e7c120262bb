/*
 * Sets up a polyline walk from its root node and gives each way of failing its own report. start
 * must succeed before run: it sets the vertex span and the previous point from which the first
 * segment begins.
 */
#include "draw/hier_walk.h"

#include "core/disp_err.h"
#include "disp/module.h"
#include "norx_core.h"

bool HierWalk::start(float* p) {
    if (!nodes_ || !verts_) return malformed();
    const DhierNode& root = nodes_[0];
    lo_ = root.start < root.end ? root.start : root.end;
    hi_ = root.start < root.end ? root.end : root.start;
    if (hi_ > 0x7FFFFFFFu) return malformed();
    project(root.start, prev_);
    p[0] = prev_[0];
    p[1] = prev_[1];
    return true;
}

bool HierWalk::tooDeep() const {
    LuErrLogNum(LuToolsErrID(), 71, "", 0);
    return false;
}

bool HierWalk::notATree() const {
    LuErrLogMsg(LuDispErrID(), kHierNotATree);
    return false;
}

bool HierWalk::malformed() {
    if (!reported_) dspErr(203);
    reported_ = true;
    return false;
}

// The display variables of the current environment without a lookup, for the paths that
// read them once per entity (the entity functions, the pick device, the pick tests).
#pragma once
#include "disp/QmDispVars.h"

// Set whenever the current environment changes; null before the first environment exists.
extern QmDispPubVars* gDspCurPub;

inline QmDispPubVars* dspCurPub() { return gDspCurPub ? gDspCurPub : QmDispPubVars::get(); }

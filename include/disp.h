// Everything a host includes to drive the display library.
#pragma once
#include "disp/api.h"
#include "disp/types.h"
#include "disp/records.h"
#include "disp/tables.h"
#include "disp/QmDispVars.h"
#include "disp/env.h"
#include "disp/globals.h"
#include "disp/views.h"
#include "disp/devices.h"
#include "disp/callbacks.h"
#include "disp/frame.h"

// Double buffering (declared in dbuf.h).
#pragma once
#include "disp/dbuf.h"

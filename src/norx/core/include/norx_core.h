// Norx_Core: the core services the display library stands on.
#pragma once

#include "LU/LuException.h"
#include "norx/config.h"
#include "norx/escape.h"
#include "norx/file.h"
#include "norx/list.h"
#include "norx/math.h"
#include "norx/mem.h"
#include "norx/msg.h"
#include "norx/path.h"
#include "norx/registry.h"
#include "norx/str.h"
#include "norx/system.h"
#include "norx/time.h"

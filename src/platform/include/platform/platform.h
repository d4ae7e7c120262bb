// The platform layer: windows, device contexts and OpenGL contexts.
#pragma once

#include "platform/bitmap.h"
#include "platform/com.h"
#include "platform/gdi.h"
#include "platform/gdi_object.h"
#include "platform/metafile.h"
#include "platform/types.h"
#include "platform/wgl.h"
#include "platform/window.h"

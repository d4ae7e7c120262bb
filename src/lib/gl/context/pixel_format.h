#pragma once
#include "platform/platform.h"

// The pixel format every context of the library is made on.
PIXELFORMATDESCRIPTOR diGLPixelFormat();

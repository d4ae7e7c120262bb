// The driver texts as read from GL, for storing without a context.
#pragma once
#include "disp/types.h"

struct DglStringsIn {
    const char* vendor;
    const char* renderer;
    const char* version;
    const char* extensions;   // GL extensions
    const char* wglExtensions; // null when the window system offers none
};

// The version number of a GL version text: from its first digit, the longest run of
// digits and points, read as a number. 0 when there is none.
double diGLVersionFromText(const char* text);

// Stores the texts (mode 0 allocates each anew; another mode keeps an allocation unless the
// text has grown) and decides the logic-op support, the buffer-region flag and the clamp
// method. 1 when an allocation fails.
i32 diGLStringsStore(i32 mode, const DglStringsIn& in);

// Whether a name is a whole word of LgGLExtensions.
bool diGLHasExtension(const char* name);

// Case-insensitive comparison of the first characters of the vendor text with prefix.
bool diGLVendorIs(const char* prefix);

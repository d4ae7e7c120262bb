// The image library under the image loaders and writers: its start, the size limits of its
// resource policy, the handlers of its error and warning reports (installed at start-up), and
// the reports of image files that cannot be read.
#pragma once
#include <magick/MagickCore.h>

// Starts the image library when it is not started.
void diMagickStart();
// Whether the image library's resource policy allows a w x h image; when not, the reason is
// logged as the library's own report.
bool diMagickSizeAllowed(long w, long h);

void diMagickErrorHandler(const ExceptionType severity, const char* reason, const char* description);
void diMagickWarningHandler(const ExceptionType severity, const char* reason, const char* description);

// Reports path unless it was reported less than a minute ago; four names are remembered.
void diImageReportUnreadable(const char* path);
// Forgets what was reported (tests).
void diImageReportsClear();

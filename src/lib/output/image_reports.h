// Rate-limited reports of image files that cannot be read.
#pragma once
#include <ctime>

// Reports path unless it was reported less than 60 seconds before now.
void diImageReportUnreadable(const char* path, std::time_t now);
void diImageReportUnreadable(const char* path);
// Forgets what was reported (tests).
void diImageReportsClear();
// Starts the image library when it is not started.
void diMagickStart();
// Whether the image library's resource policy allows a w x h image; when not, the reason is
// logged as the library's own report.
bool diMagickSizeAllowed(long w, long h);

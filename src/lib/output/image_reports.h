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

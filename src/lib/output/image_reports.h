// Reports of image files that cannot be read (once a minute a name), and the image library's
// start and size limits.
#pragma once

// Reports path unless it was reported less than a minute ago; four names are remembered.
void diImageReportUnreadable(const char* path);
// Forgets what was reported (tests).
void diImageReportsClear();
// Starts the image library when it is not started.
void diMagickStart();
// Whether the image library's resource policy allows a w x h image; when not, the reason is
// logged as the library's own report.
bool diMagickSizeAllowed(long w, long h);

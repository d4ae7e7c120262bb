// The image library's error and warning handlers, installed at start-up.
#pragma once
#include <magick/MagickCore.h>

void diMagickErrorHandler(const ExceptionType severity, const char* reason, const char* description);
void diMagickWarningHandler(const ExceptionType severity, const char* reason, const char* description);

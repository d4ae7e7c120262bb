// The video controllers of the machine, the free video memory, and the report of the display
// and OpenGL environment for support cases.
#pragma once
#include <string>
#include <vector>

#include "disp/api.h"
#include "disp/types.h"

// Appends one entry per video controller to each list whose property the controller reports:
// adapter names, driver dates (month-day-year), driver versions, adapter memory (megabytes),
// colour bits, horizontal and vertical resolution. 0, or 1 when the query cannot be set up
// (its message then goes to the standard output and the lists stay as they were).
DISP_API i32 diInqVideoCard(std::vector<std::string>& names, std::vector<std::string>& dates,
                            std::vector<std::string>& versions, std::vector<i32>& memory,
                            std::vector<i32>& colorBits, std::vector<i32>& horzRes, std::vector<i32>& vertRes);
// The free video memory in kilobytes that the current context's driver reports, or 0.
DISP_EXTERN_C DISP_API i32 diInqVideoCardRamUsage();

// Everything the report shows; the lists are appended to. The library's rendering context
// must be current.
DISP_API void diInqOpenGLGather(std::vector<std::string>& names, std::vector<std::string>& dates,
                                std::vector<std::string>& versions, std::vector<i32>& memory,
                                std::vector<i32>& colorBits, std::vector<i32>& horzRes, std::vector<i32>& vertRes,
                                std::string& vendor, std::string& renderer, std::string& version, i32& maxTexture,
                                i32& maxSamples, i32& pixelFormat, i32& accelerated, i32& doubleBuffer,
                                i32& depthBits, i32& stencilBits, std::vector<std::string>& extensions);
// The report line by line to the host's message output (LgDspPtrs entry 0), or (toFile 1)
// into "inqopengl_<adapter>_<driver version>.txt" in the temporary folder, written anew.
DISP_API void diInqOpenGLReport(i32 toFile);
DISP_API void diInqOpenGL();
DISP_API void diInqOpenGL2File();

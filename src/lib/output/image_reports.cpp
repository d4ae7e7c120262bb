#include "output/image_reports.h"

#include <magick/MagickCore.h>

#include <cstring>

#include "disp/output.h"
#include "norx_core.h"

namespace {
constexpr int kUnreadable = 10;
constexpr int kListSize = 4;

struct Reported {
    char name[256];
    std::time_t when;
};
Reported gList[kListSize];
int gCount = 0;
}  // namespace

void diImageReportUnreadable(const char* path, std::time_t now) {
    if (!path) path = "";
    for (int i = 0; i < gCount; ++i)
        if (std::strncmp(gList[i].name, path, sizeof gList[i].name - 1) == 0) {
            if (now - gList[i].when < 60) return;
            gList[i].when = now;
            LuErrLogNum(LuImgErrID(), kUnreadable, path);
            return;
        }
    if (gCount == kListSize) {
        // Full: the oldest entry goes, the last three move up.
        std::memmove(&gList[0], &gList[1], sizeof(Reported) * (kListSize - 1));
        gCount = kListSize - 1;
    }
    LuStrCpy(gList[gCount].name, path, sizeof gList[gCount].name);
    gList[gCount].when = now;
    ++gCount;
    LuErrLogNum(LuImgErrID(), kUnreadable, path);
}

void diImageReportUnreadable(const char* path) { diImageReportUnreadable(path, std::time(nullptr)); }

void diImageReportsClear() { gCount = 0; }

void diMagickStart() {
    if (!IsMagickCoreInstantiated()) MagickCoreGenesis(nullptr, MagickFalse);
}

bool diMagickSizeAllowed(long w, long h) {
    const MagickSizeType maxW = GetMagickResourceLimit(WidthResource);
    const MagickSizeType maxH = GetMagickResourceLimit(HeightResource);
    const MagickSizeType maxArea = GetMagickResourceLimit(AreaResource);
    const MagickSizeType mw = static_cast<MagickSizeType>(w), mh = static_cast<MagickSizeType>(h);
    if (mw <= maxW && mh <= maxH && mw * mh <= maxArea) return true;
    char text[256];
    LuSprintf(text, sizeof text, "%ld x %ld pixels are beyond the image library's limits (%llu x %llu, %llu pixels)",
              w, h, static_cast<unsigned long long>(maxW), static_cast<unsigned long long>(maxH),
              static_cast<unsigned long long>(maxArea));
    LuErrLogNum(LuImgErrID(), 199, text);
    return false;
}
